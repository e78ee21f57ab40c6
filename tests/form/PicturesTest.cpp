#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "form/Pictures.h"
#include "form/Shapes.h"

namespace {

class PictureCatalogue : public ::testing::Test {
 protected:
  void TearDown() override { Pictures::SetFolder(QStringLiteral(":/pictures")); }
};

TEST_F(PictureCatalogue, EveryPictureIsInTheResources) {
  ASSERT_EQ(Pictures::AllNames().size(), 94);
  for (const QString& name : Pictures::AllNames())
    EXPECT_NE(Pictures::Get(name), nullptr) << name.toStdString();
}

TEST_F(PictureCatalogue, CellPicturesHaveTheirCanvasSizes) {
  EXPECT_EQ(Pictures::nL1()->size(), QSize(36, 50));
  EXPECT_EQ(Pictures::cpVS()->size(), QSize(36, 50));
  EXPECT_EQ(Pictures::nIN()->size(), QSize(36, 50));
  EXPECT_EQ(Pictures::Sg00()->size(), QSize(24, 70));
  EXPECT_EQ(Pictures::sg14()->size(), QSize(24, 70));
  EXPECT_EQ(Pictures::Logo()->size(), QSize(324, 40));
}

// Each picture is also drawn at twice its size for scaled screens; at a
// ratio of 1 the picture itself is drawn.
TEST_F(PictureCatalogue, EveryPictureHasATwinOfTwiceItsSize) {
  for (const QString& name : Pictures::AllNames()) {
    const QPixmap* picture = Pictures::Get(name);
    ASSERT_NE(picture, nullptr) << name.toStdString();
    const QImage file(QStringLiteral(":/pictures/%1@2x.png").arg(name));
    EXPECT_EQ(file.size(), picture->size() * 2) << name.toStdString();
    const QPixmap& twin = Pictures::ForPixelRatio(*picture, 2);
    EXPECT_NE(&twin, picture) << name.toStdString();
    EXPECT_EQ(twin.size(), picture->size() * 2) << name.toStdString();
    EXPECT_EQ(twin.devicePixelRatio(), 2.0) << name.toStdString();
    EXPECT_EQ(&Pictures::ForPixelRatio(*picture, 2), &twin) << name.toStdString();  // read once
    EXPECT_EQ(&Pictures::ForPixelRatio(*picture, 1), picture) << name.toStdString();
  }
  const QPixmap stranger(4, 4);
  EXPECT_EQ(&Pictures::ForPixelRatio(stranger, 2), &stranger);
}

// A twin that is missing, or that would not line up with the canvas, is not
// used: the picture itself is drawn, scaled.
TEST_F(PictureCatalogue, PictureWithoutAFittingTwinIsDrawnItself) {
  const struct {
    const char* twinFrom;  // resource copied as nL3@2x.png; nullptr for none
  } cases[] = {{nullptr}, {":/pictures/nL3.png"}, {":/pictures/Sg03@2x.png"}};
  for (const auto& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Pictures::SetFolder(dir.path());
    ASSERT_TRUE(QFile::copy(":/pictures/nL3.png", dir.filePath("nL3.png")));
    if (c.twinFrom) {
      ASSERT_TRUE(QFile::copy(c.twinFrom, dir.filePath("nL3@2x.png")));
    }
    const QPixmap* picture = Pictures::nL3();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(&Pictures::ForPixelRatio(*picture, 2), picture) << (c.twinFrom ? c.twinFrom : "none");
  }
}

// The twin averaged back down to one pixel per 2 x 2 block, so it can be
// laid over the picture it doubles.
QImage HalfOf(const QImage& twin) {
  const QImage big = twin.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage half(big.width() / 2, big.height() / 2, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < half.height(); ++y)
    for (int x = 0; x < half.width(); ++x) {
      int r = 0, g = 0, b = 0, a = 0;
      for (const QRgb c : {big.pixel(2 * x, 2 * y), big.pixel(2 * x + 1, 2 * y), big.pixel(2 * x, 2 * y + 1),
                           big.pixel(2 * x + 1, 2 * y + 1)}) {
        r += qRed(c), g += qGreen(c), b += qBlue(c), a += qAlpha(c);
      }
      half.setPixel(x, y, qRgba((r + 2) / 4, (g + 2) / 4, (b + 2) / 4, (a + 2) / 4));
    }
  return half;
}

int Difference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

double MeanDifference(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) sum += Difference(a.pixel(x, y), b.pixel(x, y));
  return sum / (a.width() * a.height());
}

