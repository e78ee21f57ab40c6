// The program's own Close / Cancel box before closing cuts a job short (not
// the scripted one of the other tests): the user's click answers it, and a
// job that ends meanwhile takes it down as Cancel.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "model/Prompts.h"

namespace {

const QString kQuestion =
    QStringLiteral("Data are being loaded from the TAVRIN. Closing stops the transfer.\nDo you want to close anyway?");

// Asks the question while a timer acts on the box once it stands.
bool AskWhile(const std::function<void(QMessageBox*)>& act, QString& shown) {
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !shown.isNull()) return;
    shown = box->text();
    act(box);
  });
  watch.start();
  return CurrentPrompts().ConfirmClose(kQuestion);
}

TEST(CloseQuestion, AnsweredByTheUserOrTakenDownWhenTheJobEnds) {
  const struct {
    const char* how;
    std::function<void(QMessageBox*)> act;
    bool closes;
  } cases[] = {
      {"Close", [](QMessageBox* box) { box->button(QMessageBox::Close)->click(); }, true},
      {"Cancel", [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); }, false},
      {"taken down", [](QMessageBox*) { CurrentPrompts().WithdrawCloseQuestion(); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    QString shown;
    EXPECT_EQ(AskWhile(c.act, shown), c.closes);
    EXPECT_EQ(shown, kQuestion);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  // With no box standing there is nothing to take down.
  CurrentPrompts().WithdrawCloseQuestion();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
