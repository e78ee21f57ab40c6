// The preset MIDI slots and pedal block without widgets: the byte layout,
// the value lists, what a choice stores, how the lists are reshaped, and what
// each tab shows.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "preset/PresetMidi.h"

namespace PM = PresetMidi;

namespace {

using Slot = std::array<int, 5>;
using Block = std::array<int, 6>;

// A record with a distinct 7-bit byte everywhere, so a stray write shows.
PM::Record Arbitrary() {
  PM::Record r{};
  // Since 37 is odd, 128 consecutive bytes all differ before the pattern repeats: 11, 48, 85, 122,
  // 31 and so on. The mask keeps each byte at 127 or below.
  for (int i = 0; i < Mem::PresetBytes; ++i) r[i] = static_cast<Byte>((i * 37 + 11) & 0x7F);
  return r;
}

// Writes the five bytes of a slot from its first byte on: kind, channel byte, number, first value,
// second value. The start is a byte offset such as SlotByte returns, not a slot number.
void PutSlot(PM::Record& r, int first, const Slot& s) {
  for (int i = 0; i < 5; ++i) r[first + i] = static_cast<Byte>(s[i]);
}

// Writes the six pedal bytes in record order: source, channel byte, CC#, BEG VALUE, MAX VALUE, MIN
// VALUE.
void PutBlock(PM::Record& r, const Block& b) {
  for (int i = 0; i < 6; ++i) r[PM::XpdlSource + i] = static_cast<Byte>(b[i]);
}

// A combo box's rows as a plain list.
class FakeList : public PM::RowList {
 public:
  QStringList rows;
  // Counts single-row changes made through the interface. Assigning to rows directly is not
  // counted, so a test can set up a list without disturbing the count.
  int edits = 0;
  int Count() const override { return static_cast<int>(rows.size()); }
  QString Text(int row) const override { return rows.at(row); }
  void RemoveAt(int row) override {
    rows.removeAt(row);
    ++edits;
  }
  void InsertAt(int row, const QString& text) override {
    rows.insert(row, text);
    ++edits;
  }
  void Append(const QString& text) override {
    rows.append(text);
    ++edits;
  }
};

// The 20 grid lists as FillCB leaves them.
struct FakeGrid {
  // Holds the state of each cell between views, which lets a test show one tab after another and
  // see what carries over from the first.
  std::array<FakeList, PM::GridCells> lists;
  std::array<int, PM::GridCells> selected{};
  std::array<bool, PM::GridCells> shown{};
  std::array<bool, PM::GridCells> enabled{};
  std::array<QString, PM::GridCells> headers;

  FakeGrid() {
    for (int r = 0; r < PM::GridRows; ++r) {
      lists[PM::GridIndex(r, 0)].rows = PM::MidiKindRows();
      lists[PM::GridIndex(r, 1)].rows = PM::MidiChannelRows();
      for (int c = 2; c < 5; ++c) lists[PM::GridIndex(r, c)].rows = PM::MidiValueRows();
      // Only the two value columns start with an OFF row, at index 128. The number column starts
      // with 128 rows and gains OFF on the pedal tab alone.
      lists[PM::GridIndex(r, 3)].rows << PM::OffText();
      lists[PM::GridIndex(r, 4)].rows << PM::OffText();
    }
    // Everything starts visible and enabled with nothing selected, so a false flag later on can
    // only come from a view.
    shown.fill(true);
    enabled.fill(true);
    selected.fill(-1);
  }

