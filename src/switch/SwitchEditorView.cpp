/*
 * Moves switch records to the editor's controls and the user's MAIN and AUDIO choices back into
 * the records. DisplaySwitch is the full path: it shows the type, lets ArrangeForType rebuild
 * lists and enabled states, then selects the stored rows and hands over to the audio and MIDI
 * displays. The store functions find their record through Module1.SwitchSelectedSw, which the
 * display functions set, so a switch has to be shown before a choice is stored. Lists and rows are
 * set with the combo box's signals blocked, which keeps showing from turning into storing.
 */
#include "switch/SwitchEditorView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "form/FormControls.h"
#include "form/FormKit.h"
#include "form/WindowFocus.h"
#include "model/Module1.h"
#include "switch/SwitchArrangement.h"
#include "switch/SwitchMidi.h"
#include "switch/SwitchMidiView.h"
#include "switch/SwitchRecord.h"

namespace SwitchEditorView {

namespace R = SwitchRecord;
namespace A = SwitchArrangement;

namespace {

void Enable(QComboBox* box, bool on) { box->setEnabled(on); }

void Colour(QLabel* label, bool white) { SetTextColor(label, white ? A::White : A::Grey); }

const Byte* RecordOf(int absolute) { return Module1.DataSwitch[static_cast<std::size_t>(absolute)].data(); }

}  // namespace

int AbsoluteSwitch(std::int64_t n) {
  // Pages 0 to 5 with switches 0 to 9 cover the 60 records; callers test for -1 before they index
  // DataSwitch.
  if (n < 0 || n > 9 || Module1.SwitchPgNr < 0 || Module1.SwitchPgNr > 5) return -1;
  return R::Absolute(Module1.SwitchPgNr, n);
}

void ShowRow(QComboBox* box, int row) {
  // Holds back the box's signals until the function returns, so selecting a row here looks like no
  // user choice.
  const QSignalBlocker block(box);
  // Text the user typed and left unfinished belonged to the switch shown
  // before; the focus leaving the box later must not store it, or the row
  // shown now, into this switch.
  DropTypedText(box);
  // Stored bytes arrive here unchecked, for instance a type above the last row, so the range is
  // tested against the list as it is now.
  if (row >= 0 && row < box->count()) {
    box->setCurrentIndex(row);
    if (box->isEditable()) {
      box->setEditText(box->itemText(row));
      // A row wider than its box reads from its start.
      box->lineEdit()->home(false);
    }
  } else {
    // A value the list has no row for: nothing is selected and nothing is
    // written back.
    box->setCurrentIndex(-1);
    if (box->isEditable()) box->setEditText(QString());
  }
}

void SetRows(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(rows);
}

void SetTextColor(QLabel* label, unsigned rgb) { SetCaptionColour(label, QColor::fromRgb(rgb & 0xFFFFFF)); }

unsigned TextColor(const QLabel* label) {
  // Applies any pending style first; otherwise the palette read next could still hold the colour
  // from before it.
  const_cast<QLabel*>(label)->ensurePolished();
  // rgb() carries alpha in the top byte, so an opaque 0xFF2F2F2F is cut to 0x2F2F2F and compares
  // equal to the Grey constant.
  return label->palette().color(label->foregroundRole()).rgb() & 0xFFFFFF;
}

void FillLists() {
  for (QComboBox* box : Module1.SelectSwType_CB) SetRows(box, {});
  for (int r = 0; r < 4; ++r) {
    SetRows(Module1.SelectSwAudio1_CB[r], {});
    SetRows(Module1.SelectSwAudio2_CB[r], {});
  }
  for (QComboBox* box : Module1.SelectSwMidi_CB) SetRows(box, {});
  SetRows(Module1.SelectSwType_CB[0], R::TypeRows());
  SetRows(Module1.SelectSwType_CB[1], R::LedRows());
  SetRows(Module1.SelectSwType_CB[2], R::PresetRows());
  SetRows(Module1.SelectSwType_CB[3], R::ChangeRows());
  SetRows(Module1.SelectSwType_CB[4], R::GroupRows());
  SetRows(Module1.SelectSwType_CB[5], R::MidiInStandingRows());
  for (int r = 0; r < 4; ++r) SetRows(Module1.SelectSwAudio1_CB[r], R::LoopRows());
  for (int r = 0; r < 4; ++r) SetRows(Module1.SelectSwAudio2_CB[r], R::PolarityRows());
  for (int r = 0; r < SwitchMidi::Rows; ++r) {
    SetRows(Module1.SelectSwMidi_CB[SwitchMidi::GridIndex(r, 0)], SwitchMidi::KindRows());
    SetRows(Module1.SelectSwMidi_CB[SwitchMidi::GridIndex(r, 1)], SwitchMidi::ChannelRows());
    // Value columns start with the rows for a false flag.
    for (int c = 2; c < SwitchMidi::Columns; ++c) {
      SetRows(Module1.SelectSwMidi_CB[SwitchMidi::GridIndex(r, c)], SwitchMidi::ValueRows(c, false));
    }
  }
}

void ArrangeForType(std::int64_t n) {
  const int a = AbsoluteSwitch(n);
  if (a < 0) return;
  // Set here too, since this function can be called without DisplaySwitch and later stores go to
  // the selected switch.
  Module1.SwitchSelectedSw = n;
  const int type = RecordOf(a)[R::Type];
  // Arranged in full every time: after a refill of the lists, or for an IA
  // switch after another IA switch, a skipped arrangement would leave lists
  // that do not belong to the type.
  const A::Arrangement arr = A::For(type, a);

  Module1.SelectSwType_LL[2]->setText(arr.optionCaption);
  for (int k = 1; k <= 5; ++k) {
    const A::MainRow& row = arr.main[static_cast<std::size_t>(k)];
    // Replacing a list loses its selected row, which is why DisplaySwitch selects the MAIN rows
    // only after this function has run.
    if (row.rebuildList) SetRows(Module1.SelectSwType_CB[k], row.rows);
    Colour(Module1.SelectSwType_LL[k], row.usable);
    Enable(Module1.SelectSwType_CB[k], row.usable);
  }
  for (int r = 0; r < 4; ++r) {
    Colour(Module1.SelectSwAudio1_LL[r], arr.audioUsable);
    Colour(Module1.SelectSwAudio2_LL[r], arr.audioUsable);
    Enable(Module1.SelectSwAudio1_CB[r], arr.audioUsable);
    // Polarity is only ever switched off here; when the type uses audio, the controls keep their
    // state until DisplayAudio decides slot by slot.
    if (arr.polarityOff) {
      Colour(Module1.SelectSwAudio2_LL[4 + r], false);
      Enable(Module1.SelectSwAudio2_CB[r], false);
    }
  }
  for (int r = 0; r < SwitchMidi::Rows; ++r) {
    Colour(Module1.SelectSwMidi1_LL[r], arr.midiUsable);
    const int kind = SwitchMidi::GridIndex(r, 0);
    Colour(Module1.SelectSwMidi2_LL[kind], arr.midiUsable);
    Enable(Module1.SelectSwMidi_CB[kind], arr.midiUsable);
    // Columns 1 to 4 are likewise only switched off here.
    if (!arr.midiUsable) {
      for (int c = 1; c < SwitchMidi::Columns; ++c) {
        Colour(Module1.SelectSwMidi2_LL[SwitchMidi::GridIndex(r, c)], false);
        Enable(Module1.SelectSwMidi_CB[SwitchMidi::GridIndex(r, c)], false);
      }
    }
  }
  // Keeps the type byte of the arranged switch, not a switch number.
  Module1.SwitchSelectedSwOld = type;
}

void DisplayAudio(std::int64_t n) {
  const int a = AbsoluteSwitch(n);
  if (a < 0) return;
  Module1.SwitchSelectedSw = n;
  const Byte* rec = RecordOf(a);
  // Asks the arrangement again instead of reading the LOOP box's enabled state, so the result does
  // not depend on ArrangeForType having run.
  const bool typeUsesAudio = A::For(rec[R::Type], a).audioUsable;
  for (int r = 0; r < 4; ++r) {
    const R::AudioRows rows = R::ShownAudioRows(rec, r);
    ShowRow(Module1.SelectSwAudio2_CB[r], rows.polarity);
    ShowRow(Module1.SelectSwAudio1_CB[r], rows.loop);
    // A polarity belongs to a destination the type can use.
    const bool usable = rows.polarityUsable && typeUsesAudio;
    Colour(Module1.SelectSwAudio2_LL[4 + r], usable);
    Enable(Module1.SelectSwAudio2_CB[r], usable);
  }
}

void DisplaySwitch(std::int64_t n) {
  const int a = AbsoluteSwitch(n);
  if (a < 0) return;
  // Lives until the function returns, so it spans the arranging and the audio and MIDI displays as
  // well.
  const ShowingRecord showing;
  Module1.SwitchSelectedSw = n;
  const Byte* rec = RecordOf(a);
  ShowRow(Module1.SelectSwType_CB[0], rec[R::Type]);
  ArrangeForType(n);
  const R::MainRows rows = R::ShownMainRows(rec);
  // The arrangement has just given an IA switch its own MIDI IN row.
  ShowRow(Module1.SelectSwType_CB[2], rows.option);
  ShowRow(Module1.SelectSwType_CB[3], rows.change);
  ShowRow(Module1.SelectSwType_CB[4], rows.group);
  ShowRow(Module1.SelectSwType_CB[5], rows.midiIn);
  ShowRow(Module1.SelectSwType_CB[1], rows.led);
  DisplayAudio(n);
  SwitchMidiView::DisplayMidi(n);
}

void StoreMainChoice(int n) {
  const int a = AbsoluteSwitch(Module1.SwitchSelectedSw);
  if (a < 0) return;
  // Anything outside 0 to 4 is taken as the last box, MIDI IN: 5 stays 5, and 7 or -1 also become
  // 5, which keeps the table index in range.
  if (n < 0 || n > 4) n = 5;
  const int row = Module1.SelectSwType_CB[n]->currentIndex();
  // The editor is shown again only when StoreMain returns true; otherwise the boxes stay as the
  // user left them.
  if (R::StoreMain(Module1.DataSwitch[static_cast<std::size_t>(a)].data(), n, row)) {
    DisplaySwitch(Module1.SwitchSelectedSw);
  }
}

void StoreAudioChoice(int r, int column) {
  const int a = AbsoluteSwitch(Module1.SwitchSelectedSw);
  if (a < 0 || r < 0 || r > 3) return;
  // Column 0 is LOOP and any other value means POLARITY.
  QComboBox* box = column == 0 ? Module1.SelectSwAudio1_CB[r] : Module1.SelectSwAudio2_CB[r];
  R::StoreAudio(Module1.DataSwitch[static_cast<std::size_t>(a)].data(), r, column, box->currentIndex());
  // Shown again after every audio choice, because the loop row also decides whether the slot's
  // polarity is usable.
  DisplaySwitch(Module1.SwitchSelectedSw);
}

}  // namespace SwitchEditorView
