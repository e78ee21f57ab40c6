#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "model/Prompts.h"

namespace {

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
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), folder, fileType);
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
    return QMessageBox::warning(QApplication::activeWindow(), QString(), text, QMessageBox::Close | QMessageBox::Cancel,
                                QMessageBox::Cancel) == QMessageBox::Close;
  }
};

Prompts* installed = nullptr;

}  // namespace

Prompts& CurrentPrompts() {
  static QtPrompts qtPrompts;
  return installed ? *installed : qtPrompts;
}

void InstallPrompts(Prompts* prompts) { installed = prompts; }
