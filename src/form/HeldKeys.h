#pragma once
// One rule for a key held down, for every window of the program.
//
// A held key repeats: Qt marks the repeats, but under X11 only those whose
// press it has already read when it reads the repeat's release. A program
// that keeps up with the keyboard gets most of them unmarked, as a release
// and a press with one time stamp of the window system (or, on a loaded or
// remote display, stamps up to 10 ms apart), which a person letting go and
// pressing again never matches. Left alone, each such release clicks a
// focused button as a key coming up does, and the repeats go on to whatever
// the press opened or wherever the focus went meanwhile.
//
// So, for the keys the window system delivers:
// - a key acts only where it went down: its repeats reach the control it
//   went down in (or the completer's list that opens over a field and takes
//   its keys for it) and nothing else (a box the press opened, a control the
//   program or a window's activation focused meanwhile); Tab and Backtab
//   move the focus, and their repeats go on with it;
// - a key that went down outside the program, or before a window of the
//   program became active or inactive, does nothing, repeats and release
//   included, until it is pressed again;
// - space, Return, keypad Enter and Select held on a button press it once,
//   as the key finally comes up: the button gets none of the repeats, and an
//   unmarked release reaches it only once it is known to be no repeat's (the
//   next key event is no press of the same key right behind it, a mouse
//   button goes down, or SettleHeldKeys runs, as a moment without keys
//   does).
// Holding an arrow in a box still steps it, and typing in a field still
// repeats the character, as a held key does in any box. Keys that the
// program sends itself are never held back.
//
// The rule starts with the first control made by the form kit.

class QKeyEvent;

// Starts the rule for the whole application; later calls do nothing.
void WatchHeldKeys();

// Whether `key`, being delivered now, is a repeat of a key held down: one
// Qt marked, or one the rule told by its time stamp. Key watches ask this in
// place of QKeyEvent::isAutoRepeat.
bool IsKeyRepeat(const QKeyEvent* key);

// Delivers at once a release held back to tell it from a repeat's: no press
// of its key follows it. What the rule's own timer does a moment after the
// release; tests call it where a person's key comes up and stays up.
void SettleHeldKeys();
