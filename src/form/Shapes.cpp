/*
 * Paints the simple surfaces of a form and reports mouse input on canvases and ovals as signals.
 * Setters only store a value and call update(), so the drawing happens later in paintEvent, from
 * whatever the fields hold by then, and several setters in a row normally share one repaint.
 */
#include "form/Shapes.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "form/Pictures.h"

Canvas::Canvas(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TranslucentBackground); }

// Only the pointer is kept, and painting reads through it, so the pixmap must stay alive for as
// long as it is set here.
void Canvas::SetBackdrop(const QPixmap* picture) {
  backdrop_ = picture;
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  if (backdrop_ == nullptr || backdrop_->isNull()) return;
  QPainter p(this);
  // On a scaled screen the picture's twin at twice the size is drawn pixel
  // for pixel; at any other ratio the picture is scaled smoothly. The ratio
  // is the painter's, which also holds when the canvas is rendered into an
  // image rather than onto its screen.
  const QPixmap& picture = Pictures::ForPixelRatio(*backdrop_, p.deviceTransform().m11());
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawPixmap(0, 0, picture);
}

void Canvas::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

// Takes the place of a second MouseDown: a double click gives MouseDown for its first press, then
// DoubleClick.
void Canvas::mouseDoubleClickEvent(QMouseEvent* event) {
  emit DoubleClick(event->position().toPoint().x(), event->position().toPoint().y());
}

Oval::Oval(QWidget* parent) : QWidget(parent) {}

void Oval::SetFillColor(const QColor& c) {
  fill_ = c;
  update();
}
void Oval::SetBorderColor(const QColor& c) {
  border_ = c;
  update();
}
void Oval::SetBorderWidth(int w) {
  borderWidth_ = w;
  update();
}

void Oval::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fill_);
  // A pen of width 0 would still draw a one-pixel line in Qt, so no border needs NoPen.
  if (borderWidth_ > 0)
    p.setPen(QPen(border_, borderWidth_));
  else
    p.setPen(Qt::NoPen);
  // The pen is centred on the outline, so half of it would be clipped at the widget's edge. A
  // width of 3 moves each side in by 1.5.
  const qreal half = borderWidth_ / 2.0;
  p.drawEllipse(QRectF(rect()).adjusted(half, half, -half, -half));
}

// A double click emits this twice, as QWidget's default double-click handler calls
// mousePressEvent.
void Oval::mousePressEvent(QMouseEvent* event) {
  emit MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}

void Oval::enterEvent(QEnterEvent*) { emit MouseEnter(); }

RoundRectangle::RoundRectangle(QWidget* parent) : QWidget(parent) {}

void RoundRectangle::SetFillColor(const QColor& c) {
  fill_ = c;
  update();
}
void RoundRectangle::SetBorderColor(const QColor& c) {
  border_ = c;
  update();
}
void RoundRectangle::SetBorderWidth(int w) {
  borderWidth_ = w;
  update();
}
void RoundRectangle::SetCorner(int w, int h) {
  cornerW_ = w;
  cornerH_ = h;
  update();
}

void RoundRectangle::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(fill_);
  if (borderWidth_ > 0)
    p.setPen(QPen(border_, borderWidth_));
  else
    p.setPen(Qt::NoPen);
  const qreal half = borderWidth_ / 2.0;
  // The corner fields hold full ellipse diameters while Qt takes radii: 5 gives 2.5.
  p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), cornerW_ / 2.0, cornerH_ / 2.0);
}
