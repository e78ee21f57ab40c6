#pragma once
// The one painter of list rows for every list of blank-padded rows (the
// Preset page's preset list and the six Song/Set lists): each row is first
// filled with the page's dark 0x1F1F1F, the list then draws its own
// selection highlight over a selected row, and the text is white on a dark
// row and 0x1F1F1F on the highlight.

#include <QColor>
#include <QStyledItemDelegate>

class QListWidget;

class ListRowPainter : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit ListRowPainter(QObject* parent = nullptr);

  // The fill under every row, selected or not.
  static QColor RowBackground();
  // The text colour of a row.
  static QColor RowText(bool selected);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Gives `list` its rows' painter and the dark ground below its last row;
// every list box of the kit (MakeListBox) has it.
void PaintRowsDark(QListWidget* list);
