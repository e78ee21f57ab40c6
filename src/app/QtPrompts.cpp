#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include "image/SyxFileName.h"
#include "model/Prompts.h"

namespace {

// "syx" of the file type "Syx File (*.syx)".
QString SuffixOf(const QString& fileType) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  return pattern.match(fileType).captured(1);
}

// Qt's save dialog asks before replacing the name as typed, but a name with
// a suffix of its own is written with the type's suffix added ("gig.txt" as
// "gig.txt.syx", "gig." as "gig.syx"): for such a name this one asks about
// the file that will be written, once, and about nothing else.
class SaveDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  // The file to be written, once accepted.
  QString Chosen() const {
    const QString typed = selectedFiles().value(0);
    return typed.isEmpty() || defaultSuffix().isEmpty() ? typed : WithSuffix(typed, defaultSuffix());
  }

  void accept() override {
    const QString typed = selectedFiles().value(0);
    const QString name = Chosen();
    if (name == typed || QFileInfo(typed).isDir()) {
      QFileDialog::accept();
      return;
    }
    if (QFileInfo::exists(name) &&
        QMessageBox::warning(this, windowTitle(),
                             QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(name).fileName()),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
    setOption(QFileDialog::DontConfirmOverwrite, true);
    QFileDialog::accept();
    setOption(QFileDialog::DontConfirmOverwrite, false);
  }
};

class QtPrompts : public Prompts {
 public:
  void Message(const QString& text) override {
    QMessageBox::information(QApplication::activeWindow(), QString(), text, QMessageBox::Ok);
  }
  bool Confirm(const QString& text) override {
    return QMessageBox::question(QApplication::activeWindow(), QString(), text,
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) ==
           QMessageBox::Ok;
  }
  QString OpenFileName(const QString& fileType, const QString& folder) override {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), folder, fileType);
  }
  QString SaveFileName(const QString& fileType, const QString& folder) override {
    SaveDialog dialog(QApplication::activeWindow(), QString(), folder, fileType);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix to a bare name before it asks about
    // replacing a file, so that its question names the file that will be
    // written.
    dialog.setDefaultSuffix(SuffixOf(fileType));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.Chosen();
  }
  SaveAnswer AskSaveChanges(const QString& text) override {
    switch (QMessageBox::warning(QApplication::activeWindow(), QString(), text,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save)) {
      case QMessageBox::Save: return SaveAnswer::Save;
      case QMessageBox::Discard: return SaveAnswer::Discard;
      default: return SaveAnswer::Cancel;
    }
  }
  bool ConfirmClose(const QString& text) override {
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Close | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setDefaultButton(QMessageBox::Cancel);
    closeQuestion_ = &box;
    const int answer = box.exec();
    closeQuestion_ = nullptr;
    return answer == QMessageBox::Close;
  }
  void WithdrawCloseQuestion() override {
    if (closeQuestion_) closeQuestion_->done(QMessageBox::Cancel);
  }

 private:
  QPointer<QMessageBox> closeQuestion_;
};

Prompts* installed = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
  static QtPrompts qtPrompts;
  return installed ? *installed : qtPrompts;
}

void InstallPrompts(Prompts* prompts) { installed = prompts; }
