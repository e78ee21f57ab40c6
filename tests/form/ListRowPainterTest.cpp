// The row painter shared by the Preset and Song/Set lists, judged by the
// pixels a real list draws.

#include <QImage>
#include <QListWidget>
#include <gtest/gtest.h>

#include "form/Fonts.h"
#include "form/ListRowPainter.h"

namespace {

struct RowPixels {
  int white = 0;     // pure 0xFFFFFF
  int dark = 0;      // pure 0x1F1F1F
  int other = 0;     // neither, nor a grey between them
  int greys = 0;     // antialiased text edges between dark and white
};

RowPixels Count(const QImage& image, const QRect& row) {
  RowPixels c;
  for (int y = row.top(); y <= row.bottom(); ++y) {
    for (int x = row.left(); x <= row.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      if (r == 0xFF && g == 0xFF && b == 0xFF) ++c.white;
      else if (r == 0x1F && g == 0x1F && b == 0x1F) ++c.dark;
      else if (r == g && g == b && r > 0x1F) ++c.greys;
      else ++c.other;
    }
  }
  return c;
}

class ListRowPainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.setFont(FormFont("Consolas", 14));
    list.resize(330, 160);
    for (int i = 0; i < 4; ++i) list.addItem(QStringLiteral("     PRESET 00%1  :    Preset 00%1").arg(i + 1));
    PaintRowsDark(&list);
    list.show();
  }
  QImage Shot() { return list.viewport()->grab().toImage(); }
  QRect Row(int r) { return list.visualItemRect(list.item(r)).adjusted(1, 1, -1, -1); }

  QListWidget list;
};

TEST_F(ListRowPainterTest, UnselectedRowsAreWhiteTextOnTheDarkFill) {
  list.clearSelection();
  const QImage shot = Shot();
  for (int r = 0; r < 4; ++r) {
    const RowPixels c = Count(shot, Row(r));
    EXPECT_GT(c.white, 20) << r;
    EXPECT_GT(c.dark, c.white) << r;
    EXPECT_EQ(c.other, 0) << r;
  }
  // Below the last row the list's ground is dark as well.
  const QRect below(0, Row(3).bottom() + 4, list.viewport()->width() - 1, 10);
  EXPECT_EQ(Count(shot, below).dark, below.width() * below.height());
}

TEST_F(ListRowPainterTest, TheSelectedRowTakesTheHighlightAndDarkText) {
  list.setCurrentRow(2);
  QImage shot = Shot();
  const RowPixels selected = Count(shot, Row(2));
  EXPECT_EQ(selected.white, 0);
  EXPECT_GT(selected.dark, 20);             // the text
  EXPECT_GT(selected.other, selected.dark);  // the highlight around it
  EXPECT_EQ(Count(shot, Row(1)).other, 0);

  // The row that loses the selection is drawn dark again.
  list.setCurrentRow(1);
  shot = Shot();
  EXPECT_EQ(Count(shot, Row(2)).other, 0);
  EXPECT_GT(Count(shot, Row(2)).white, 20);
  EXPECT_EQ(Count(shot, Row(1)).white, 0);
}

TEST(ListRowPainterColours, TextFollowsTheSelection) {
  EXPECT_EQ(ListRowPainter::RowBackground(), QColor(0x1F, 0x1F, 0x1F));
  EXPECT_EQ(ListRowPainter::RowText(false), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(ListRowPainter::RowText(true), QColor(0x1F, 0x1F, 0x1F));
}

}  // namespace
