/*
 * Carries one MIDI tab of a preset between its record in Module1 and the shared grid of combo
 * boxes. FillGridLists gives the boxes their base lists. Display then gets a finished view of the
 * tab from PM::ViewOf and applies it in place, while Store passes one box's selected row to
 * PM::StoreChoice and calls Display to redraw. Both work on the preset in PresetNumber; Store
 * takes its tab from PresetMidiPage.
 */
#include "preset/PresetMidiPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>

#include "form/FormControls.h"
#include "form/Shapes.h"
#include "form/WindowFocus.h"
#include "model/Module1.h"
#include "preset/PresetMidi.h"

namespace PM = PresetMidi;

namespace {

// A grid box's rows, edited in place with its signals held back.
class ComboRows : public PM::RowList {
 public:
  // The blocker lives as long as this adapter, so the box stays silent until the ComboRows object
  // goes out of scope.
  explicit ComboRows(QComboBox* box) : box_(box), block_(box) {}
  int Count() const override { return box_->count(); }
  QString Text(int row) const override { return box_->itemText(row); }
  void RemoveAt(int row) override { box_->removeItem(row); }
  void InsertAt(int row, const QString& text) override { box_->insertItem(row, text); }
  void Append(const QString& text) override { box_->addItem(text); }

 private:
  QComboBox* box_;
  QSignalBlocker block_;
};

// Box, Header and the loops over the grid index without a check, so Display and Store test the
// table sizes here first.
bool TablesReady() {
  return Module1.SelectPsMidi_CB.size() == PM::GridCells && Module1.SelectPsMidi2_LL.size() == PM::GridCells &&
         Module1.SelectPsMidi1_LL.size() == PM::GridRows && Module1.SelectPsMidi_BR.size() == PM::TabCount;
}

bool PresetShown() { return Module1.PresetNumber >= 0 && Module1.PresetNumber < Mem::PresetCount; }

// Needs PresetShown() first: a negative number would turn into a huge index. The result is a
// reference, so StoreChoice writes straight into DataPreset.
PM::Record& ShownRecord() { return Module1.DataPreset[static_cast<std::size_t>(Module1.PresetNumber)]; }

QComboBox* Box(int cell) { return Module1.SelectPsMidi_CB[static_cast<std::size_t>(cell)]; }
QLabel* Header(int cell) { return Module1.SelectPsMidi2_LL[static_cast<std::size_t>(cell)]; }

void Refill(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(rows);
}

// Selects `row`, or no row with an empty text where the list has no such row.
void SelectRow(QComboBox* box, int row) {
  const QSignalBlocker block(box);
  // Index -1 also empties an editable box's text.
  box->setCurrentIndex(row >= 0 && row < box->count() ? row : -1);
}

void SetHeaderColour(QLabel* header, bool on) {
  SetCaptionColour(header, QColor(QRgb(on ? PM::HeaderOn : PM::HeaderOff)));
}

}  // namespace

namespace PresetMidiPanel {

void FillGridLists() {
  if (Module1.SelectPsMidi_CB.size() != PM::GridCells) return;
  // Columns 3 and 4 get one more row than column 2: the off text, placed after the last value.
  QStringList withOff = PM::MidiValueRows();
  withOff << PM::OffText();
  for (int r = 0; r < PM::GridRows; ++r) {
    Refill(Box(PM::GridIndex(r, 0)), PM::MidiKindRows());
    Refill(Box(PM::GridIndex(r, 1)), PM::MidiChannelRows());
    Refill(Box(PM::GridIndex(r, 2)), PM::MidiValueRows());
    Refill(Box(PM::GridIndex(r, 3)), withOff);
    Refill(Box(PM::GridIndex(r, 4)), withOff);
  }
  // An empty combo box selects its first row when rows are added, so the selection is taken away
  // after filling.
  for (QComboBox* box : Module1.SelectPsMidi_CB) SelectRow(box, -1);
}

void Display(std::int64_t tab) {
  if (tab < 0 || tab >= PM::TabCount || !TablesReady() || !PresetShown()) return;
  const PM::TabView view = PM::ViewOf(ShownRecord(), Module1.DataGlobal[0], static_cast<int>(tab));
  const ShowingRecord showing;

  for (RoundRectangle* bar : Module1.SelectPsMidi_BR) bar->setVisible(false);
  Module1.SelectPsMidi_BR[static_cast<std::size_t>(tab)]->setVisible(true);
  for (int r = 0; r < PM::GridRows; ++r)
    Module1.SelectPsMidi1_LL[static_cast<std::size_t>(r)]->setText(view.rowCaptions[r]);

  // Cell 0 holds the kinds or the pedal sources; rows already right are kept.
  QStringList firstRows;
  for (int i = 0; i < Box(0)->count(); ++i) firstRows << Box(0)->itemText(i);
  if (firstRows != view.firstCellRows) Refill(Box(0), view.firstCellRows);
  for (int i = 0; i < PM::GridCells; ++i) {
    const PM::CellView& cell = view.cells[i];
    // A field that the view leaves unset keeps the control as the last tab or kind left it. The
    // header's colour follows the enabled state, not the visibility.
    if (cell.shown) {
      Box(i)->setVisible(*cell.shown);
      Header(i)->setVisible(*cell.shown);
    }
    if (cell.header) Header(i)->setText(*cell.header);
    if (cell.enabled) {
      Box(i)->setEnabled(*cell.enabled);
      SetHeaderColour(Header(i), *cell.enabled);
    }
    ComboRows rows(Box(i));
    PM::Reshape(rows, cell.form);
  }
  // Selections come last, once every list has its shape.
  for (int i = 0; i < PM::GridCells; ++i)
    if (view.cells[i].select) SelectRow(Box(i), *view.cells[i].select);
}

void Store(std::int64_t row, std::int64_t col) {
  if (!TablesReady() || !PresetShown()) return;
  if (row < 0 || row >= PM::GridRows || col < 0) return;
  const int r = static_cast<int>(row);
  // A column past the last counts as the last one, while a negative column was refused above.
  const int c = static_cast<int>(std::min<std::int64_t>(col, PM::GridCols - 1));
  // Clamped before narrowing to int: any negative page becomes -1, any page above XpdlTab becomes
  // XpdlTab.
  const int tab = static_cast<int>(std::clamp<std::int64_t>(Module1.PresetMidiPage, -1, PM::XpdlTab));
  // The box to read may differ from grid place (r, c), and a negative cell means there is nothing
  // to store.
  const int cell = PM::StoreCell(tab, r, c);
  if (cell < 0) return;
  PM::Record& rec = ShownRecord();
  const bool stored = PM::StoreChoice(rec, tab, r, c, Box(cell)->currentIndex());
  if (stored && tab < PM::MessageTabs && c == 0) {
    // A kind just chosen gives its grid row the lists that the kind needs.
    const PM::RowForms forms = PM::FormsForChosenKind(rec[PM::SlotByte(tab, r)], Module1.DataGlobal[0]);
    // Only the boxes in columns 2, 3 and 4 change shape; the kind and channel boxes keep their
    // rows.
    const int e = PM::GridIndex(r, 0);
    ComboRows number(Box(e + 2));
    PM::Reshape(number, forms.number);
    ComboRows first(Box(e + 3));
    PM::Reshape(first, forms.first);
    ComboRows second(Box(e + 4));
    PM::Reshape(second, forms.second);
  }
  // Runs even when nothing was stored, so the boxes return to what the record holds.
  Display(Module1.PresetMidiPage);
}

}  // namespace PresetMidiPanel
