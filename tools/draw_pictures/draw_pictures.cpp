// Draws the program's pictures into pictures/. Run it again after changing a
// look; the PNGs it writes are committed with the sources.
//   cmake --build build --target draw_pictures && ./build/tools/draw_pictures/draw_pictures pictures

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace {

const QColor kBack(0x1F, 0x1F, 0x1F);

QImage Blank(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(kBack);
  return img;
}

void Save(const QImage& img, const QString& folder, const QString& name) {
  img.save(folder + "/" + name + ".png", "PNG");
}

// A loop cell: 36 x 50, the element's name on a coloured plate. The look says
// whether the cell is selected and whether it carries the carry-over mark.
QImage LoopCell(const QString& label, bool selected, bool carry, const QColor& plate) {
  QImage img = Blank(36, 50);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 2));
  p.drawLine(0, 25, 36, 25);  // the signal passes through the cell
  QRectF box(3, 8, 30, 34);
  p.setBrush(selected ? QColor(0x00, 0x80, 0xFF) : plate);
  p.setPen(QPen(carry ? QColor(0xFF, 0x80, 0x00) : QColor(0xFF, 0xFF, 0xFF), carry ? 3 : 1));
  p.drawRoundedRect(box, 4, 4);
  QFont f("Liberation Sans");
  f.setPixelSize(12);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(box, Qt::AlignCenter, label);
  return img;
}

// A joint cell: 24 x 70 between two loop cells. The main line runs at y 25;
// the upper row's line lies at y 25 of the cell above, reached at the top.
QImage Joint(int number, bool selected) {
  QImage img = Blank(24, 70);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor line = selected ? QColor(0x00, 0x80, 0xFF) : QColor(0xC0, 0xC0, 0xC0);
  p.setPen(QPen(line, 2));
  const int y = 25;
  // Each number is a combination of the three strokes a joint can show:
  // through, branch up (split) and join from above (mix).
  const bool through = number != 13;
  const bool up = (number % 4) == 1 || (number % 4) == 3;
  const bool down = (number % 4) >= 2;
  const bool dashed = number >= 8;
  if (dashed) p.setPen(QPen(line, 2, Qt::DashLine));
  if (through) p.drawLine(0, y, 24, y);
  if (up) p.drawLine(4, y, 12, 0);
  if (down) p.drawLine(12, 0, 20, y);
  if (number >= 4 && number < 8) p.drawEllipse(QPointF(12, y), 3, 3);
  if (number == 13) p.drawLine(12, 0, 12, y);
  if (selected) {
    p.setPen(QPen(QColor(0x00, 0x80, 0xFF), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 23, 69));
  }
  return img;
}

QImage LogoPicture() {
  QImage img(324, 40, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QFont f("Liberation Sans");
  f.setPixelSize(30);
  f.setBold(true);
  f.setItalic(true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, 6);
  p.setFont(f);
  p.setPen(QColor(0xFF, 0x80, 0x00));
  p.drawText(QRect(0, 0, 220, 40), Qt::AlignVCenter | Qt::AlignLeft, "TAVRIN");
  QFont s("Liberation Sans");
  s.setPixelSize(13);
  p.setFont(s);
  p.setPen(Qt::white);
  p.drawText(QRect(190, 0, 134, 40), Qt::AlignVCenter | Qt::AlignRight, "LOOP SWITCHER");
  return img;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pictures");
  const QStringList stems = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "VL", "OL", "OR", "BM", "VA", "VB", "VS"};
  for (int i = 0; i < stems.size(); ++i) {
    // Loops, volume and outputs get plates of their own colour family.
    const QColor plate = i < 7 ? QColor(0x3A, 0x3A, 0x3A) : i < 11 ? QColor(0x2E, 0x4A, 0x2E) : QColor(0x4A, 0x3A, 0x2E);
    Save(LoopCell(stems[i], false, false, plate), folder, "n" + stems[i]);
    Save(LoopCell(stems[i], true, false, plate), folder, "p" + stems[i]);
    Save(LoopCell(stems[i], false, true, plate), folder, "c" + stems[i]);
    Save(LoopCell(stems[i], true, true, plate), folder, "cp" + stems[i]);
  }
  Save(LoopCell("IN", false, false, QColor(0x50, 0x50, 0x50)), folder, "nIN");
  Save(LoopCell("M", false, false, QColor(0x26, 0x26, 0x26)), folder, "nMN");
  Save(LoopCell("S", false, false, QColor(0x26, 0x26, 0x26)), folder, "nST");
  {
    QImage empty = Blank(36, 50);
    QPainter p(&empty);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine));
    p.drawRect(QRectF(3.5, 8.5, 29, 33));
    p.end();
    Save(empty, folder, "nEM");
  }
  for (int n = 0; n < 14; ++n) {
    const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    Save(Joint(n, false), folder, "Sg" + num);
    Save(Joint(n, true), folder, "SgP" + num);
  }
  Save(Blank(24, 70), folder, "sg14");
  Save(LogoPicture(), folder, "Logo");
  return 0;
}
