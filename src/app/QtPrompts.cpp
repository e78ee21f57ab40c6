#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

#include "model/Prompts.h"

namespace {

// "syx" of the file type "Syx File (*.syx)".
QString SuffixOf(const QString& fileType) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
  return pattern.match(fileType).captured(1);
}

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
    QFileDialog dialog(QApplication::activeWindow(), QString(), folder, fileType);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the suffix to a bare name before it asks about
    // replacing a file, so that its question names the file that will be
    // written; a name typed with a suffix of its own is left to the caller.
    dialog.setDefaultSuffix(SuffixOf(fileType));
    if (dialog.exec() != QDialog::Accepted) return QString();
    return dialog.selectedFiles().value(0);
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