  // What DisplayMidiPage does with a view, on plain lists.
  void Apply(const PM::TabView& v) {
    // The rows of cell 0 are replaced as a whole because the pedal tab lists sources there instead
    // of kinds. This assignment does not add to the edit count.
    lists[0].rows = v.firstCellRows;
    for (int i = 0; i < PM::GridCells; ++i) {
      const PM::CellView& c = v.cells[i];
      // An unset optional means that the view has no say, and the cell keeps what the previous tab
      // left there.
      if (c.shown) shown[i] = *c.shown;
      if (c.enabled) enabled[i] = *c.enabled;
      if (c.header) headers[i] = *c.header;
      PM::Reshape(lists[i], c.form);
    }
    // Selections wait until all lists are reshaped, because row 128 exists only once the OFF row
    // has been added.
    for (int i = 0; i < PM::GridCells; ++i)
      if (v.cells[i].select) {
        const int row = *v.cells[i].select;
        // A row past the end selects nothing. OFF is row 128, so on a list of 128 rows it gives -1
        // instead of the last value.
        selected[i] = row < lists[i].Count() ? row : -1;
      }
  }
  QString Shown(int i) const { return selected[i] < 0 ? QString() : lists[i].rows.at(selected[i]); }
  // Gives 128 for a value list with its OFF row and 127 for one without.
  int Last(int i) const { return lists[i].Count() - 1; }
};

// ---- Layout and lists ---------------------------------------------------------

TEST(PresetMidiLayout, SlotsTabsRowsAndCaptions) {
  struct Case {
    int tab, row, firstByte;
    const char* caption;
  };
  // The first byte is 48 + 20 * tab + 5 * row and the caption number is 4 * tab + row + 1. Tab 2,
  // row 3 gives 48 + 40 + 15 = 103 and MIDI.12.
  const Case cases[] = {
      {0, 0, 48, "MIDI.01"},  {0, 3, 63, "MIDI.04"},  {1, 0, 68, "MIDI.05"},  {1, 1, 73, "MIDI.06"},
      {1, 3, 83, "MIDI.08"},  {2, 0, 88, "MIDI.09"},  {2, 2, 98, "MIDI.11"},  {2, 3, 103, "MIDI.12"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PM::SlotByte(c.tab, c.row), c.firstByte) << c.caption;
    EXPECT_EQ(PM::RowCaption(c.tab, c.row), QString::fromLatin1(c.caption));
  }
  EXPECT_EQ(PM::SlotByte(2, 3) + 4, 107);  // the last slot ends at byte 107
  EXPECT_EQ(PM::RowCaption(3, 0), QStringLiteral("XPDL"));
  // The pedal tab has a single block to name, so its other three captions are empty.
  for (int r = 1; r < 4; ++r) EXPECT_TRUE(PM::RowCaption(3, r).isEmpty());
  // Cell 9 is row 1, column 4: MIN VALUE is the one pedal box outside the first grid row.
  EXPECT_EQ(PM::XpdlMinCell, 9);
}

TEST(PresetMidiLists, RowTextsAndCounts) {
  const QStringList kinds = PM::MidiKindRows();
  // The leading blanks belong to the texts, so comparisons with a box's current text must include
  // them.
  EXPECT_EQ(kinds, (QStringList{"  NONE", "   PC", "   CC", "  NOTE"}));

  const QStringList ch = PM::MidiChannelRows();
  ASSERT_EQ(ch.size(), 16);
  EXPECT_EQ(ch.first(), QStringLiteral(" 01"));
  // The row index is the stored channel, one less than the number shown: row 9 reads 10.
  EXPECT_EQ(ch.at(9), QStringLiteral(" 10"));
  EXPECT_EQ(ch.last(), QStringLiteral(" 16"));

  const QStringList values = PM::MidiValueRows();
  ASSERT_EQ(values.size(), 128);
  EXPECT_EQ(values.at(0), QStringLiteral("000"));
  EXPECT_EQ(values.at(7), QStringLiteral("007"));
  EXPECT_EQ(values.at(64), QStringLiteral("064"));
  EXPECT_EQ(values.at(127), QStringLiteral("127"));

  const QStringList pc = PM::PcNumberRows();
  ASSERT_EQ(pc.size(), 128);
  // Only the text moves up by one. Row 0 still stands for program 0 and row 127, shown as 128, for
  // program 127.
  EXPECT_EQ(pc.first(), QStringLiteral("001"));
  EXPECT_EQ(pc.last(), QStringLiteral("128"));

  EXPECT_EQ(PM::PedalSourceRows(), (QStringList{" GLOBAL", " PRESET"}));
  EXPECT_EQ(PM::OffText(), QStringLiteral("OFF"));
}

// ---- Storing a choice on a message tab --------------------------------------

TEST(PresetMidiStore, MessageChoicesWriteTheirSlotBytesOnly) {
  struct Case {
    const char* what;
    int tab, row, col;
    Slot before;
    int chosen;
    Slot after;
  };
  // The channel byte holds the channel in its low four bits, 0x10 when the first value is OFF and
  // 0x20 when the second is. In a PC slot 0x34 therefore means channel 5 with both values OFF. A
  // new PC slot starts at 0x30, while CC and NOTE start at 0.
  const Case cases[] = {
      // Column 0, the kind: every choice starts the slot afresh.
      {"PC in row 1 of tab 1 after NEW", 1, 1, 0, {0, 0, 0, 0, 0}, 1, {1, 0x30, 0, 0, 0}},
      {"CC in row 1 of tab 1", 1, 1, 0, {0, 0, 0, 0, 0}, 2, {2, 0, 0, 0, 0}},
      {"NOTE over a PC slot", 0, 2, 0, {1, 0x14, 9, 0, 33}, 3, {3, 0, 0, 0, 0}},
      {"NONE zeroes the slot", 2, 3, 0, {2, 0x07, 74, 100, 5}, 0, {0, 0, 0, 0, 0}},
      {"PC again resets channel, program and values", 0, 0, 0, {1, 0x04, 10, 3, 0}, 1, {1, 0x30, 0, 0, 0}},
      {"CC again resets the slot", 2, 0, 0, {2, 0x05, 7, 99, 0}, 2, {2, 0, 0, 0, 0}},
      // Column 1, the channel.
      {"PC channel 16 keeps both OFF flags", 0, 0, 1, {1, 0x30, 0, 0, 0}, 15, {1, 0x3F, 0, 0, 0}},
      {"PC channel 6 keeps the first OFF flag", 0, 1, 1, {1, 0x14, 0, 0, 9}, 5, {1, 0x15, 0, 0, 9}},
      {"CC channel 16 writes the channel alone", 0, 0, 1, {2, 0x30, 0, 0, 0}, 15, {2, 0x0F, 0, 0, 0}},
      {"NOTE channel 3", 1, 2, 1, {3, 0x00, 60, 100, 0}, 2, {3, 0x02, 60, 100, 0}},
      {"NONE channel writes the channel alone", 1, 0, 1, {0, 0x25, 0, 0, 0}, 4, {0, 0x04, 0, 0, 0}},
      // Column 2, the number, whatever numbering the list shows.
      {"PC program 128 shown from 1 stores 127", 0, 0, 2, {1, 0x30, 0, 0, 0}, 127, {1, 0x30, 127, 0, 0}},
      {"CC number 74", 2, 1, 2, {2, 0x01, 0, 0, 0}, 74, {2, 0x01, 74, 0, 0}},
      // Columns 3 and 4, the values.
      {"PC MSB OFF", 0, 0, 3, {1, 0x04, 5, 3, 2}, 128, {1, 0x14, 5, 0, 2}},
      {"PC LSB OFF", 0, 0, 4, {1, 0x14, 5, 0, 2}, 128, {1, 0x34, 5, 0, 0}},
      {"PC MSB 000 clears its flag", 0, 0, 3, {1, 0x34, 5, 0, 0}, 0, {1, 0x24, 5, 0, 0}},
      {"PC LSB 99 clears its flag", 1, 3, 4, {1, 0x35, 5, 0, 0}, 99, {1, 0x15, 5, 0, 99}},
      {"CC value leaves the channel byte", 0, 3, 3, {2, 0x05, 7, 0, 0}, 64, {2, 0x05, 7, 64, 0}},
      {"NOTE velocity", 2, 2, 3, {3, 0x09, 60, 0, 0}, 127, {3, 0x09, 60, 127, 0}},
      {"a column above 4 counts as 4", 0, 0, 7, {1, 0x30, 0, 0, 0}, 12, {1, 0x10, 0, 0, 12}},
  };
  for (const Case& c : cases) {
    PM::Record rec = Arbitrary();
    const int d = PM::SlotByte(c.tab, c.row);
    PutSlot(rec, d, c.before);
    // The expected record is a full copy with just this slot replaced, so a byte written into a
    // neighbouring slot fails the comparison too.
    PM::Record want = rec;
    PutSlot(want, d, c.after);
    EXPECT_TRUE(PM::StoreChoice(rec, c.tab, c.row, c.col, c.chosen)) << c.what;
    EXPECT_EQ(rec, want) << c.what;
  }
}

TEST(PresetMidiStore, OffChoicesInSequenceOnOneSlot) {
  PM::Record rec{};
  // The channel byte goes from 0x04 to 0x14, 0x34 and then 0x24 as the choices are made. Each one
  // touches its own flag and leaves the channel and the other flag alone.
  PutSlot(rec, 48, {1, 0x04, 0, 3, 7});
  ASSERT_TRUE(PM::StoreChoice(rec, 0, 0, 3, PM::OffRow));
  // OFF stores 0 in the value byte and the old 3 is lost; only the flag tells OFF from a real 000.
  EXPECT_EQ(rec[51], 0);
  EXPECT_EQ(rec[49], 0x14);
  ASSERT_TRUE(PM::StoreChoice(rec, 0, 0, 4, PM::OffRow));
  EXPECT_EQ(rec[52], 0);
  EXPECT_EQ(rec[49], 0x34);
  // Choosing 000 leaves the value byte at 0 as before, so the cleared flag is the whole effect of
  // this store.
  ASSERT_TRUE(PM::StoreChoice(rec, 0, 0, 3, 0));
  EXPECT_EQ(rec[51], 0);
  EXPECT_EQ(rec[49], 0x24);
}

// A choice that names no row of its column writes nothing: nothing above 127
// and no row index of -1 may reach the record.
TEST(PresetMidiStore, RowsWithoutACodeWriteNothing) {
  // There is no expected slot here, because a refused choice must leave the record exactly as it
  // was.
  struct Case {
    const char* what;
    int tab, row, col;
    Slot before;
    int chosen;
  };
  // Row 128 means OFF only in the two value columns of a PC slot. The same row is refused in the
  // number column and for the values of CC and NONE.
  const Case cases[] = {
      {"no row selected", 0, 0, 3, {1, 0x30, 0, 0, 0}, -1},
      {"no kind row selected", 0, 0, 0, {1, 0x30, 0, 0, 0}, -1},
      {"a fifth kind", 0, 0, 0, {0, 0, 0, 0, 0}, 4},
      {"a seventeenth channel", 0, 1, 1, {1, 0x30, 0, 0, 0}, 16},
      {"number 128", 0, 0, 2, {2, 0, 0, 0, 0}, 128},
      {"OFF in a CC value", 1, 2, 3, {2, 0x03, 0, 9, 0}, 128},
      {"OFF in a NONE slot's value", 1, 2, 4, {0, 0, 0, 0, 0}, 128},
      {"beyond OFF in a PC value", 2, 0, 3, {1, 0x00, 0, 9, 0}, 129},
      {"grid row 4", 0, 4, 0, {0, 0, 0, 0, 0}, 1},
      {"grid row -1", 0, -1, 0, {0, 0, 0, 0, 0}, 1},
      {"column -1", 0, 0, -1, {0, 0, 0, 0, 0}, 1},
      {"tab -1", -1, 0, 0, {0, 0, 0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    PM::Record rec = Arbitrary();
    // Positions outside the grid have no slot to prepare. Row 4 of tab 0 would work out to byte
    // 68, which is the first slot of tab 1.
    if (c.tab >= 0 && c.row >= 0 && c.row < 4) PutSlot(rec, PM::SlotByte(c.tab, c.row), c.before);
    const PM::Record want = rec;
    EXPECT_FALSE(PM::StoreChoice(rec, c.tab, c.row, c.col, c.chosen)) << c.what;
    EXPECT_EQ(rec, want) << c.what;
  }
}

// ---- Storing a choice on the pedal tab ---------------------------------------

TEST(PresetMidiStore, PedalChoicesWriteTheBlock) {
  // Both blocks list source, channel byte, CC#, BEG VALUE, MAX VALUE and MIN VALUE in that order.
  struct Case {
    const char* what;
    int row, col;
    Block before;
    int chosen;
    Block after;
  };
  // In the pedal block 0x10 marks CC# as OFF and 0x20 marks BEG VALUE as OFF. Channel 7 on 0x22
  // gives 0x26: the low bits change from 2 to 6 and the flag stays. Choosing a source resets the
  // other five bytes, even when the source is the same as before.
  const Case cases[] = {
      {"PRESET writes the defaults", 0, 0, {0, 0x30, 0, 0, 127, 0}, 1, {1, 0x30, 0, 0, 127, 0}},
      {"GLOBAL writes the defaults", 0, 0, {1, 0x05, 64, 10, 100, 20}, 0, {0, 0x30, 0, 0, 127, 0}},
      {"PRESET again writes the defaults", 0, 0, {1, 0x02, 11, 22, 33, 44}, 1, {1, 0x30, 0, 0, 127, 0}},
      {"CC# 10 clears its OFF flag", 0, 2, {1, 0x12, 0, 5, 127, 0}, 10, {1, 0x02, 10, 5, 127, 0}},
      {"BEG VALUE OFF", 0, 3, {1, 0x02, 10, 5, 127, 0}, 128, {1, 0x22, 10, 0, 127, 0}},
      {"CH 7 keeps the OFF flags", 0, 1, {1, 0x22, 10, 0, 127, 0}, 6, {1, 0x26, 10, 0, 127, 0}},
      {"CC# OFF", 0, 2, {1, 0x00, 10, 5, 127, 0}, 128, {1, 0x10, 0, 5, 127, 0}},
      {"BEG VALUE 64", 0, 3, {1, 0x30, 0, 0, 127, 0}, 64, {1, 0x10, 0, 64, 127, 0}},
      {"MAX VALUE in row 0", 0, 4, {1, 0x30, 0, 0, 127, 0}, 100, {1, 0x30, 0, 0, 100, 0}},
      {"MIN VALUE in row 1 leaves MAX", 1, 4, {1, 0x30, 0, 0, 100, 0}, 20, {1, 0x30, 0, 0, 100, 20}},
      {"a column above 4 in row 1 is MIN VALUE", 1, 9, {1, 0x30, 0, 0, 100, 0}, 3, {1, 0x30, 0, 0, 100, 3}},
      {"row 2 column 1 still reads the channel", 2, 1, {1, 0x30, 0, 0, 127, 0}, 9, {1, 0x39, 0, 0, 127, 0}},
  };
  for (const Case& c : cases) {
    PM::Record rec = Arbitrary();
    PutBlock(rec, c.before);
    PM::Record want = rec;
    PutBlock(want, c.after);
    EXPECT_TRUE(PM::StoreChoice(rec, PM::XpdlTab, c.row, c.col, c.chosen)) << c.what;
    EXPECT_EQ(rec, want) << c.what;
  }
  // A third source, OFF in MAX or MIN VALUE, or no row at all: nothing.
  for (const auto& bad : {std::array<int, 3>{0, 0, 2}, {0, 4, 128}, {1, 4, 128}, {0, 1, -1}}) {
    // Each triple is row, column and chosen row. MAX and MIN VALUE have no OFF flag, so row 128
    // has nothing to store there.
    PM::Record rec = Arbitrary();
    const PM::Record want = rec;
    EXPECT_FALSE(PM::StoreChoice(rec, PM::XpdlTab, bad[0], bad[1], bad[2]));
    EXPECT_EQ(rec, want);
  }
}

TEST(PresetMidiStore, CellReadForEachPosition) {
  struct Case {
    int tab, row, col, cell;
  };
  // On a message tab the cell is 5 * row + column, with columns above 4 taken as 4: row 2, column
  // 9 gives 14. On the pedal tab columns 0 to 3 read the first grid row whatever the row, and
  // column 4 reads cell 4 in row 0 but cell 9 in the rows below. A position outside the grid gives
  // -1.
  const Case cases[] = {
      {0, 0, 0, 0},  {1, 1, 0, 5}, {2, 3, 4, 19}, {0, 2, 9, 14}, {3, 0, 0, 0}, {3, 0, 4, 4},
      {3, 1, 4, 9},  {3, 3, 4, 9}, {3, 2, 1, 1},  {3, 1, 3, 3},  {0, 4, 0, -1}, {0, 0, -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PM::StoreCell(c.tab, c.row, c.col), c.cell) << c.tab << "," << c.row << "," << c.col;
}

// ---- List reshaping ------------------------------------------------------------

TEST(PresetMidiLists, NumberingSwitchesInPlaceAndBack) {
  FakeList list;
  list.rows = PM::MidiValueRows();
  PM::Reshape(list, {PM::Numbering::FromOne, PM::OffRowForm::Leave});
  EXPECT_EQ(list.rows, PM::PcNumberRows());
  // Going from 000..127 to 001..128 takes away the first row and adds one at the end; the 127
  // texts in between are shared by both numberings.
  EXPECT_EQ(list.edits, 2);  // one removal, one insertion: never refilled
  PM::Reshape(list, {PM::Numbering::FromOne, PM::OffRowForm::Leave});
  // The count is what proves that nothing happened, since a refill with the same texts would leave
  // equal rows.
  EXPECT_EQ(list.edits, 2);  // already in form
  PM::Reshape(list, {PM::Numbering::FromZero, PM::OffRowForm::Leave});
  EXPECT_EQ(list.rows, PM::MidiValueRows());
  EXPECT_EQ(list.edits, 4);

  // The pedal tab's CC# column: numbered from 0 first, then OFF appended.
  list.rows = PM::PcNumberRows();
  PM::Reshape(list, {PM::Numbering::FromZero, PM::OffRowForm::Present});
  // OFF has to end up at row 128 behind 000 to 127, the index that a selection of OFF uses.
  EXPECT_EQ(list.rows, PM::MidiValueRows() << PM::OffText());
  // Back on a message tab a PC row numbered from 1 loses the OFF row too.
  PM::Reshape(list, {PM::Numbering::FromOne, PM::OffRowForm::Absent});
  // This change undoes both parts at once: OFF goes, and the numbering returns to 001..128 without
  // a leftover 000.
  EXPECT_EQ(list.rows, PM::PcNumberRows());
}

TEST(PresetMidiLists, OffRowIsAddedOnceAndRemovedOnce) {
  FakeList list;
  list.rows = PM::MidiValueRows();
  PM::Reshape(list, {PM::Numbering::Leave, PM::OffRowForm::Present});
  // The repeated call guards against a second OFF row, which would appear if the list were not
  // checked before appending.
  PM::Reshape(list, {PM::Numbering::Leave, PM::OffRowForm::Present});
  EXPECT_EQ(list.rows, PM::MidiValueRows() << PM::OffText());
  PM::Reshape(list, {PM::Numbering::Leave, PM::OffRowForm::Absent});
  PM::Reshape(list, {PM::Numbering::Leave, PM::OffRowForm::Absent});
  EXPECT_EQ(list.rows, PM::MidiValueRows());
  // With both parts set to Leave, the call is a no-op on a list of any form.
  PM::Reshape(list, {PM::Numbering::Leave, PM::OffRowForm::Leave});
  EXPECT_EQ(list.rows, PM::MidiValueRows());
}

TEST(PresetMidiLists, FormsForAChosenKind) {
  using N = PM::Numbering;
  using O = PM::OffRowForm;
  struct Case {
    Byte kind, pcOffset;
    N number;
    O values;
  };
  // Only an offset of exactly 1 numbers programs from 1; 2 behaves like 0. The offset matters for
  // PC alone, so CC, NOTE and NONE count from 0 even when it is 1. NONE leaves the value lists
  // alone, whatever OFF rows they have at that moment.
  const Case cases[] = {
      {PM::KindPc, 1, N::FromOne, O::Present},     {PM::KindPc, 0, N::FromZero, O::Present},
      {PM::KindPc, 2, N::FromZero, O::Present},    {PM::KindCc, 1, N::FromZero, O::Absent},
      {PM::KindNote, 1, N::FromZero, O::Absent},   {PM::KindNone, 1, N::FromZero, O::Leave},
  };
  for (const Case& c : cases) {
    const PM::RowForms f = PM::FormsForChosenKind(c.kind, c.pcOffset);
    EXPECT_EQ(f.number.numbering, c.number) << int(c.kind) << "/" << int(c.pcOffset);
    // The number list never gains or loses an OFF row through a kind; that form is left to the tab
    // display.
    EXPECT_EQ(f.number.off, O::Leave);
    EXPECT_EQ(f.first.off, c.values);
    EXPECT_EQ(f.second.off, c.values);
  }
}

// ---- What a tab shows -----------------------------------------------------------

TEST(PresetMidiView, MessageTabByKind) {
  PM::Record rec = Arbitrary();
  PutSlot(rec, PM::SlotByte(1, 0), {0, 0x07, 9, 8, 6});   // NONE
  // The flag wins over the stored value: the MSB byte holds 3, yet the box must show OFF.
  PutSlot(rec, PM::SlotByte(1, 1), {1, 0x15, 0, 3, 44});  // PC ch 6, MSB OFF
  PutSlot(rec, PM::SlotByte(1, 2), {2, 0x0F, 74, 64, 0}); // CC ch 16
  PutSlot(rec, PM::SlotByte(1, 3), {9, 0x02, 60, 99, 0}); // unknown kind: as NOTE
  FakeGrid g;
  // The second argument is the program offset and the third the tab. With offset 0, program 0
  // reads 000.
  g.Apply(PM::ViewOf(rec, 0, 1));

  const QStringList captions{"MIDI.05", "MIDI.06", "MIDI.07", "MIDI.08"};
  const PM::TabView v = PM::ViewOf(rec, 0, 1);
  for (int r = 0; r < 4; ++r) EXPECT_EQ(v.rowCaptions[r], captions[r]);

  struct Row {
    const char* headers[5];
    bool enabled[4];  // columns 1..4
    const char* shown[5];
  };
  // NONE still shows its stored bytes and only disables the boxes. The unknown kind has an empty
  // TYPE box but takes the headers and enabled boxes of NOTE. CC and NOTE disable the last column,
  // which has no meaning for them and is headed NULL.
  const Row rows[] = {
      {{"TYPE", "CH", "NULL", "NULL", "NULL"}, {false, false, false, false}, {"  NONE", " 08", "009", "008", "006"}},
      {{"TYPE", "CH", "PC#", "MSB", "LSB"}, {true, true, true, true}, {"   PC", " 06", "000", "OFF", "044"}},
      {{"TYPE", "CH", "CC#", "VALUE", "NULL"}, {true, true, true, false}, {"   CC", " 16", "074", "064", "000"}},
      {{"TYPE", "CH", "NT#", "VELOCITY", "NULL"}, {true, true, true, false}, {"", " 03", "060", "099", "000"}},
  };
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 5; ++c) {
      const int i = PM::GridIndex(r, c);
      EXPECT_EQ(g.headers[i], QString::fromLatin1(rows[r].headers[c])) << r << "," << c;
      EXPECT_EQ(g.Shown(i), QString::fromLatin1(rows[r].shown[c])) << r << "," << c;
      EXPECT_TRUE(g.shown[i]);
      // Column 0 is left out because the view gives no enabled state for it; that is checked
      // separately below.
      if (c > 0) {
        EXPECT_EQ(g.enabled[i], rows[r].enabled[c - 1]) << r << "," << c;
      }
    }
    EXPECT_FALSE(v.cells[PM::GridIndex(r, 0)].enabled.has_value()) << "TYPE keeps its state";
  }
  // PC keeps both OFF rows; CC and NOTE lose the first value's.
  EXPECT_EQ(g.Last(PM::GridIndex(1, 3)), 128);
  EXPECT_EQ(g.Last(PM::GridIndex(1, 4)), 128);
  EXPECT_EQ(g.Last(PM::GridIndex(2, 3)), 127);
  EXPECT_EQ(g.Last(PM::GridIndex(3, 3)), 127);
  EXPECT_EQ(g.Last(PM::GridIndex(0, 3)), 128);  // NONE leaves them as they were
}

TEST(PresetMidiView, OffFlagsWithoutAnOffRowShowNoRow) {
  PM::Record rec{};
  // 0x1F is channel index 15 plus the first OFF flag. The flag asks for row 128, but CC has
  // removed that row, so nothing is selected and the stored 5 is not shown in its place.
  PutSlot(rec, 48, {2, 0x1F, 0, 5, 0});  // CC with the first value flagged OFF
  PutSlot(rec, 53, {1, 0x4A, 0, 5, 0});  // a channel byte with bit 6 set
  FakeGrid g;
  g.Apply(PM::ViewOf(rec, 0, 0));
  EXPECT_EQ(g.selected[3], -1);
  EXPECT_EQ(g.Shown(1), QStringLiteral(" 16"));
  // 0x4A carries neither OFF flag, and its bit 6 is not dropped, so the box shows no row rather
  // than channel 11.
  EXPECT_EQ(g.selected[6], -1);
}

TEST(PresetMidiView, PcNumberingFollowsThePcOffset) {
  struct Case {
    Byte pcOffset, kind, number;
    const char* shown;
  };
  const Case cases[] = {
      {1, PM::KindPc, 0, "001"},  {1, PM::KindPc, 127, "128"}, {0, PM::KindPc, 0, "000"},
      {0, PM::KindPc, 127, "127"}, {2, PM::KindPc, 0, "000"},  {1, PM::KindCc, 0, "000"},
      {1, PM::KindNote, 5, "005"},
  };
  for (const Case& c : cases) {
    PM::Record rec{};
    PutSlot(rec, PM::SlotByte(2, 1), {c.kind, 0x30, c.number, 0, 0});
    FakeGrid g;
    g.Apply(PM::ViewOf(rec, c.pcOffset, 2));
    const int cell = PM::GridIndex(1, 2);
    // The selected row equals the stored number under either numbering; only the text differs.
    // Number 127 selects row 127, which reads 128 with offset 1 and 127 with offset 0.
    EXPECT_EQ(g.selected[cell], c.number);
    EXPECT_EQ(g.Shown(cell), QString::fromLatin1(c.shown)) << int(c.pcOffset) << "/" << int(c.kind);
    EXPECT_EQ(g.lists[cell].Count(), 128);
    // The other rows' number columns stay numbered from 0.
    EXPECT_EQ(g.lists[PM::GridIndex(0, 2)].Text(0), QStringLiteral("000"));
  }
}

TEST(PresetMidiView, PedalTabAndBackToMessages) {
  PM::Record rec{};
  PutBlock(rec, {0, 0x30, 0, 0, 127, 0});
  PutSlot(rec, PM::SlotByte(0, 1), {2, 0, 0, 0, 0});  // CC in grid row 1 of tab 0
  FakeGrid g;
  // The message tab is applied first so that the pedal tab meets used lists. Cell 9 arrives
  // disabled and with an OFF row that MIN VALUE must not keep.
  g.Apply(PM::ViewOf(rec, 1, 0));
  ASSERT_EQ(g.Last(9), 128);  // CC keeps an OFF row in its disabled column 4

  g.Apply(PM::ViewOf(rec, 1, PM::XpdlTab));
  EXPECT_EQ(g.lists[0].rows, PM::PedalSourceRows());
  const char* const headers[] = {"SELECT", "CH", "CC#", "BEG VALUE", "MAX VALUE"};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(g.headers[c], QString::fromLatin1(headers[c]));
  EXPECT_EQ(g.headers[9], QStringLiteral("MIN VALUE"));
  int visible = 0;
  for (int i = 0; i < 20; ++i) visible += g.shown[i] ? 1 : 0;
  // The six are the whole first grid row plus cell 9.
  EXPECT_EQ(visible, 6);
  EXPECT_TRUE(g.shown[9]);
  // The channel byte 0x30 flags both CC# and BEG VALUE, so those two read OFF while channel index
  // 0 still reads 01.
  const std::vector<std::pair<int, const char*>> shown{{0, " GLOBAL"}, {1, " 01"}, {2, "OFF"},
                                                       {3, "OFF"},     {4, "127"}, {9, "000"}};
  for (const auto& [cell, text] : shown) EXPECT_EQ(g.Shown(cell), QString::fromLatin1(text)) << cell;
  for (int cell : {1, 2, 3, 4, 9}) EXPECT_FALSE(g.enabled[cell]) << "GLOBAL disables " << cell;
  // CC# gains an OFF row on this tab, which it never has on a message tab, while MAX and MIN VALUE
  // end at 127.
  EXPECT_EQ(g.Last(2), 128);
  EXPECT_EQ(g.Last(4), 127);
  EXPECT_EQ(g.Last(9), 127);
  const PM::TabView v = PM::ViewOf(rec, 1, PM::XpdlTab);
  EXPECT_FALSE(v.cells[0].enabled.has_value());
  EXPECT_EQ(v.rowCaptions[0], QStringLiteral("XPDL"));

  // Only the source byte changes, so the enabled boxes come from the source and not from the other
  // pedal values.
  rec[PM::XpdlSource] = 1;
  g.Apply(PM::ViewOf(rec, 1, PM::XpdlTab));
  for (int cell : {1, 2, 3, 4, 9}) EXPECT_TRUE(g.enabled[cell]) << "PRESET enables " << cell;

  // Back to tab 0: the kinds return, CC# loses its OFF row, and MIN VALUE's
  // box gets its OFF row back only for a PC slot.
  g.Apply(PM::ViewOf(rec, 1, 0));
  EXPECT_EQ(g.lists[0].rows, PM::MidiKindRows());
  // Cells 5 to 8 and 10 to 19 were hidden by the pedal tab, so the message view has to state their
  // visibility outright and not leave it unset.
  for (int i = 5; i < 20; ++i) EXPECT_TRUE(g.shown[i]);
  EXPECT_EQ(g.Last(2), 127);
  EXPECT_EQ(g.Last(9), 127);
  // Changing the kind alone is enough: the second value's list takes its form from the kind byte,
  // not from the OFF flags, which are clear here.
  rec[PM::SlotByte(0, 1)] = PM::KindPc;
  g.Apply(PM::ViewOf(rec, 1, 0));
  EXPECT_EQ(g.Last(9), 128);

  // Showing the same tab again edits no list.
  int edits = 0;
  for (const FakeList& l : g.lists) edits += l.edits;
  // Redrawing an unchanged tab must find each list already in form, including the one that PC
  // numbers from 1. The rows of cell 0 are assigned directly and lie outside this count.
  g.Apply(PM::ViewOf(rec, 1, 0));
  int again = 0;
  for (const FakeList& l : g.lists) again += l.edits;
  EXPECT_EQ(again, edits);
}

TEST(PresetMidiView, PedalSelectionsFollowTheFlags) {
  PM::Record rec{};
  // The stored CC# 10 stays hidden behind its flag, while BEG VALUE shows 020 because 0x20 is not
  // set in 0x15.
  PutBlock(rec, {1, 0x15, 10, 20, 100, 5});  // ch 6, CC# OFF, BEG VALUE 20
  FakeGrid g;
  g.Apply(PM::ViewOf(rec, 0, PM::XpdlTab));
  const std::vector<std::pair<int, const char*>> shown{{0, " PRESET"}, {1, " 06"}, {2, "OFF"},
                                                       {3, "020"},     {4, "100"}, {9, "005"}};
  for (const auto& [cell, text] : shown) EXPECT_EQ(g.Shown(cell), QString::fromLatin1(text)) << cell;
  // A source byte above 1 has no row, yet leaves the boxes editable.
  rec[PM::XpdlSource] = 5;
  g.Apply(PM::ViewOf(rec, 0, PM::XpdlTab));
  EXPECT_EQ(g.selected[0], -1);
  // Only source 0 disables the boxes; the test is for that value, not for whether the source has a
  // row to show.
  EXPECT_TRUE(g.enabled[1]);
}

}  // namespace
