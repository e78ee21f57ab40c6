#pragma once
// What the Global page does to its combo boxes' rows: fill them, show one.
// Neither runs a handler.

#include <QStringList>

class QComboBox;

namespace ComboRows {

// Shows row `row` of `box`, or no row and no text when `row` names none.
void ShowRow(QComboBox* box, int row);
// Replaces all rows of `box`.
void Refill(QComboBox* box, const QStringList& rows);

}  // namespace ComboRows
