#pragma once
// The controls every form of the editor is made of, with the house look:
// white captions on the 0x1F1F1F background, rounded white frames, list
// combos that take typed text only when it matches a row. Forms keep their
// geometry in tables and make each control through these.

#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class RoundRectangle;

// Paints `window` with the dark background behind everything on it.
void PaintDarkBackground(QWidget* window);

// A caption: white, transparent, one line, not selectable.
QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    Qt::Alignment align = Qt::AlignLeft);
// The rounded frame that groups controls.
RoundRectangle* MakeFrame(QWidget* parent, const char* name, const QRect& geometry);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry);
// A list the user picks from or types into: typed text never becomes a new
// row and no completer offers rows on its own.
QComboBox* MakeListCombo(QWidget* parent, const char* name, const QRect& geometry);
// A popup menu: a list the user can only pick from.
QComboBox* MakePopupMenu(QWidget* parent, const char* name, const QRect& geometry);
