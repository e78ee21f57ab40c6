/*
 * Forwards both combo box operations to the shared row helpers ChooseRow and ReplaceRows.
 */
#include "global/ComboRows.h"

#include <QComboBox>

#include "form/ListBoxRows.h"

namespace ComboRows {

void ShowRow(QComboBox* box, int row) { ChooseRow(box, row); }

void Refill(QComboBox* box, const QStringList& rows) { ReplaceRows(box, rows); }

}  // namespace ComboRows
