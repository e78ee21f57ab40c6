#pragma once
// Where the keyboard focus lies and the keys that move it, as widget tests
// press and read them.

#include <QApplication>
#include <QWidget>

#include "form/WindowFocus.h"
#include "support/PageGestures.h"

// A key that presses a focused button, named for a test's trace.
struct ButtonKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
inline const ButtonKey kSpace{"space", Qt::Key_Space, Qt::NoModifier};
inline const ButtonKey kReturn{"Return", Qt::Key_Return, Qt::NoModifier};
inline const ButtonKey kEnter{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier};

// Whether the focus lies on `control` (or, for a combo box, its line edit).
inline bool Holds(QWidget* control) {
  QWidget* focus = QApplication::focusWidget();
  return focus != nullptr && (focus == control || control->isAncestorOf(focus));
}

// Keys reach no control of `window`: the window holds them itself, or
// nothing does.
inline bool NoControlHolds(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  return (focus == nullptr || focus == window) && FocusedControl(window) == nullptr;
}

// Whether the focus ring of `control` is on (hidden pages aside).
inline bool RingShows(QWidget* control) {
  QWidget* ring = control->findChild<QWidget*>(QStringLiteral("FocusRing"), Qt::FindDirectChildrenOnly);
  return ring != nullptr && !ring->isHidden();
}

// Tabs until `control` has the focus; false when Tab never reaches it.
inline bool TabTo(QWidget* control) {
  for (int n = 0; n < 300 && !Holds(control); ++n) KeyStroke(Qt::Key_Tab);
  return Holds(control);
}
