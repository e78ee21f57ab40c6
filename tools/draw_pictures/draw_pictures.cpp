// Draws the program's pictures into pictures/. Run it again after changing a
// look; the PNGs it writes are committed with the sources. Each picture is
// drawn twice: NAME.png at its canvas size and NAME@2x.png at twice that, the
// same geometry scaled, for screens that Qt scales up.
//   cmake --build build --target draw_pictures && ./build/draw_pictures pictures

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace {

const QColor kBack(0x1F, 0x1F, 0x1F);

// A picture of w x h canvas pixels, drawn `scale` image pixels to each.
QImage Blank(int w, int h, int scale) {
  QImage img(w * scale, h * scale, QImage::Format_ARGB32);
  img.fill(kBack);
  return img;
}

// Lets the drawing below speak in canvas pixels at any scale; at scale 1 the
// painter is left exactly as it was, so the 1x pictures do not change.
void Scale(QPainter& p, int scale) {
  if (scale != 1) p.scale(scale, scale);
}

void Save(const QImage& img, const QString& folder, const QString& name, int scale) {
  const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
  img.save(folder + "/" + name + suffix + ".png", "PNG");
}

const QColor kLine(0xC0, 0xC0, 0xC0);
const QColor kSelected(0x00, 0x80, 0xFF);

// The signal line of a row runs at the middle of its loop cells: y 25 of a
// 36 x 50 loop cell, which is y 35 of the 24 x 70 joint cell beside it (the
// joint reaches 10 pixels above and below the loop cell). The joint of the
// upper row ends where the joint of the lower row begins, so a vertical
// stroke at x 12 that runs to a joint's edge meets the one of the row above
// or below.
constexpr double kLoopMid = 25;
constexpr double kJointMid = 35;
constexpr double kJointX = 12;
// A stereo signal is a wide band with a dark line down its middle, so that it
// reads as two lines and its corners close by themselves.
constexpr double kStereoWidth = 6;

// A stretch of signal: one line for mono, a split band for stereo. `a` is
// where the stretch starts at a cell's edge, `b` the point where it meets the
// others; the band reaches past `b` so that a corner is filled.
void Signal(QPainter& p, QPointF a, QPointF b, bool stereo, const QColor& colour) {
  const QLineF line(a, b);
  QLineF longer = line;
  longer.setLength(line.length() + (stereo ? kStereoWidth / 2 : 1));
  if (!stereo) {
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(longer);
    return;
  }
  p.setPen(QPen(colour, kStereoWidth, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(longer);
}

// The dark middle of a stereo stretch, drawn after every band of a cell.
void StereoMiddle(QPainter& p, QPointF a, QPointF b) {
  p.setPen(QPen(kBack, 1.5, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(a, b);
}

// A loop cell: 36 x 50, the element's name on a coloured plate in front of
// the signal line. The look says whether the cell is selected and whether it
// carries the carry-over mark.
// Which side of a loop cell the signal line reaches: the input only leaves to
// the right, the outputs are only entered from the left.
enum class Through { Both, RightOnly, LeftOnly };

QImage LoopCell(int scale, const QString& label, bool selected, bool carry, const QColor& plate,
               Through through = Through::Both) {
  QImage img = Blank(36, 50, scale);
  QPainter p(&img);
  Scale(p, scale);
  p.setRenderHint(QPainter::Antialiasing);
  const double from = through == Through::RightOnly ? 18 : 0;
  const double to = through == Through::LeftOnly ? 18 : 36;
  p.setPen(QPen(kLine, 2, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(from, kLoopMid), QPointF(to, kLoopMid));
  QRectF box(3, 8, 30, 34);
  p.setBrush(selected ? kSelected : plate);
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

// What a joint shows, stroke by stroke: the signal coming in from the left,
// going on to the right, reaching up to the row above and down to the row
// below; each stroke mono or stereo.
enum Stroke { None, Mono, Stereo };
struct JointLook {
  Stroke left, right, up, down;
};

// Joint pictures by number. The main row (lower) uses 0-3, 6, 8, 12, 13; the
// parallel row (upper) uses 4, 5, 7, 9-13, 15, 16. 14 is the blank joint,
// drawn on its own as sg14.
constexpr int kJointCount = 17;
constexpr int kBlankJoint = 14;
const JointLook kJoints[kJointCount] = {
    {Mono, Mono, Mono, None},        // 0: the main row branches up or the upper row joins it
    {Stereo, Mono, Mono, None},      // 1: the same behind a stereo stretch
    {Stereo, Stereo, Mono, None},    // 2: a mix that keeps the main row stereo
    {Stereo, Stereo, Stereo, None},  // 3: the same with a stereo branch up
    {None, Mono, None, Mono},        // 4: the upper row starts, fed from below
    {None, Stereo, None, Stereo},    // 5: the same, stereo
    {Mono, Stereo, Mono, None},      // 6: a split ends into a stereo input
    {Mono, Mono, None, Mono},        // 7: the upper row ends going down and starts again at once
    {Stereo, Stereo, Mono, None},    // 8: a mix ends into VS, stereo
    {Mono, None, None, Mono},        // 9: the upper row ends, going down
    {Mono, None, None, Mono},        // 10: the same into a stereo VS
    {Stereo, None, None, Stereo},    // 11: the same, stereo
    {Mono, Mono, None, None},        // 12: plain joint
    {Stereo, Stereo, None, None},    // 13: plain stereo joint
    {None, None, None, None},        // 14: blank
    {Stereo, Mono, None, Stereo},    // 15: as 7, a stereo row ending and a mono one starting
    {Mono, Stereo, None, Stereo},    // 16: as 7, a mono row ending and a stereo one starting
};

QImage Joint(int scale, int number, bool selected) {
  QImage img = Blank(24, 70, scale);
  QPainter p(&img);
  Scale(p, scale);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor colour = selected ? kSelected : kLine;
  const JointLook& look = kJoints[number];
  const QPointF mid(kJointX, kJointMid);
  struct Piece {
    Stroke stroke;
    QPointF edge;
  };
  const Piece pieces[] = {{look.left, QPointF(0, kJointMid)},
                          {look.right, QPointF(24, kJointMid)},
                          {look.up, QPointF(kJointX, 0)},
                          {look.down, QPointF(kJointX, 70)}};
  for (const Piece& piece : pieces)
    if (piece.stroke == Stereo) Signal(p, piece.edge, mid, true, colour);
  for (const Piece& piece : pieces)
    if (piece.stroke == Stereo) StereoMiddle(p, piece.edge, mid);
  // Mono strokes last: where one meets a stereo band it joins the band whole.
  for (const Piece& piece : pieces)
    if (piece.stroke == Mono) Signal(p, piece.edge, mid, false, colour);
  if (selected) {
    p.setPen(QPen(kSelected, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 23, 69));
  }
  return img;
}

QImage LogoPicture(int scale) {
  QImage img(324 * scale, 40 * scale, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  Scale(p, scale);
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

void DrawAll(const QString& folder, int scale) {
  const QStringList stems = {"L1", "L2", "L3", "L4", "L5", "L6", "L7", "VL", "OL", "OR", "BM", "VA", "VB", "VS"};
  for (int i = 0; i < stems.size(); ++i) {
    // Loops, volume and outputs get plates of their own colour family.
    const QColor plate = i < 7 ? QColor(0x3A, 0x3A, 0x3A) : i < 11 ? QColor(0x2E, 0x4A, 0x2E) : QColor(0x4A, 0x3A, 0x2E);
    const Through through = stems[i] == "OL" || stems[i] == "OR" ? Through::LeftOnly : Through::Both;
    Save(LoopCell(scale, stems[i], false, false, plate, through), folder, "n" + stems[i], scale);
    Save(LoopCell(scale, stems[i], true, false, plate, through), folder, "p" + stems[i], scale);
    Save(LoopCell(scale, stems[i], false, true, plate, through), folder, "c" + stems[i], scale);
    Save(LoopCell(scale, stems[i], true, true, plate, through), folder, "cp" + stems[i], scale);
  }
  Save(LoopCell(scale, "IN", false, false, QColor(0x50, 0x50, 0x50), Through::RightOnly), folder, "nIN", scale);
  // Placeholders hold a region's place: the signal passes them, mono or stereo.
  {
    QImage mono = Blank(36, 50, scale);
    QPainter p(&mono);
    Scale(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    Signal(p, QPointF(0, kLoopMid), QPointF(36, kLoopMid), false, kLine);
    p.end();
    Save(mono, folder, "nMN", scale);
    QImage stereo = Blank(36, 50, scale);
    QPainter q(&stereo);
    Scale(q, scale);
    q.setRenderHint(QPainter::Antialiasing);
    Signal(q, QPointF(0, kLoopMid), QPointF(36, kLoopMid), true, kLine);
    StereoMiddle(q, QPointF(0, kLoopMid), QPointF(36, kLoopMid));
    q.end();
    Save(stereo, folder, "nST", scale);
  }
  {
    QImage empty = Blank(36, 50, scale);
    QPainter p(&empty);
    Scale(p, scale);
    // Flat ends keep each dot one pixel long at any scale; the square ends of
    // a wider pen would stretch the dots at twice the size into dashes.
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1, Qt::DotLine, Qt::FlatCap));
    p.drawRect(QRectF(3.5, 8.5, 29, 33));
    p.end();
    Save(empty, folder, "nEM", scale);
  }
  for (int n = 0; n < kJointCount; ++n) {
    if (n == kBlankJoint) continue;
    const QString num = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    Save(Joint(scale, n, false), folder, "Sg" + num, scale);
    Save(Joint(scale, n, true), folder, "SgP" + num, scale);
  }
  Save(Blank(24, 70, scale), folder, "sg14", scale);
  Save(LogoPicture(scale), folder, "Logo", scale);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("pictures");
  DrawAll(folder, 1);
  DrawAll(folder, 2);
  return 0;
}
