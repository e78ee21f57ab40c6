/*
 * Builds the captions, frames, buttons and combo boxes of a form and darkens its window. Each Make
 * function creates its control under the given parent, which then owns it, sets its look or
 * behaviour, and ends in Placed for the object name and geometry. No signals are connected here;
 * that is left to the caller.
 */
#include "app/FormControls.h"

#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "app/Shapes.h"

namespace {
template <typename W>
W* Placed(W* w, const char* name, const QRect& geometry) {
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(geometry);
  return w;
}
}  // namespace

void PaintDarkBackground(QWidget* window) {
  // A child widget paints its palette's Window colour only with this on.
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, QColor(0x1F, 0x1F, 0x1F));
  window->setPalette(pal);
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  // Callers choose the horizontal side only: AlignRight becomes right and vertically centred.
  l->setAlignment(align | Qt::AlignVCenter);
  l->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent;"));
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  l->setWordWrap(false);
  return Placed(l, name, geometry);
}

RoundRectangle* MakeFrame(QWidget* parent, const char* name, const QRect& geometry) {
  auto* r = new RoundRectangle(parent);
  r->SetFillColor(QColor(0x1F, 0x1F, 0x1F));
  r->SetBorderColor(QColor(0xFF, 0xFF, 0xFF));
  r->SetBorderWidth(1);
  r->SetCorner(16, 16);
  return Placed(r, name, geometry);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* b = new QPushButton(text, parent);
  b->setDefault(true);
  return Placed(b, name, geometry);
}

QComboBox* MakeListCombo(QWidget* parent, const char* name, const QRect& geometry) {
  auto* cb = new QComboBox(parent);
  cb->setEditable(true);
  cb->setInsertPolicy(QComboBox::NoInsert);
  // Must follow setEditable(true), which creates the line edit and its default completer.
  cb->setCompleter(nullptr);
  cb->setFocusPolicy(Qt::StrongFocus);
  return Placed(cb, name, geometry);
}

QComboBox* MakePopupMenu(QWidget* parent, const char* name, const QRect& geometry) {
  return Placed(new QComboBox(parent), name, geometry);
}
