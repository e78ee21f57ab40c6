#pragma once
// Rows and selections of list boxes and combo boxes as the program sets them:
// none of these runs a handler bound to the control, so showing data never
// looks like a user's choice.

#include <QString>
#include <QStringList>

class QComboBox;
class QListWidget;

// The selected row of a single-selection list, -1 when none is selected
// (the current row may still be marked after the user cleared the
// selection, so it is not the answer).
int SelectedRow(const QListWidget* list);

// Selects `row`; a row the list does not have (-1 included) leaves no row
// selected.
void SelectRow(QListWidget* list, int row);

// Replaces the text of an existing row; nothing for a row the list lacks.
void SetRowText(QListWidget* list, int row, const QString& text);

// Removes every row, then appends `rows` (nothing selected afterwards).
void ReplaceRows(QListWidget* list, const QStringList& rows);
void ReplaceRows(QComboBox* box, const QStringList& rows);

// The texts of a combo box's rows, in order.
QStringList RowTexts(const QComboBox* box);

// Chooses `row` of a combo box and shows its text; a row the box does not
// have leaves no row chosen and an empty text.
void ChooseRow(QComboBox* box, int row);
