/*
 * Rows are read and set straight on the Qt widgets, with no state kept here. Each setter blocks
 * the signals of the widget alone; its models still emit theirs, so the view keeps up with the
 * change.
 */
#include "form/ListBoxRows.h"

#include "form/FormKit.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

int SelectedRow(const QListWidget* list) {
  const QItemSelectionModel* selection = list->selectionModel();
  if (selection == nullptr) return -1;
  const QModelIndexList rows = selection->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void SelectRow(QListWidget* list, int row) {
  const QSignalBlocker quiet(list);
  if (row >= 0 && row < list->count()) {
    // The explicit command selects the row even when it is already the current one, as after
    // clearSelection, which leaves the current row in place.
    list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
  } else {
    list->clearSelection();
  }
}

void SetRowText(QListWidget* list, int row, const QString& text) {
  // Outside the range item() returns null, which setText below would dereference.
  if (row < 0 || row >= list->count()) return;
  const QSignalBlocker quiet(list);
  list->item(row)->setText(text);
}

void ReplaceRows(QListWidget* list, const QStringList& rows) {
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(rows);
}

void ReplaceRows(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker quiet(box);
  box->clear();
  box->addItems(rows);
  // Qt makes row 0 current when an empty box gets its first rows.
  box->setCurrentIndex(-1);
}

QStringList RowTexts(const QComboBox* box) {
  QStringList rows;
  rows.reserve(box->count());
  for (int i = 0; i < box->count(); ++i) rows << box->itemText(i);
  return rows;
}

void ChooseRow(QComboBox* box, int row) {
  const QSignalBlocker quiet(box);
  // With three rows, 0 to 2 pass; -1 and 3 both end as -1.
  const bool hasRow = row >= 0 && row < box->count();
  box->setCurrentIndex(hasRow ? row : -1);
  if (box->isEditable()) {
    // The same index again leaves whatever text the user typed; the row's
    // own text must show, and the typing no longer counts.
    box->setEditText(hasRow ? box->itemText(row) : QString());
    // A row wider than its box reads from its start.
    box->lineEdit()->home(false);
    DropTypedText(box);
  }
}
