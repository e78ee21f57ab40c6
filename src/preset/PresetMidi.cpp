/*
 * Translates both ways between a preset record's MIDI and pedal bytes and the 4 × 5 grid of list
 * rows, with no widget access. For storing, StoreChoice checks the position, then hands the row to
 * the message or the pedal writer, which checks its range before the first write. For showing,
 * ViewOf reads the record into a TabView of headers, enabled states, list forms and rows to
 * select. Reshape applies such a form to a list, and this has to happen before selecting, because
 * row 128 exists only while the list has its OFF row.
 */
#include "preset/PresetMidi.h"

#include <algorithm>

#include "model/BitHelpers.h"

namespace PresetMidi {

// The order must match the Kind values, since the chosen row is written to the record as the kind:
// row 2, "CC", stores KindCc.
QStringList MidiKindRows() {
  return {QStringLiteral("  NONE"), QStringLiteral("   PC"), QStringLiteral("   CC"), QStringLiteral("  NOTE")};
}

QStringList MidiChannelRows() {
  QStringList rows;
  for (int ch = 1; ch <= 16; ++ch) rows << QStringLiteral(" %1").arg(ch, 2, 10, QLatin1Char('0'));
  return rows;
}

// Reshape tells a list's numbering by comparing row 0 with this text, so lists must be filled with
// the same zero padding.
QString ValueText(int value) { return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')); }

QStringList MidiValueRows() {
  QStringList rows;
  rows.reserve(ValueRows);
  for (int v = 0; v < ValueRows; ++v) rows << ValueText(v);
  return rows;
}

// Only the text is shifted: row 0 reads "001" but still stores code 0.
QStringList PcNumberRows() {
  QStringList rows;
  rows.reserve(ValueRows);
  for (int v = 1; v <= ValueRows; ++v) rows << ValueText(v);
  return rows;
}

QStringList PedalSourceRows() { return {QStringLiteral(" GLOBAL"), QStringLiteral(" PRESET")}; }

QString OffText() { return QStringLiteral("OFF"); }

// Tab 2, row 3 is slot 11 and gives "MIDI.12".
QString RowCaption(int tab, int row) {
  if (tab == XpdlTab) return row == 0 ? QStringLiteral("XPDL") : QString();
  return QStringLiteral("MIDI.%1").arg(SlotOf(tab, row) + 1, 2, 10, QLatin1Char('0'));
}

void Reshape(RowList& list, const ListForm& form) {
  const QString zero = ValueText(0);
  const QString one = ValueText(1);
  switch (form.numbering) {
    case Numbering::FromOne:
      // A list with fewer than 128 rows is left alone. An OFF row survives the swap: removing row
      // 0 moves it from 128 to 127, and inserting "128" at 127 pushes it back to 128.
      if (list.Count() >= ValueRows && list.Text(0) == zero) {
        list.RemoveAt(0);
        list.InsertAt(ValueRows - 1, ValueText(ValueRows));
      }
      break;
    case Numbering::FromZero:
      if (list.Count() >= ValueRows && list.Text(0) == one) {
        list.RemoveAt(ValueRows - 1);
        list.InsertAt(0, zero);
      }
      break;
    case Numbering::Leave:
      break;
  }
  switch (form.off) {
    case OffRowForm::Present:
      // Exactly 128 rows means there is no OFF row yet, so a repeated call cannot append a second
      // one.
      if (list.Count() - 1 == ValueRows - 1) list.Append(OffText());
      break;
    case OffRowForm::Absent:
      if (list.Count() - 1 == OffRow) list.RemoveAt(OffRow);
      break;
    case OffRowForm::Leave:
      break;
  }
}

// Tabs above 2 all take the pedal path. There, row 2, column 1 gives cell 1, while row 2, column 4
// gives cell 9.
int StoreCell(int tab, int row, int col) {
  if (tab < 0 || row < 0 || row >= GridRows || col < 0) return -1;
  col = std::min(col, GridCols - 1);
  if (tab < MessageTabs) return GridIndex(row, col);
  if (col < GridCols - 1) return col;
  return row == 0 ? GridIndex(0, 4) : XpdlMinCell;
}

namespace {

Byte B(std::int64_t v) { return static_cast<Byte>(v); }

// A value that can be OFF: the OFF row stores 0 and sets the value's flag in
// the channel byte; any other row stores the value and clears the flag.
void StoreOffable(Record& rec, int valueByte, int channelByte, int flag, int chosen) {
  if (chosen >= OffRow) {
    rec[valueByte] = 0;
    rec[channelByte] = B(Bits::BitSet(rec[channelByte], flag));
  } else {
    rec[valueByte] = B(chosen);
    rec[channelByte] = B(Bits::BitClear(rec[channelByte], flag));
  }
}

// Keeps the OFF flags and puts the channel into bits 0..3.
void StoreChannelKeepingFlags(Record& rec, int channelByte, int chosen) {
  rec[channelByte] = B(Bits::NibbleHCapture(rec[channelByte]) | chosen);
}

// Expects a column of 0..4 and a choice that is not negative, both ensured by StoreChoice.
bool StoreMessage(Record& rec, int tab, int row, int col, int chosen) {
  const int d = SlotByte(tab, row);
  const auto kind = [&] { return rec[d]; };
  // Taken before case 0 can overwrite the kind, whereas kind() reads the byte afresh and so sees
  // the new one.
  const bool pc = kind() == KindPc;
  switch (col) {
    case 0:
      if (chosen > KindNote) return false;
      rec[d] = B(chosen);
      // Values of the old kind would mean something else under the new one, so the slot is
      // cleared. Choosing PC leaves 1, 0x30, 0, 0, 0; choosing CC leaves 2, 0, 0, 0, 0.
      for (int i = 1; i < SlotBytes; ++i) rec[d + i] = 0;
      if (kind() == KindPc) rec[d + 1] = StartChannelPc;
      return true;
    case 1:
      if (chosen > 15) return false;
      if (pc)
        StoreChannelKeepingFlags(rec, d + 1, chosen);
      else
        rec[d + 1] = B(chosen);
      return true;
    case 2:
      if (chosen >= ValueRows) return false;
      rec[d + 2] = B(chosen);
      return true;
    default: {
      // Columns 3 and 4: the first and second value.
      const int at = col == 3 ? d + 3 : d + 4;
      const int flag = col == 3 ? OffBitFirst : OffBitSecond;
      // Only PC values accept row 128 as OFF; for the other kinds 127 is the highest row.
      if (pc) {
        if (chosen > OffRow) return false;
        StoreOffable(rec, at, d + 1, flag, chosen);
      } else {
        if (chosen >= ValueRows) return false;
        rec[at] = B(chosen);
      }
      return true;
    }
  }
}

// The row matters only in the last column, where it picks between maximum and minimum.
bool StoreXpdl(Record& rec, int row, int col, int chosen) {
  switch (col) {
    case 0:
      if (chosen > 1) return false;
      rec[XpdlSource] = B(chosen);
      // This byte marks CC# and BEG VALUE as OFF, which goes with the zeros stored in both below.
      rec[XpdlChannel] = StartChannelPc;
      rec[XpdlCc] = 0;
      rec[XpdlBegin] = 0;
      rec[XpdlMax] = 127;
      rec[XpdlMin] = 0;
      return true;
    case 1:
      if (chosen > 15) return false;
      StoreChannelKeepingFlags(rec, XpdlChannel, chosen);
      return true;
    case 2:
    case 3:
      if (chosen > OffRow) return false;
      if (col == 2)
        StoreOffable(rec, XpdlCc, XpdlChannel, OffBitFirst, chosen);
      else
        StoreOffable(rec, XpdlBegin, XpdlChannel, OffBitSecond, chosen);
      return true;
    default:
      if (chosen >= ValueRows) return false;
      rec[row == 0 ? XpdlMax : XpdlMin] = B(chosen);
      return true;
  }
}

}  // namespace

bool StoreChoice(Record& rec, int tab, int row, int col, int chosen) {
  // StoreCell serves only as the position check here; its clamped column stays local to it, so the
  // clamp is repeated below. A negative choice, such as a combo box's -1 for no selection, is
  // refused.
  if (StoreCell(tab, row, col) < 0 || chosen < 0) return false;
  col = std::min(col, GridCols - 1);
  return tab < MessageTabs ? StoreMessage(rec, tab, row, col, chosen) : StoreXpdl(rec, row, col, chosen);
}

// NONE leaves the OFF rows of both value lists as they stand, but its number column still goes
// back to counting from 0.
RowForms FormsForChosenKind(Byte kind, Byte pcOffset) {
  RowForms f;
  f.number.numbering = NumbersFromOne(pcOffset, kind) ? Numbering::FromOne : Numbering::FromZero;
  if (kind == KindPc) {
    f.first.off = f.second.off = OffRowForm::Present;
  } else if (kind == KindCc || kind == KindNote) {
    f.first.off = f.second.off = OffRowForm::Absent;
  }
  return f;
}

namespace {

void ViewMessageTab(const Record& rec, Byte pcOffset, TabView& v) {
  for (int r = 0; r < GridRows; ++r) {
    v.rowCaptions[r] = RowCaption(v.tab, r);
    const int b = SlotByte(v.tab, r);
    const Byte kind = rec[b];
    CellView* cell = &v.cells[GridIndex(r, 0)];
    cell[0].header = QStringLiteral("TYPE");
    cell[1].header = QStringLiteral("CH");
    // The pedal tab hides cells in rows 1 to 3 only, so row 0 needs no showing again.
    if (r > 0)
      for (int c = 0; c < GridCols; ++c) cell[c].shown = true;

    cell[2].form.numbering = NumbersFromOne(pcOffset, kind) ? Numbering::FromOne : Numbering::FromZero;
    cell[2].form.off = OffRowForm::Absent;  // the pedal tab's CC# leaves one there

    const QString null = QStringLiteral("NULL");
    if (kind == KindNone) {
      for (int c = 1; c < GridCols; ++c) cell[c].enabled = false;
      cell[2].header = cell[3].header = cell[4].header = null;
    } else if (kind == KindPc) {
      for (int c = 1; c < GridCols; ++c) cell[c].enabled = true;
      cell[2].header = QStringLiteral("PC#");
      cell[3].header = QStringLiteral("MSB");
      cell[4].header = QStringLiteral("LSB");
      cell[3].form.off = cell[4].form.off = OffRowForm::Present;
    } else {
      // CC, NOTE, and any unknown kind like NOTE.
      cell[1].enabled = cell[2].enabled = cell[3].enabled = true;
      cell[4].enabled = false;
      const bool cc = kind == KindCc;
      cell[2].header = cc ? QStringLiteral("CC#") : QStringLiteral("NT#");
      cell[3].header = cc ? QStringLiteral("VALUE") : QStringLiteral("VELOCITY");
      cell[4].header = null;
      cell[3].form.off = OffRowForm::Absent;
    }

    const Byte ch = rec[b + 1];
    cell[0].select = kind;
    cell[2].select = rec[b + 2];
    // The OFF flag wins over the stored byte. With channel byte 0x12 the first value selects row
    // 128, the second its own code, and the channel row 2, " 03".
    cell[3].select = Bits::BitTest(ch, OffBitFirst) ? OffRow : rec[b + 3];
    cell[4].select = Bits::BitTest(ch, OffBitSecond) ? OffRow : rec[b + 4];
    cell[1].select = static_cast<int>(Bits::BitClear(Bits::BitClear(ch, OffBitFirst), OffBitSecond));
  }
}

void ViewXpdlTab(const Record& rec, TabView& v) {
  for (int r = 0; r < GridRows; ++r) v.rowCaptions[r] = RowCaption(XpdlTab, r);
  const char* const headers[] = {"SELECT", "CH", "CC#", "BEG VALUE", "MAX VALUE"};
  for (int c = 0; c < GridCols; ++c) v.cells[c].header = QString::fromLatin1(headers[c]);
  // Hides cells 5 to 19 except 9, the minimum box.
  for (int i = GridCols; i < GridCells; ++i)
    if (i != XpdlMinCell) v.cells[i].shown = false;
  v.cells[XpdlMinCell].header = QStringLiteral("MIN VALUE");

  const bool editable = rec[XpdlSource] != 0;
  // Source 0, GLOBAL, locks the other five boxes; cell 0 is left out so that the source can still
  // be changed.
  for (int i : {1, 2, 3, 4, XpdlMinCell}) v.cells[i].enabled = editable;

  // A PC slot may have left this list counting from "001", so both its numbering and its OFF row
  // are set.
  v.cells[2].form = {Numbering::FromZero, OffRowForm::Present};
  v.cells[3].form.off = OffRowForm::Present;
  v.cells[4].form.off = OffRowForm::Absent;
  v.cells[XpdlMinCell].form.off = OffRowForm::Absent;

  const Byte ch = rec[XpdlChannel];
  v.cells[0].select = rec[XpdlSource];
  v.cells[4].select = rec[XpdlMax];
  v.cells[XpdlMinCell].select = rec[XpdlMin];
  v.cells[2].select = Bits::BitTest(ch, OffBitFirst) ? OffRow : rec[XpdlCc];
  v.cells[3].select = Bits::BitTest(ch, OffBitSecond) ? OffRow : rec[XpdlBegin];
  v.cells[1].select = static_cast<int>(Bits::BitClear(Bits::BitClear(ch, OffBitFirst), OffBitSecond));
}

}  // namespace

// An out-of-range tab is clamped, so -1 shows tab 0 and 7 the pedal tab. Properties that neither
// view function sets stay empty or Leave.
TabView ViewOf(const Record& rec, Byte pcOffset, int tab) {
  TabView v;
  v.tab = std::clamp(tab, 0, XpdlTab);
  if (v.tab == XpdlTab) {
    v.firstCellRows = PedalSourceRows();
    ViewXpdlTab(rec, v);
  } else {
    v.firstCellRows = MidiKindRows();
    ViewMessageTab(rec, pcOffset, v);
  }
  return v;
}

}  // namespace PresetMidi
