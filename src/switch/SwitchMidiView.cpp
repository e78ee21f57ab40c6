/*
 * Carries a switch's MIDI messages from its record to the grid's combo boxes and headers, and a
 * user's choice back into the record. Showing a switch also remembers it as the selected one, and
 * a later store goes to that switch, so a switch must be shown before a choice is stored. The
 * record is the source for every redraw; the widgets are only read for the chosen row and for the
 * numbering their lists now have.
 */
#include "switch/SwitchMidiView.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "model/Module1.h"
#include "switch/SwitchArrangement.h"
#include "switch/SwitchEditorView.h"
#include "switch/SwitchMidi.h"
#include "switch/SwitchRecord.h"

namespace SwitchMidiView {

namespace M = SwitchMidi;
namespace V = SwitchEditorView;

namespace {

QComboBox* Cell(int r, int c) { return Module1.SelectSwMidi_CB[M::GridIndex(r, c)]; }
QLabel* Header(int r, int c) { return Module1.SelectSwMidi2_LL[M::GridIndex(r, c)]; }

}  // namespace

void Renumber(int r, int kind) {
  const bool want = M::WantsPcNumbering(kind, Module1.DataGlobal[0]);
  // The first text tells which numbering the list has, so a repeated call changes nothing. Column
  // 2 speaks for columns 3 and 4, which must stay in step with it.
  const QString first = Cell(r, 2)->itemText(0);
  if (want && first == M::ValueText(0, false)) {
    for (int c = 2; c <= 4; ++c) {
      const QSignalBlocker block(Cell(r, c));
      Cell(r, c)->removeItem(0);
    }
    for (int c = 2; c <= 4; ++c) {
      const QSignalBlocker block(Cell(r, c));
      // With "000" gone, "001" to "127" fill rows 0 to 126; "128" goes in at 127 and pushes OFF
      // back to row 128.
      Cell(r, c)->insertItem(127, M::ValueText(127, true));
    }
  } else if (!want && first == M::ValueText(0, true)) {
    for (int c = 2; c <= 4; ++c) {
      const QSignalBlocker block(Cell(r, c));
      Cell(r, c)->removeItem(127);
    }
    for (int c = 2; c <= 4; ++c) {
      const QSignalBlocker block(Cell(r, c));
      Cell(r, c)->insertItem(0, M::ValueText(0, false));
    }
  }
}

void DisplayMidi(std::int64_t n) {
  const int a = V::AbsoluteSwitch(n);
  if (a < 0) return;
  Module1.SwitchSelectedSw = n;
  const Byte* rec = Module1.DataSwitch[static_cast<std::size_t>(a)].data();
  const int type = rec[SwitchRecord::Type];
  // Lists are renumbered before rows are selected, since moving items can shift a combo box's
  // current row.
  for (int r = 0; r < M::Rows; ++r) Renumber(r, rec[M::SlotBase(r) + M::Kind]);
  for (int r = 0; r < M::Rows; ++r) {
    const std::array<int, M::Columns> rows = M::ShownRows(rec, r);
    for (int c = 0; c < M::Columns; ++c) V::ShowRow(Cell(r, c), rows[static_cast<std::size_t>(c)]);
  }
  for (int r = 0; r < M::Rows; ++r) {
    const M::RowLayout l = M::LayoutFor(type, rec[M::SlotBase(r) + M::Kind]);
    for (int c = 0; c < M::Columns; ++c) {
      const auto i = static_cast<std::size_t>(c);
      if (!l.touched[i]) continue;
      Cell(r, c)->setEnabled(l.enabled[i]);
      if (!l.caption[i].isEmpty()) Header(r, c)->setText(l.caption[i]);
      V::SetTextColor(Header(r, c), l.white[i] ? SwitchArrangement::White : SwitchArrangement::Grey);
    }
  }
}

void StoreMidiChoice(int row, int column) {
  const int a = V::AbsoluteSwitch(Module1.SwitchSelectedSw);
  if (a < 0 || row < 0 || row >= M::Rows || column < 0 || column >= M::Columns) return;
  Byte* rec = Module1.DataSwitch[static_cast<std::size_t>(a)].data();
  // Store must run first: Renumber reads the kind just written, and is skipped when the row was
  // refused.
  if (M::Store(rec, row, column, Cell(row, column)->currentIndex()) && column == 0) {
    Renumber(row, rec[M::SlotBase(row) + M::Kind]);
  }
  V::DisplaySwitch(Module1.SwitchSelectedSw);
}

}  // namespace SwitchMidiView
