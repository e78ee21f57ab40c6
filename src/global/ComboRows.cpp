#include "global/ComboRows.h"

#include <QComboBox>

#include "form/ListBoxRows.h"
#include "global/GlobalRecord.h"

namespace ComboRows {

void ShowRow(QComboBox* box, int row) { ChooseRow(box, row); }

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

void Refill(QComboBox* box, const QStringList& rows) { ReplaceRows(box, rows); }

}  // namespace ComboRows
