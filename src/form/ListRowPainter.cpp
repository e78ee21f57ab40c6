#include "form/ListRowPainter.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QStyle>

ListRowPainter::ListRowPainter(QObject* parent) : QStyledItemDelegate(parent) {}

QColor ListRowPainter::RowBackground() { return QColor(0x1F, 0x1F, 0x1F); }

QColor ListRowPainter::RowText(bool selected) {
  return selected ? QColor(0x1F, 0x1F, 0x1F) : QColor(0xFF, 0xFF, 0xFF);
}

void ListRowPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  // Background: the whole cell, whatever its row or selection.
  painter->fillRect(option.rect, RowBackground());

  // Text: the list draws its highlight and the text itself, in the colour
  // that the row's selection asks for.
  QStyleOptionViewItem opt(option);
  initStyleOption(&opt, index);
  const bool selected = opt.state.testFlag(QStyle::State_Selected);
  const QColor text = RowText(selected);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    opt.palette.setColor(group, QPalette::Text, text);
    opt.palette.setColor(group, QPalette::HighlightedText, text);
  }
  opt.backgroundBrush = Qt::NoBrush;
  const QWidget* widget = option.widget;
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
}

void PaintRowsDark(QListWidget* list) {
  list->setItemDelegate(new ListRowPainter(list));
  QPalette pal = list->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    pal.setColor(group, QPalette::Base, ListRowPainter::RowBackground());
  // The highlight keeps its colour when the list loses the focus, so the
  // chosen row stays readable as dark text.
  pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
  list->setPalette(pal);
}
