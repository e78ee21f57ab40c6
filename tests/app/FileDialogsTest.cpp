// The program's own file dialogs (not the scripted ones of the other tests)
// open in the folder they are given, with the file type as their filter.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

// The save dialog adds ".syx" to a bare name before it asks about replacing
// a file, so that its one question, if any, names the file to be written. A
// name typed with a suffix of its own, or ending in a dot, comes back as the
// program writes it, and the question names that file, not the one typed.
TEST(FileDialogs, SaveAddsTheSuffixBeforeItAsksAboutReplacing) {
  const QString fileType = QStringLiteral("Syx File (*.syx)");
  const struct {
    QStringList present;
    const char* typed;
    const char* returned;
    QStringList asked;  // the dialog's questions, each answered Yes
  } cases[] = {
      {{"only"}, "only", "only.syx", {}},
      {{"only", "only.syx"}, "only", "only.syx", {"only.syx already exists.\nDo you want to replace it?"}},
      {{}, "gig", "gig.syx", {}},
      {{"gig.txt"}, "gig.txt", "gig.txt.syx", {}},
      {{"gig.txt", "gig.txt.syx"}, "gig.txt", "gig.txt.syx", {"gig.txt.syx already exists.\nDo you want to replace it?"}},
      {{"gig."}, "gig.", "gig.syx", {}},
      {{"gig.", "gig.syx"}, "gig.", "gig.syx", {"gig.syx already exists.\nDo you want to replace it?"}},
      {{"gig.SYX"}, "gig.SYX", "gig.SYX", {"gig.SYX already exists.\nDo you want to replace it?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : c.present) {
      QFile f(dir.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QString suffix;
    QStringList asked;
    int tries = 0;
    // The dialog's own question runs inside its accept, where the timer
    // that called accept cannot fire again: a second timer answers it.
    QTimer boxWatch;
    boxWatch.setInterval(10);
    QObject::connect(&boxWatch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked << box->text();
        box->button(QMessageBox::Yes)->click();
      }
    });
    boxWatch.start();
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
        // Typed into the name field, then Save, as the user does; a dialog
        // still loading its folder may want a second try.
        suffix = dialog->defaultSuffix();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr || ++tries > 50) {
          dialog->reject();
          return;
        }
        name->setText(QString::fromLatin1(c.typed));
        static_cast<QDialog*>(dialog)->accept();
      }
    });
    watch.start();
    const QString chosen = CurrentPrompts().SaveFileName(fileType, dir.path());
    EXPECT_EQ(suffix, "syx");
    EXPECT_EQ(chosen.toStdString(), dir.filePath(QString::fromLatin1(c.returned)).toStdString());
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace
