#include "form/FormControls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QWheelEvent>

#include "form/HeldKeys.h"
#include "form/ListRowPainter.h"
#include "form/ScreenFit.h"
#include "form/Shapes.h"

namespace {
template <typename W>
W* Placed(W* w, const char* name, const QRect& geometry) {
  // Every control the user can reach is made here.
  WatchHeldKeys();
  w->setObjectName(QString::fromLatin1(name));
  w->setGeometry(geometry);
  return w;
}

// Colours go through palettes: a style sheet per control makes every
// control polish itself through the style sheet engine, which is slow with
// the hundreds of controls of the pages.
void SetInk(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Active, role, colour);
  pal.setColor(QPalette::Inactive, role, colour);
  w->setPalette(pal);
}

// Whether `wheel` over `control` is meant for the form it lies on: any wheel
// where the form scrolls up and down, and where it scrolls only sideways the
// sideways wheel, which the view takes as its scroll views do (the larger
// of the two turns decides).
bool WheelIsTheForms(const QWidget* control, const QWheelEvent* wheel) {
  const Qt::Orientations ways = ItsFormScrolls(control);
  if (ways & Qt::Vertical) return true;
  const QPoint turn = wheel->angleDelta();
  return (ways & Qt::Horizontal) && qAbs(turn.x()) > qAbs(turn.y());
}

// One filter for every guarded control of the program. Qt hands a wheel over
// an unfocused combo box to the box, which moves its row and emits activated
// as if the user had chosen, and over an unfocused slider to the slider,
// which moves its value; on a data page that rewrites a record, on the
// Connect page it changes the MIDI SPEED. On a page that scrolls, a wheel
// over the control the user has just set is meant for the page as much as
// over any other, and the control keeps only the arrow keys.
class WheelGuard : public QObject {
 public:
  static WheelGuard* Instance() {
    static WheelGuard guard;
    return &guard;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return false;
    auto* control = static_cast<QWidget*>(watched);
    if (control->hasFocus() && !WheelIsTheForms(control, static_cast<QWheelEvent*>(event))) return false;
    // Ignored and filtered: the wheel travels on to the parent.
    event->ignore();
    return true;
  }
};

