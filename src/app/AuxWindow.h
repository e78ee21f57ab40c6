#pragma once
// A window of its own beside the main window (the data window, the firmware
// procedure window): one instance at most, gone once closed, never keeping
// the program alive after the main window closes. Escape closes it as its
// close button does, where no control of it takes the key first (an open
// list closes itself, a box drops the text typed into it).

#include <QPointer>
#include <QWidget>

class AuxWindow : public QWidget {
  Q_OBJECT
 public:
  bool IsClosing() const { return closing_; }

 protected:
  AuxWindow(const char* name, const QString& title);
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // A control disabled while it holds the focus passes it on, as in the main
  // window (form/WindowFocus.h).
  bool focusNextPrevChild(bool next) override;

 private:
  bool closing_ = false;
};

// The single instance of window type W. A window that is closing counts as
// gone, so the next Instance() builds a fresh one.
template <typename W>
class SingleWindow {
 public:
  static W* Instance(W* (*make)()) {
    if (Slot().isNull() || Slot()->IsClosing()) Slot() = make();
    return Slot().data();
  }
  static W* Existing() { return Slot().isNull() || Slot()->IsClosing() ? nullptr : Slot().data(); }

 private:
  static QPointer<W>& Slot() {
    static QPointer<W> window;
    return window;
  }
};