// A twin draws the same picture, only sharper: averaged down it lies over the
// picture. Strokes may blend differently at their edges; lettering is hinted
// anew at twice the size, so a few of its pixels move.
TEST_F(PictureCatalogue, EveryTwinShowsItsPictureAtTwiceTheSize) {
  for (const QString& name : Pictures::AllNames()) {
    const QImage picture =
        QImage(QStringLiteral(":/pictures/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage twin(QStringLiteral(":/pictures/%1@2x.png").arg(name));
    ASSERT_EQ(twin.size(), picture.size() * 2) << name.toStdString();
    const QImage half = HalfOf(twin);
    const bool lettered = !(name.startsWith("Sg") || name.startsWith("sg") || name == "nMN" || name == "nST" ||
                            name == "nEM");
    int strayStroke = 0, strayLetter = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const int d = Difference(picture.pixel(x, y), half.pixel(x, y));
        strayStroke += d > 32;
        strayLetter += d > 96;
      }
    const int pixels = picture.width() * picture.height();
    if (lettered)
      EXPECT_LT(strayLetter, pixels * 3 / 100) << name.toStdString();
    else
      EXPECT_EQ(strayStroke, 0) << name.toStdString();
  }
}

// Whatever the screen's scale, a canvas shows its picture over exactly its own
// rect: at 1 the picture itself, above 1 the twin (scaled where the ratio is
// not 2), never a twin at its full pixel size spilling out of the canvas nor
// a part of the canvas left undrawn.
TEST_F(PictureCatalogue, CanvasFillsItsRectAtEveryPixelRatio) {
  for (const char* name : {"pL1", "SgP05", "Logo"}) {
    const QPixmap* picture = Pictures::Get(QString::fromLatin1(name));
    ASSERT_NE(picture, nullptr) << name;
    Canvas canvas;
    canvas.resize(picture->size());
    canvas.SetBackdrop(picture);
    // What the canvas shows over a magenta ground at one pixel per pixel.
    QImage expected(canvas.size(), QImage::Format_ARGB32);
    expected.fill(Qt::magenta);
    QPainter(&expected).drawPixmap(0, 0, *picture);
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
      QImage shown((QSizeF(canvas.size()) * ratio).toSize(), QImage::Format_ARGB32);
      shown.setDevicePixelRatio(ratio);
      shown.fill(Qt::magenta);
      canvas.render(&shown);
      shown.setDevicePixelRatio(1);
      // Brought back to one pixel per canvas pixel, it is the picture.
      const QImage back =
          shown.scaled(canvas.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32);
      if (ratio == 1.0)
        EXPECT_EQ(back, expected) << name;
      else
        EXPECT_LT(MeanDifference(expected, back), 16.0) << name << " at " << ratio;
    }
  }
}

TEST_F(PictureCatalogue, SecondCallReturnsTheSameObject) {
  EXPECT_EQ(Pictures::nL3(), Pictures::nL3());
  EXPECT_EQ(Pictures::Get("SgP05"), Pictures::SgP05());
}

TEST_F(PictureCatalogue, MissingFileIsTriedAgainUntilItAppears) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Pictures::SetFolder(dir.path());
  EXPECT_EQ(Pictures::nL3(), nullptr);
  EXPECT_EQ(Pictures::nL3(), nullptr);
  ASSERT_TRUE(QFile::copy(":/pictures/nL3.png", dir.filePath("nL3.png")));
  const QPixmap* loaded = Pictures::nL3();
  ASSERT_NE(loaded, nullptr);
  QFile::remove(dir.filePath("nL3.png"));
  EXPECT_EQ(Pictures::nL3(), loaded);  // cached, the file is not read again
}

TEST_F(PictureCatalogue, BlankJointIsSpelledWithALowerCaseS) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Pictures::SetFolder(dir.path());
  ASSERT_TRUE(QFile::copy(":/pictures/sg14.png", dir.filePath("Sg14.png")));
  EXPECT_EQ(Pictures::sg14(), nullptr);
}

}  // namespace