// Return and Enter that reach the window itself: no control on their way
// took them. As a dialog does, only without modifiers (Enter from the keypad
// carries one of its own).
class DefaultOnReturn : public QObject {
 public:
  explicit DefaultOnReturn(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = key->modifiers() == Qt::NoModifier ||
                       (key->modifiers() == Qt::KeypadModifier && key->key() == Qt::Key_Enter);
    if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
    // A held key presses once.
    if (IsKeyRepeat(key)) return true;
    // A window may carry the mark on several buttons, of which it enables
    // one at a time; a disabled one is never pressed.
    for (QPushButton* button : window_->findChildren<QPushButton*>()) {
      if (button->isDefault() && button->isEnabled() && button->isVisible()) {
        button->click();
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

// Return and Enter on a focused push button press it as space does: the
// button goes down with the key and clicks as the key comes up, once however
// long the key is held. Qt's own button clicks at once on Return where it
// carries the default mark, and again with each press a held key repeats;
// a box the click opens would then take the repeats and the key's release.
// The key goes on to the button as a space, so that all that space does
// holds for it too: Escape or a lost focus lets the button up unpressed, and
// a key released over a button it never pressed (one given the focus as a
// box closed) presses nothing.
class ReturnAsSpace : public QObject {
 public:
  static ReturnAsSpace* Instance() {
    static ReturnAsSpace filter;
    return &filter;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    QKeyEvent space(key->type(), Qt::Key_Space, key->modifiers() & ~Qt::KeypadModifier, QStringLiteral(" "),
                    key->isAutoRepeat());
    QCoreApplication::sendEvent(watched, &space);
    // Taken here: nothing else (a window's default button) acts on it.
    key->accept();
    return true;
  }
};

// The ring lies over the control as a child of its own, above everything the
// control holds (a list's viewport, a combo box's line edit), so that it
// looks the same whatever the style draws underneath.
const QString kRingName = QStringLiteral("FocusRing");

// The property that makes a control show the focus also where no key moved
// it there (MarkFocus).
const char* const kAnyFocusShown = "focusShownAlways";

// The outline that Fusion, the program's style, draws around a focused box,
// clicked or not: the highlight, darker, and no lighter than 160.
QColor BoxFocusOutline(const QPalette& palette) {
  QColor outline = palette.color(QPalette::Highlight).darker(125);
  if (outline.value() > 160) outline.setHsl(outline.hue(), outline.saturation(), 160);
  return outline;
}

class FocusRing : public QWidget {
 public:
  FocusRing(QWidget* control, int inset) : QWidget(control), inset_(inset) {
    setObjectName(kRingName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
  }

  // The ring of the keyboard focus, or the outline of a box focused by a
  // click.
  void SetKeyboardLook(bool keyboard) {
    if (keyboard == keyboard_) return;
    keyboard_ = keyboard;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    if (!keyboard_) {
      p.setPen(BoxFocusOutline(palette()));
      p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
      return;
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kFocusInk, 2));
    const qreal in = inset_ + 1;
    p.drawRoundedRect(QRectF(rect()).adjusted(in, in, -in, -in), 3, 3);
  }

 private:
  int inset_;
  bool keyboard_ = true;
};

// One filter for every control that shows the focus; each control's ring is
// made when it first gets the focus.
class FocusMarker : public QObject {
 public:
  static FocusMarker* Instance() {
    static FocusMarker marker;
    return &marker;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::Resize) return false;
    auto* control = static_cast<QWidget*>(watched);
    // By name: without a meta-object of its own the ring would pass for any
    // child widget in a typed search.
    auto* ring = static_cast<FocusRing*>(control->findChild<QWidget*>(kRingName, Qt::FindDirectChildrenOnly));
    if (type == QEvent::FocusIn) {
      const bool keyboard = control->window()->testAttribute(Qt::WA_KeyboardFocusChange);
      if (!keyboard && !control->property(kAnyFocusShown).toBool()) return false;
      if (ring == nullptr) ring = new FocusRing(control, control->property("focusInset").toInt());
      ring->SetKeyboardLook(keyboard);
      ring->setGeometry(control->rect());
      ring->raise();
      ring->show();
    } else if (ring != nullptr) {
      if (type == QEvent::FocusOut)
        ring->hide();
      else
        ring->setGeometry(control->rect());
    }
    return false;
  }
};
}  // namespace

void MarkFocus(QWidget* control, int inset, bool anyFocus) {
  control->setProperty("focusInset", inset);
  control->setProperty(kAnyFocusShown, anyFocus);
  control->installEventFilter(FocusMarker::Instance());
}

void GuardWheel(QWidget* control) {
  // Qt's combo boxes take the focus on a wheel by default; the wheel must
  // find the control as it was.
  if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
  control->installEventFilter(WheelGuard::Instance());
}

void PressDefaultOnReturn(QWidget* window) { new DefaultOnReturn(window); }

void PaintDarkBackground(QWidget* window) {
  window->setAutoFillBackground(true);
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, kFormBack);
  window->setPalette(pal);
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                    Qt::Alignment align) {
  auto* l = new QLabel(text, parent);
  if (!(align & Qt::AlignVertical_Mask)) align |= Qt::AlignVCenter;
  l->setAlignment(align);
  l->setAutoFillBackground(false);
  SetInk(l, QPalette::WindowText, kFormInk);
  l->setTextInteractionFlags(Qt::NoTextInteraction);
  l->setWordWrap(false);
  return Placed(l, name, geometry);
}

void SetCaptionColour(QLabel* caption, const QColor& colour) { SetInk(caption, QPalette::WindowText, colour); }

RoundRectangle* MakeFrame(QWidget* parent, const char* name, const QRect& geometry, int corner) {
  auto* r = new RoundRectangle(parent);
  r->SetFillColor(kFormBack);
  r->SetBorderColor(kFormInk);
  r->SetBorderWidth(1);
  r->SetCorner(corner, corner);
  return Placed(r, name, geometry);
}

RoundRectangle* MakeTabMark(QWidget* parent, const char* name, const QRect& geometry) {
  auto* r = new RoundRectangle(parent);
  r->SetFillColor(QColor(0x00, 0x80, 0xFF));
  r->SetBorderColor(QColor(0x00, 0x00, 0x00));
  r->SetBorderWidth(1);
  r->SetCorner(0, 0);
  return Placed(r, name, geometry);
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry,
                        bool isDefault) {
  auto* b = new QPushButton(text, parent);
  b->setDefault(isDefault);
  b->installEventFilter(ReturnAsSpace::Instance());
  MarkFocus(b, 2);
  return Placed(b, name, geometry);
}

QComboBox* MakeListCombo(QWidget* parent, const char* name, const QRect& geometry) {
  auto* cb = new QComboBox(parent);
  // setEditable(true) would build a default completer for every box (through
  // string-based connects: most of the program's start-up time with the
  // pages' hundred boxes) only for it to be removed below. A line edit that
  // already has a completer keeps the box from building one; the box is the
  // same editable box otherwise.
  auto* edit = new QLineEdit(cb);
  edit->setPalette(cb->palette());
  edit->setCompleter(new QCompleter(edit));
  cb->setLineEdit(edit);
  cb->setInsertPolicy(QComboBox::NoInsert);
  cb->setCompleter(nullptr);
  cb->setFocusPolicy(Qt::StrongFocus);
  GuardWheel(cb);
  MarkFocus(cb);
  return Placed(cb, name, geometry);
}

QComboBox* MakePopupMenu(QWidget* parent, const char* name, const QRect& geometry) {
  auto* cb = new QComboBox(parent);
  cb->setFocusPolicy(Qt::StrongFocus);
  GuardWheel(cb);
  MarkFocus(cb);
  return Placed(cb, name, geometry);
}

QLineEdit* MakeTextField(QWidget* parent, const char* name, const QRect& geometry, int maxLength) {
  auto* f = new QLineEdit(parent);
  f->setAlignment(Qt::AlignCenter);
  f->setFrame(true);
  QPalette pal = f->palette();
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    pal.setColor(group, QPalette::Text, QColor(0x00, 0x00, 0x00));
    pal.setColor(group, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
  }
  f->setPalette(pal);
  if (maxLength > 0) f->setMaxLength(maxLength);
  return Placed(f, name, geometry);
}

QListWidget* MakeListBox(QWidget* parent, const char* name, const QRect& geometry) {
  auto* l = new QListWidget(parent);
  l->setSelectionMode(QAbstractItemView::SingleSelection);
  l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  l->setDragDropMode(QAbstractItemView::NoDragDrop);
  l->setEditTriggers(QAbstractItemView::NoEditTriggers);
  l->setUniformItemSizes(true);
  l->setFocusPolicy(Qt::StrongFocus);
  PaintRowsDark(l);
  MarkFocus(l);
  return Placed(l, name, geometry);
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const QRect& geometry) {
  auto* c = new QCheckBox(parent);
  c->setChecked(false);
  MarkFocus(c);
  return Placed(c, name, geometry);
}

QSlider* MakeSlider(QWidget* parent, const char* name, const QRect& geometry) {
  auto* s = new QSlider(Qt::Horizontal, parent);
  s->setRange(0, 100);
  s->setValue(0);
  s->setSingleStep(1);
  s->setPageStep(20);
  s->setTickPosition(QSlider::NoTicks);
  s->setTracking(false);
  GuardWheel(s);
  // The wheel steps a slider once it has the focus, however it got it; the
  // style shows a slider's focus only after keys, where a box shows it
  // after a click too.
  MarkFocus(s, 0, true);
  return Placed(s, name, geometry);
}

Canvas* MakeCanvas(QWidget* parent, const char* name, const QRect& geometry) {
  auto* c = new Canvas(parent);
  c->setFocusPolicy(Qt::NoFocus);
  return Placed(c, name, geometry);
}

Oval* MakeOval(QWidget* parent, const char* name, const QRect& geometry) {
  auto* o = new Oval(parent);
  o->SetFillColor(kFormBack);
  o->SetBorderColor(kFormInk);
  o->SetBorderWidth(1);
  return Placed(o, name, geometry);
}
