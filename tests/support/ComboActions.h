#pragma once
// What a user does to a combo box, as tests do it.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

// The user picks a row from the list.
inline void PickRow(QComboBox* box, int row) {
  box->setCurrentIndex(row);
  emit box->activated(row);
}

// The user types a whole text over the box's text and presses Return.
inline void TypeText(QComboBox* box, const QString& text) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), text);
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}
