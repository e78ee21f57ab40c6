#include "global/ComboRows.h"

#include <QComboBox>

#include "global/GlobalRecord.h"

namespace ComboRows {

void ShowRow(QComboBox* box, int row) {
  const QSignalBlocker block(box);
  if (row < 0 || row >= box->count()) {
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return;
  }
  box->setCurrentIndex(row);
  box->setEditText(box->itemText(row));
}

bool SnapToRow(QComboBox* box) {
  if (box->count() == 0) return false;
  const QString text = box->currentText();
  int found = 0;
  for (int i = 0; i < box->count(); ++i) {
    if (GlobalRecord::RowTextEquals(text, box->itemText(i))) {
      found = i;
      break;
    }
  }
  ShowRow(box, found);
  return true;
}

void Refill(QComboBox* box, const QStringList& rows) {
  const QSignalBlocker block(box);
  box->clear();
  box->addItems(rows);
}

}  // namespace ComboRows
