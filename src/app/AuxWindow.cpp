#include "app/AuxWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "form/FormControls.h"
#include "form/WindowFocus.h"

AuxWindow::AuxWindow(const char* name, const QString& title) : QWidget(nullptr) {
  setObjectName(QString::fromLatin1(name));
  setAttribute(Qt::WA_DeleteOnClose);
  // Closing the main window ends the program even while this one is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setWindowTitle(title);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  PaintDarkBackground(this);
  KeepFocusPastControlsTakenAway(this);
}

void AuxWindow::closeEvent(QCloseEvent* event) {
  closing_ = true;
  QWidget::closeEvent(event);
}

void AuxWindow::keyPressEvent(QKeyEvent* event) {
  // Only a key that no control took reaches the window; closing goes the
  // close button's way, through closeEvent.
  if (event->matches(QKeySequence::Cancel)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool AuxWindow::focusNextPrevChild(bool next) {
  return FocusPastControlTakenAway(this) || QWidget::focusNextPrevChild(next);
}
