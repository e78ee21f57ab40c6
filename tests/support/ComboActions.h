#pragma once
// What a user does to a combo box, as tests do it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

// The user picks a row from the list.
inline void PickRow(QComboBox* box, int row) {
  box->setCurrentIndex(row);
  emit box->activated(row);
}

// The user clicks row `row` of the box's open list.
inline void ClickListRow(QComboBox* box, int row) {
  QAbstractItemView* view = box->view();
  const QModelIndex index = view->model()->index(row, box->modelColumn(), box->rootModelIndex());
  view->scrollTo(index);
  // The pointer travels to the row first, as a hand does: until it has moved
  // away from where the click that opened the list was, the list takes a
  // release for the end of that click.
  const QPoint at = view->visualRect(index).center();
  QTest::mouseMove(view->viewport(), at + QPoint(30, 30));
  QTest::mouseMove(view->viewport(), at);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
}

// The user opens the box's list and clicks row `row` in it.
inline void PickFromList(QComboBox* box, int row) {
  box->showPopup();
  ClickListRow(box, row);
}

// The user types a whole text over the box's text and presses Return.
inline void TypeText(QComboBox* box, const QString& text) {
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), text);
  QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

// The user types a text over the box's text and goes on without Return.
inline void TypeOver(QComboBox* box, const QString& text) {
  box->setFocus();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), text);
}

// A key pressed where the application sends it: to the widget with the focus,
// which is the list while the list is open.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The ways a user opens a box's list from the box.
enum class ListOpening { AltDown, F4, ArrowClick };
inline const char* NameOf(ListOpening how) {
  switch (how) {
    case ListOpening::AltDown:
      return "Alt+Down";
    case ListOpening::F4:
      return "F4";
    case ListOpening::ArrowClick:
      return "arrow click";
  }
  return "";
}

// Where the box draws the arrow that opens its list, in its own coordinates.
inline QRect ArrowRect(QComboBox* box) {
  QStyleOptionComboBox option;
  option.initFrom(box);
  option.editable = box->isEditable();
  option.subControls = QStyle::SC_All;
  return box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
}

inline void OpenList(QComboBox* box, ListOpening how) {
  switch (how) {
    case ListOpening::AltDown:
      box->setFocus();
      PressKey(Qt::Key_Down, Qt::AltModifier);
      break;
    case ListOpening::F4:
      box->setFocus();
      PressKey(Qt::Key_F4);
      break;
    case ListOpening::ArrowClick:
      QTest::mouseClick(box, Qt::LeftButton, {}, ArrowRect(box).center());
      break;
  }
}

// Whether the box's list is open.
inline bool ListShown(QComboBox* box) { return box->view()->isVisible(); }

// The row that the open list marks as the one Return would pick; -1 for
// none.
inline int HighlightedRow(QComboBox* box) {
  const QAbstractItemView* view = box->view();
  const QModelIndex cursor = view->currentIndex();
  return cursor.isValid() && view->selectionModel()->isSelected(cursor) ? cursor.row() : -1;
}

// A click outside the open list, in the bare corner of the box's window: the
// window system hands it to the list, which closes.
inline void ClickBesideList(QComboBox* box) {
  QWidget* window = box->window();
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(window->width() - 3, window->height() - 3));
  // A desktop gives the window back its activation once the list is gone;
  // the offscreen platform leaves it with the list.
  QApplication::setActiveWindow(window);
}
