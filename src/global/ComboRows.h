#pragma once
// What the Global page does to its combo boxes' rows: fill them, show one,
// snap typed text to one. None of these runs a handler.

#include <QStringList>

class QComboBox;

namespace ComboRows {

// Shows row `row` of `box`, or no row and no text when `row` names none.
void ShowRow(QComboBox* box, int row);
// The row rule: selects the first row whose text equals the box's text,
// else row 0 with its text. False when the box has no row to fall back to.
bool SnapToRow(QComboBox* box);
// Replaces all rows of `box`.
void Refill(QComboBox* box, const QStringList& rows);

}  // namespace ComboRows
