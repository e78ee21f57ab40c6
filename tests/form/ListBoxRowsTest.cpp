// Rows and selections set by the program: the right rows, and no handler.

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "form/ListBoxRows.h"

namespace {

TEST(ListBoxRows, ListRowsAndSelectionsRunNoHandler) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  // Both spies attach before the first fill, so the zero counts at the end cover each call in
  // between.
  QSignalSpy changes(&list, &QListWidget::itemSelectionChanged);
  QSignalSpy current(&list, &QListWidget::currentRowChanged);

  ReplaceRows(&list, {"a", "b", "c"});
  EXPECT_EQ(list.count(), 3);
  EXPECT_EQ(SelectedRow(&list), -1);
  SelectRow(&list, 2);
  EXPECT_EQ(SelectedRow(&list), 2);
  SetRowText(&list, 1, "B");
  // Three rows give indexes 0 to 2, so 3 is the first one past the end.
  SetRowText(&list, 3, "beyond");  // no such row: nothing
  EXPECT_EQ(list.item(1)->text(), "B");
  EXPECT_EQ(list.count(), 3);
  SelectRow(&list, -1);
  EXPECT_EQ(SelectedRow(&list), -1);
  // Row 1 is selected first so that the next call has a selection to drop; otherwise -1 would hold
  // even if that call did nothing.
  SelectRow(&list, 1);
  SelectRow(&list, 3);  // no such row: none selected
  EXPECT_EQ(SelectedRow(&list), -1);
  ReplaceRows(&list, {"x"});
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(current.count(), 0);
}

TEST(ListBoxRows, AClearedSelectionIsNoneThoughTheCurrentRowStays) {
  QListWidget list;
  list.setSelectionMode(QAbstractItemView::SingleSelection);
  ReplaceRows(&list, {"a", "b", "c"});
  list.resize(200, 100);
  list.show();
  SelectRow(&list, 1);
  const QPoint at = list.visualItemRect(list.item(1)).center();
  // Ctrl+click on a selected row deselects it but leaves it current, so SelectedRow can't rely on
  // currentRow(), which is still 1 here.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
  EXPECT_EQ(list.currentRow(), 1);
  EXPECT_EQ(SelectedRow(&list), -1);
}

TEST(ListBoxRows, ComboRowsAndChoicesRunNoHandler) {
  QComboBox box;
  box.setEditable(true);
  box.setInsertPolicy(QComboBox::NoInsert);
  QSignalSpy index(&box, &QComboBox::currentIndexChanged);
  QSignalSpy text(&box, &QComboBox::currentTextChanged);

  ReplaceRows(&box, {"    GLB", "    040"});
  EXPECT_EQ(box.count(), 2);
  // QComboBox by itself makes row 0 current when an empty box gets its first rows, so -1 has to
  // come from ReplaceRows.
  EXPECT_EQ(box.currentIndex(), -1);
  ChooseRow(&box, 1);
  EXPECT_EQ(box.currentText(), "    040");
  ChooseRow(&box, 2);  // no such row: nothing chosen, nothing shown
  EXPECT_EQ(box.currentIndex(), -1);
  // In an editable box currentText() is the edit field's text, so the earlier "    040" must be
  // gone from there too.
  EXPECT_EQ(box.currentText(), "");
  ChooseRow(&box, 0);
  EXPECT_EQ(box.currentText(), "    GLB");
  EXPECT_EQ(index.count(), 0);
  EXPECT_EQ(text.count(), 0);
}

}  // namespace
