// The program's own file dialogs (not the scripted ones of the other tests)
// open in the folder they are given, with the file type as their filter.
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "model/Prompts.h"

namespace {

struct Seen {
  QString folder;
  QStringList filters;
  bool shown = false;
};

// Runs `ask` while a timer looks at the dialog it opens and cancels it.
QString AskAndCancel(const std::function<QString()>& ask, Seen& seen) {
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    seen.shown = true;
    seen.folder = dialog->directory().absolutePath();
    seen.filters = dialog->nameFilters();
    dialog->reject();
  });
  watch.start();
  return ask();
}

TEST(FileDialogs, OpenAndSaveStartInTheFolderGiven) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString fileType = QStringLiteral("Syx File (*.syx)");
  // A folder of its own for each dialog: a dialog left to itself opens where
  // the one before it was.
  const struct {
    const char* folder;
    std::function<QString(const QString&)> ask;
  } asks[] = {
      {"images", [&](const QString& folder) { return CurrentPrompts().OpenFileName(fileType, folder); }},
      {"backups", [&](const QString& folder) { return CurrentPrompts().SaveFileName(fileType, folder); }},
      {"firmware", [&](const QString& folder) { return CurrentPrompts().OpenFileName(fileType, folder); }},
  };
  for (const auto& a : asks) {
    const QString folder = QDir(dir.path()).absoluteFilePath(QString::fromLatin1(a.folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    Seen seen;
    EXPECT_TRUE(AskAndCancel([&] { return a.ask(folder); }, seen).isEmpty());
    ASSERT_TRUE(seen.shown) << a.folder;
    EXPECT_EQ(seen.folder.toStdString(), folder.toStdString());
    EXPECT_EQ(seen.filters, QStringList{fileType}) << a.folder;
  }
}

}  // namespace
