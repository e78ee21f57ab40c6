#include "connect/Window_Data.h"

#include <QPointer>

namespace {
QPointer<Window_Data>& Slot() {
  static QPointer<Window_Data> window;
  return window;
}
}  // namespace

Window_Data* Window_Data::Instance() {
  if (Slot().isNull()) Slot() = new Window_Data();
  return Slot().data();
}

Window_Data* Window_Data::Existing() { return Slot().data(); }

Window_Data::Window_Data() : QWidget(nullptr) {
  setObjectName(QStringLiteral("Window_Data"));
  setAttribute(Qt::WA_DeleteOnClose);
}

Window_Data::~Window_Data() = default;
