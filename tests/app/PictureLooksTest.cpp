// The grid pictures must join into one signal path: each stroke has to reach
// the edge where the neighbouring cell's stroke starts, at the same height.
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "form/Pictures.h"

namespace {

struct Look {
  const char* picture;
  std::vector<QPoint> lit;   // a line passes here
  std::vector<QPoint> dark;  // background here
};

// Joint cells are 24 x 70 with the row's line at y 35 and the link to the
// other row at x 12; loop cells are 36 x 50 with the line at y 25 (the same
// screen height, the joint being 10 pixels taller at each end).
const Look kLooks[] = {
    // plain: through, nothing up or down
    {"Sg12", {{0, 35}, {23, 35}}, {{12, 2}, {12, 67}}},
    // stereo: two lines with a gap between them
    {"Sg13", {{0, 32}, {0, 37}, {23, 32}, {23, 37}}, {{0, 29}, {0, 41}, {12, 2}}},
    // main row splits up / the upper row joins: through and up to the top edge
    {"Sg00", {{0, 35}, {23, 35}, {12, 0}, {12, 20}}, {{12, 69}}},
    // split behind a stereo stretch: stereo in, mono out, up
    {"Sg01", {{0, 32}, {0, 37}, {23, 35}, {12, 0}}, {{12, 69}}},
    // upper row starts: from the bottom edge round to the right
    {"Sg04", {{12, 69}, {12, 50}, {23, 35}}, {{0, 35}, {12, 2}}},
    // upper row ends: from the left round to the bottom edge
    {"Sg09", {{0, 35}, {12, 69}}, {{23, 35}, {12, 2}}},
    // a split ending into a stereo input: mono in from the left and from above, stereo out
    {"Sg06", {{0, 35}, {12, 0}, {23, 32}, {23, 37}}, {{12, 69}}},
    // the upper row ends and opens again in one column: in from the left,
    // out to the right and down to the bottom edge, nothing up; each stroke
    // mono (one line) or stereo (two) as the merge and the branch it joins
    {"Sg07", {{0, 35}, {23, 35}, {12, 69}, {12, 50}},
     {{0, 32}, {0, 37}, {23, 32}, {23, 37}, {9, 69}, {14, 69}, {12, 2}, {12, 20}}},
    {"Sg15", {{0, 32}, {0, 37}, {23, 35}, {9, 69}, {14, 69}}, {{0, 29}, {0, 41}, {23, 32}, {23, 37}, {12, 2}, {12, 20}}},
    {"Sg16", {{0, 35}, {23, 32}, {23, 37}, {9, 69}, {14, 69}}, {{0, 32}, {0, 37}, {23, 29}, {23, 41}, {12, 2}, {12, 20}}},
    // loop cells: the line crosses the whole cell at y 25
    {"nL1", {{0, 25}, {35, 25}}, {{0, 10}}},
    {"nMN", {{0, 25}, {35, 25}}, {{18, 10}, {18, 40}}},
    {"nST", {{0, 22}, {0, 27}, {35, 22}, {35, 27}}, {{0, 18}}},
    // the input only leaves to the right, the outputs are only entered from the left
    {"nIN", {{35, 25}}, {{0, 25}}},
    {"nOL", {{0, 25}}, {{35, 25}}},
    {"nOR", {{0, 25}}, {{35, 25}}},
    // blank joint and empty cell: no line
    {"sg14", {}, {{0, 35}, {23, 35}, {12, 0}, {12, 69}}},
    {"nEM", {}, {{0, 25}, {35, 25}}},
};

int Brightness(QRgb c) { return (qRed(c) + qGreen(c) + qBlue(c)) / 3; }

TEST(PictureLooks, StrokesReachTheEdgesTheirNeighboursStartAt) {
  for (const Look& look : kLooks) {
    const QPixmap* pixmap = Pictures::Get(look.picture);
    ASSERT_NE(pixmap, nullptr) << look.picture;
    const QImage img = pixmap->toImage();
    for (const QPoint& p : look.lit)
      EXPECT_GT(Brightness(img.pixel(p)), 0x90) << look.picture << " at " << p.x() << "," << p.y();
    for (const QPoint& p : look.dark)
      EXPECT_LT(Brightness(img.pixel(p)), 0x40) << look.picture << " at " << p.x() << "," << p.y();
  }
}

TEST(PictureLooks, SelectedJointShowsTheSameStrokesInTheSelectionColour) {
  for (int n : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16}) {
    const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    const QImage normal = Pictures::Get("Sg" + num)->toImage();
    const QImage selected = Pictures::Get("SgP" + num)->toImage();
    // Wherever the normal joint has a line, the selected one has a blue one.
    for (int y = 2; y < 68; ++y)
      for (int x = 2; x < 22; ++x)
        if (Brightness(normal.pixel(x, y)) > 0x90) {
          const QRgb c = selected.pixel(x, y);
          ASSERT_GT(qBlue(c), qRed(c) + 0x40) << "SgP" << num.toStdString() << " at " << x << "," << y;
        }
  }
}

}  // namespace
