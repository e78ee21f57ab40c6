#include "form/HeldKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <optional>

namespace {

// How long an unmarked release on a button waits for the press that would
// make it a repeat's. The window system sends the two together; Qt leaves
// the pair unmarked only where the press is a moment behind. Well below
// the time a person takes to let go and press again, so a double tap stays
// two presses.
constexpr int kRepeatWaitMs = 50;

// How far behind its release a repeat's press may be stamped. The window
// system stamps the two halves of a repeat alike, but a loaded or remote
// display can part them by a millisecond or two. Nobody lets go of a key
// and presses it again within 10 ms: a quick double tap keeps the key up
// for 30 ms or more.
constexpr quint64 kRepeatGapMs = 10;

// Whether a press stamped `press` is the repeat of a release stamped
// `release`: right behind it. Keys the program makes carry no stamp. The
// window system's stamps are 32-bit milliseconds, which wrap every 49 days.
bool RepeatStamps(quint64 release, quint64 press) {
  return release != 0 && press != 0 && static_cast<quint32>(press - release) <= kRepeatGapMs;
}

bool PressesButtons(int key) {
  return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

bool MovesFocus(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

// Where `window` hands its key events on, as Qt's widget windows choose.
QObject* ReceiverOf(QWindow* window) {
  if (QWidget* grabber = QWidget::keyboardGrabber()) return grabber;
  if (QWidget* popup = QApplication::activePopupWidget())
    return popup->focusWidget() != nullptr ? popup->focusWidget() : popup;
  return window->focusObject();
}

// The control whose keys `receiver` takes. A completer's list (the save
// dialog's file name offers the files it matches) takes the keys of the
// field it completes while it is open, hands them on to the field and names
// it as its focus proxy: a key held in the field goes on typing there
// whether the list opens or closes meanwhile.
QObject* KeysOf(QObject* receiver) {
  if (receiver == nullptr || !receiver->isWidgetType()) return receiver;
  auto* w = static_cast<QWidget*>(receiver);
  while (w->focusProxy() != nullptr) w = w->focusProxy();
  return w;
}

bool IsButton(const QObject* receiver) { return qobject_cast<const QAbstractButton*>(receiver) != nullptr; }

// The rule of HeldKeys.h. It judges each key event where the window system
// hands it to a window, before the window passes it on to a control; keys
// sent to a control by the program never pass there.
class KeyGate : public QObject {
 public:
  static KeyGate* Instance() {
    static KeyGate* gate = [] {
      auto* g = new KeyGate();
      qApp->installEventFilter(g);
      return g;
    }();
    return gate;
  }

  bool IsRepeat(const QKeyEvent* key) const {
    if (key == judged_.event && key->type() == judged_.type && key->key() == judged_.key &&
        key->timestamp() == judged_.stamp)
      return judged_.repeat;
    return key->isAutoRepeat();
  }

  void Settle() {
    wait_.stop();
    if (!held_) return;
    const HeldRelease held = *held_;
    held_.reset();
    if (held.to == nullptr) return;
    QKeyEvent release(QEvent::KeyRelease, held.key, held.modifiers, held.scanCode, held.virtualKey,
                      held.nativeModifiers, held.text);
    release.setTimestamp(held.stamp);
    QCoreApplication::sendEvent(held.to, &release);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
        ForgetKeys();
        return false;
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (!watched->isWindowType() || !event->spontaneous()) return false;
        return Judge(static_cast<QWindow*>(watched), static_cast<QKeyEvent*>(event));
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        // A click is no repeat's press either, and the release came first:
        // it reaches its button here, where the window system hands the
        // click to a window, before the window gives the focus to the
        // control clicked and so lets the button up unpressed.
        if (!held_ || !watched->isWindowType() || !event->spontaneous()) return false;
        return SettleBefore(event);
      default:
        return false;
    }
  }

 private:
  KeyGate() {
    wait_.setSingleShot(true);
    wait_.setInterval(kRepeatWaitMs);
    connect(&wait_, &QTimer::timeout, this, [this] { Settle(); });
  }

  // Keys held across a change of the active window went down where the
  // user no longer is: another program, or the window before.
  void ForgetKeys() {
    downIn_.clear();
    // The release waiting on a button belongs to the window left: the
    // focus the button lost let it up unpressed.
    held_.reset();
    wait_.stop();
    ++era_;
  }

  // True: the key is kept from the window's controls.
  bool Judge(QWindow* window, QKeyEvent* key) {
    const bool press = key->type() == QEvent::KeyPress;
    const quint64 stamp = key->timestamp();
    if (held_) {
      if (press && key->key() == held_->key && RepeatStamps(held_->stamp, stamp)) {
        // The release held back was a repeat's: the button never sees it.
        held_.reset();
        wait_.stop();
      } else if (SettleBefore(key)) {
        return true;
      }
    }

    bool repeat = key->isAutoRepeat();
    if (!press) {
      upKey_ = key->key();
      upStamp_ = stamp;
    } else if (!repeat) {
      repeat = key->key() == upKey_ && RepeatStamps(upStamp_, stamp);
    }
    judged_ = {key, key->type(), key->key(), stamp, repeat};

    QObject* receiver = ReceiverOf(window);
    if (press && !repeat) {
      downIn_.insert(key->key(), KeysOf(receiver));
      return false;
    }
    const auto down = downIn_.constFind(key->key());
    if (down == downIn_.constEnd()) return Keep(key);
    const bool buttonKey = PressesButtons(key->key()) && IsButton(receiver);
    if (repeat) {
      if (MovesFocus(key->key())) return false;
      if (down.value() != KeysOf(receiver) || buttonKey) return Keep(key);
      return false;
    }
    // A release that Qt left unmarked: the key coming up, or a repeat's
    // release with its press a moment behind. A button clicks as the key
    // comes up, so it waits to know which.
    if (buttonKey && stamp != 0) {
      held_ = HeldRelease{receiver,
                          key->key(),
                          key->modifiers(),
                          key->nativeScanCode(),
                          key->nativeVirtualKey(),
                          key->nativeModifiers(),
                          key->text(),
                          stamp};
      wait_.start();
      return Keep(key);
    }
    return false;
  }

  // Delivers the release held back before `event`, a key or a click that
  // tells it from a repeat's. True where `event` is then kept: what the
  // release pressed changed the active window (a question opened and was
  // answered), and `event` was meant for a window that is gone, where Qt
  // would have let it reach nothing while the question stood.
  bool SettleBefore(QEvent* event) {
    const int era = era_;
    Settle();
    if (era == era_) return false;
    event->accept();
    return true;
  }

  static bool Keep(QKeyEvent* key) {
    key->accept();
    return true;
  }

  struct HeldRelease {
    QPointer<QObject> to;
    int key;
    Qt::KeyboardModifiers modifiers;
    quint32 scanCode;
    quint32 virtualKey;
    quint32 nativeModifiers;
    QString text;
    quint64 stamp;
  };

  struct Judged {
    const QKeyEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 stamp = 0;
    bool repeat = false;
  };

  // Each key the user pressed in the active window, with the control it
  // went down in (KeysOf); a key not here went down elsewhere.
  QHash<int, QPointer<QObject>> downIn_;
  int upKey_ = 0;
  quint64 upStamp_ = 0;
  Judged judged_;
  std::optional<HeldRelease> held_;
  QTimer wait_;
  int era_ = 0;
};

}  // namespace

void WatchHeldKeys() { KeyGate::Instance(); }

bool IsKeyRepeat(const QKeyEvent* key) { return KeyGate::Instance()->IsRepeat(key); }

void SettleHeldKeys() { KeyGate::Instance()->Settle(); }
