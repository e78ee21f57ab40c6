#pragma once
// What a user does to a combo box, as tests do it.

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The user picks a row from the list.
inline void PickRow(QComboBox* box, int row) {
  box->setCurrentIndex(row);
  emit box->activated(row);
}

// The user opens the box's list and clicks row `row` in it.
inline void PickFromList(QComboBox* box, int row) {
  box->showPopup();
  QAbstractItemView* view = box->view();
  const QModelIndex index = view->model()->index(row, box->modelColumn(), box->rootModelIndex());
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

// The user types a whole text over the box's text and presses Return.
inline void TypeText(QComboBox* box, const QString& text) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), text);
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}
