#pragma once
// The ways a window loses its activation and gets it back, as Qt delivers
// them: another program's window comes and goes, a modal question box
// opens and is answered, the data window opens and is closed.

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "connect/Window_Data.h"
#include "form/Shapes.h"

enum class Reactivation { OtherWindow, ModalBox, DataWindow };

inline std::vector<Reactivation> AllReactivations() {
  return {Reactivation::OtherWindow, Reactivation::ModalBox, Reactivation::DataWindow};
}

inline std::string NameOf(Reactivation how) {
  switch (how) {
    case Reactivation::OtherWindow:
      return "another window";
    case Reactivation::ModalBox:
      return "a question box";
    case Reactivation::DataWindow:
      return "the data window";
  }
  return "";
}

// `main` loses its activation by `how` and becomes active again; returns
// whether it did (the data window opens only once a memory exists).
inline bool Reactivate(MainWindow* main, Reactivation how) {
  switch (how) {
    case Reactivation::OtherWindow: {
      QWidget other;
      other.resize(200, 100);
      other.show();
      other.activateWindow();
      if (!QTest::qWaitForWindowActive(&other)) return false;
      break;  // the user comes back to the editor
    }
    case Reactivation::ModalBox: {
      QMessageBox box(QMessageBox::Question, QStringLiteral("TAVRIN Editor"), QStringLiteral(" Do you want to continue?"),
                      QMessageBox::Yes | QMessageBox::No, main);
      bool wasActive = false;
      QTimer::singleShot(0, &box, [&box, &wasActive] {
        wasActive = QTest::qWaitForWindowActive(&box);
        QTest::keyClick(&box, Qt::Key_Escape);
      });
      box.exec();
      if (!wasActive) return false;
      break;
    }
    case Reactivation::DataWindow: {
      // Through the window, as the window system delivers it: the buttons'
      // state ends up again at none.
      const QPoint logo = main->Area_Logo()->mapTo(main, main->Area_Logo()->rect().center());
      QTest::mouseDClick(main->windowHandle(), Qt::LeftButton, {}, logo);
      Window_Data* data = Window_Data::Existing();
      if (data == nullptr || !QTest::qWaitForWindowActive(data)) return false;
      data->close();
      break;
    }
  }
  main->activateWindow();
  return QTest::qWaitForWindowActive(main);
}
