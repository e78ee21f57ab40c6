#pragma once
// What a user does on a page outside combo boxes, as tests do it.

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>

#include "form/HeldKeys.h"

// The user clicks row `row` of a list (scrolled into view first).
inline void ClickRow(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// `notches` notches of the wheel over the middle of `w`, delivered where the
// window system delivers it: to the widget under the pointer.
inline void Wheel(QWidget* w, int notches) {
  const QPoint at = w->rect().center();
  QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

// `notches` notches of the wheel over the middle of `w` as the window system
// turns it: to the widget under the pointer first (a combo box's line edit,
// say), then on to each parent in turn while none takes it. Down, or with
// Qt::Horizontal the sideways wheel (a tilted wheel, a touchpad) to the
// right, for positive `notches`.
inline void SystemWheel(QWidget* w, int notches, Qt::Orientation way = Qt::Vertical) {
  const QPoint local = w->rect().center();
  QWidget* target = w->childAt(local);
  if (target == nullptr) target = w;
  const QPoint at = target->mapFrom(w, local);
  const QPoint turn = way == Qt::Vertical ? QPoint(0, -120 * notches) : QPoint(-120 * notches, 0);
  QWheelEvent event(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), turn, Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // Only an event from the window system travels on to the parents.
  QSpontaneKeyEvent::setSpontaneous(&event);
  QApplication::instance()->notify(target, &event);
}

// The focus leaves the box, as when the user clicks elsewhere.
inline void Leave() {
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}

// Keys as the window system delivers them, to the control that holds the
// focus of the active window at that moment: a Tab goes down in one control
// and comes up in the next, and a key that goes down before the focus moves
// comes up where it moved to. Each press comes at a later millisecond than
// the key event before it, and a key let go goes down again only after the
// few milliseconds within which the held-key rule takes a press for a
// repeat's, as a person's does: only a repeat lets a key up and down again
// so fast (UnmarkedKeyRepeats). A key that comes up stays up for a while: a
// release a button waits on to tell it from a repeat's reaches it before the
// next step of the test (form/HeldKeys.h).
// When each key last came up through these helpers.
inline QHash<int, QElapsedTimer>& KeysUp() {
  static QHash<int, QElapsedTimer> up;
  return up;
}
// `key` and the keys QTest presses for `mods` along with it.
inline QList<int> KeysOfStroke(Qt::Key key, Qt::KeyboardModifiers mods) {
  QList<int> keys{key};
  if (mods & Qt::ShiftModifier) keys << Qt::Key_Shift;
  if (mods & Qt::ControlModifier) keys << Qt::Key_Control;
  if (mods & Qt::AltModifier) keys << Qt::Key_Alt;
  if (mods & Qt::MetaModifier) keys << Qt::Key_Meta;
  return keys;
}
inline void PersonsPauseBefore(Qt::Key key, Qt::KeyboardModifiers mods) {
  // Stamps count whole milliseconds: past the 10 the rule allows, whatever
  // the rounding.
  constexpr qint64 kKeyUpMs = 12;
  qint64 wait = 1;
  for (int k : KeysOfStroke(key, mods)) {
    const auto up = KeysUp().constFind(k);
    if (up != KeysUp().constEnd()) wait = std::max(wait, kKeyUpMs - up->elapsed());
  }
  QTest::qSleep(static_cast<int>(wait));
}
inline void NoteKeyUp(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  for (int k : KeysOfStroke(key, mods)) KeysUp()[k].start();
}
inline void KeyDown(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  PersonsPauseBefore(key, mods);
  QTest::keyPress(static_cast<QWidget*>(nullptr), key, mods);
}
inline void KeyUp(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  QTest::keyRelease(static_cast<QWidget*>(nullptr), key, mods);
  NoteKeyUp(key, mods);
  SettleHeldKeys();
}
inline void KeyStroke(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
  PersonsPauseBefore(key, mods);
  QTest::keyClick(static_cast<QWidget*>(nullptr), key, mods);
  NoteKeyUp(key, mods);
  SettleHeldKeys();
}
// The repeats of a key held down, between its KeyDown and KeyUp: `count`
// pairs of an up and a down, each marked as a repeat, as X11 sends them.
inline QString KeyText(Qt::Key key) {
  const char ascii = QTest::keyToAscii(key);
  return ascii != 0 ? QString(QChar::fromLatin1(ascii)) : QString();
}
inline void KeyRepeats(Qt::Key key, int count, Qt::KeyboardModifiers mods = {}) {
  for (int i = 0; i < count; ++i) {
    qt_handleKeyEvent(QGuiApplication::focusWindow(), QEvent::KeyRelease, key, mods, KeyText(key), true);
    qt_handleKeyEvent(QGuiApplication::focusWindow(), QEvent::KeyPress, key, mods, KeyText(key), true);
  }
}
// One repeat's up and down, stamped as given, as the window system hands
// them to `window`.
inline void KeyRepeatPairTo(QWindow* window, Qt::Key key, Qt::KeyboardModifiers mods, ulong releaseStamp,
                            ulong pressStamp) {
  for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
    QKeyEvent event(type, key, mods, KeyText(key));
    event.setTimestamp(type == QEvent::KeyRelease ? releaseStamp : pressStamp);
    // Only an event from the window system counts as the keyboard's.
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(window, &event);
  }
}
// The same repeats as Qt also passes them on under X11: it marks a repeat
// only when the press behind the repeat's release has already arrived when
// it reads the release, so an editor that keeps up gets them unmarked, each
// pair of an up and a down with one time stamp of the window system. They
// reach `window` as the window system's keys do, and the window hands them
// on to its focus: where no window manager makes a window active, the one
// the window system sends the keys to.
// A loaded or remote display may stamp a pair's press `lagMs` (up to the
// rule's 10) after its release; `lagMs` (pair) gives that lag for each pair.
template <class Lag>
void UnmarkedKeyRepeatsTo(QWindow* window, Qt::Key key, int count, Qt::KeyboardModifiers mods, Lag lagMs) {
  static ulong stamp = 1000;
  for (int i = 0; i < count; ++i) {
    stamp += 33;  // the X server's usual repeat rate
    KeyRepeatPairTo(window, key, mods, stamp, stamp + static_cast<ulong>(lagMs(i)));
  }
}
inline void UnmarkedKeyRepeatsTo(QWindow* window, Qt::Key key, int count, Qt::KeyboardModifiers mods = {}) {
  UnmarkedKeyRepeatsTo(window, key, count, mods, [](int) { return 0; });
}
// The same, to the active window.
inline void UnmarkedKeyRepeats(Qt::Key key, int count, Qt::KeyboardModifiers mods = {}) {
  if (QWindow* window = QGuiApplication::focusWindow()) UnmarkedKeyRepeatsTo(window, key, count, mods);
}
// The same, each pair's press stamped 1 to 10 ms after its release in turn.
inline void LaggingKeyRepeats(Qt::Key key, int count, Qt::KeyboardModifiers mods = {}) {
  if (QWindow* window = QGuiApplication::focusWindow())
    UnmarkedKeyRepeatsTo(window, key, count, mods, [](int pair) { return 1 + pair % 10; });
}
// Which repeats a test sends, for its trace.
inline const char* NameOfRepeats(void (*repeats)(Qt::Key, int, Qt::KeyboardModifiers)) {
  if (repeats == KeyRepeats) return "marked repeats";
  if (repeats == LaggingKeyRepeats) return "unmarked repeats, each press 1 to 10 ms behind";
  return "unmarked repeats";
}
