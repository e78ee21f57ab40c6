#pragma once
// What a user does on a page outside combo boxes, as tests do it.

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>

// The user clicks row `row` of a list (scrolled into view first).
inline void ClickRow(QListWidget* list, int row) {
  list->scrollToItem(list->item(row));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// `notches` notches of the wheel over the middle of `w`, delivered where the
// window system delivers it: to the widget under the pointer.
inline void Wheel(QWidget* w, int notches) {
  const QPoint at = w->rect().center();
  QWheelEvent event(QPointF(at), QPointF(w->mapToGlobal(at)), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &event);
}

// The focus leaves the box, as when the user clicks elsewhere.
inline void Leave() {
  if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
}
