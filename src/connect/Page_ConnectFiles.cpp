// OPEN, NEW and SAVE of memory image files, and the check of a dump image
// as it affects the page.

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>

#include "app/MainWindow.h"
#include "connect/Page_Connect.h"
#include "image/DefaultImage.h"
#include "image/ImageCodec.h"
#include "image/SyxFileName.h"
#include "model/FileFolders.h"
#include "model/Module1.h"
#include "model/Prompts.h"
#include "model/UnsavedEdits.h"

namespace {

const QString kFileType = QStringLiteral("Syx File (*.syx)");
constexpr FileFolders::Kind kImages = FileFolders::Kind::MemoryImage;

// What a successful check switches on.
class PageCheckControls : public Codec::CheckControls {
 public:
  explicit PageCheckControls(Page_Connect& page) : page_(page) {}
  void EnableSave() override { page_.Btn_Save->setEnabled(true); }
  void EnableDump() override { page_.Btn_Dump->setEnabled(true); }
  int AreaRow() const override { return page_.CB_Area1->currentIndex(); }
  void SetAreaEnabled(int entry, bool on) override {
    QComboBox* boxes[3] = {page_.CB_Area1, page_.CB_Area2, page_.CB_Area3};
    if (entry >= 0 && entry < 3) boxes[entry]->setEnabled(on);
  }

 private:
  Page_Connect& page_;
};

void EnableDataPages() {
  MainWindow* main = MainWindow::Main();
  for (QPushButton* b : {main->Btn_Preset(), main->Btn_SongSet(), main->Btn_Switch(), main->Btn_Global()})
    b->setEnabled(true);
}

}  // namespace

int Page_Connect::FileCheck() {
  PageCheckControls controls(*this);
  return Codec::FileCheck(ErrorString, ErrorAddress, &controls);
}

QString Page_Connect::FileCheckErrorText() const { return Codec::ErrorBoxText(ErrorString, ErrorAddress); }

bool Page_Connect::AskBeforeReplacing(const QString& before) {
  return MayReplaceImages(UnsavedEditsQuestion(before), [this] { return SaveEdit(); });
}

void Page_Connect::Btn_Open_Action() {
  if (!AskBeforeReplacing(QStringLiteral("opening a file"))) return;
  const QString name = CurrentPrompts().OpenFileName(kFileType, FileFolders::StartFolder(kImages));
  Module1.ChkBitError = 0;
  FileFolders::Remember(kImages, name);
  if (name.isEmpty() || !QFileInfo::exists(name)) return;
  // Only a plain file can hold a memory image: opening a FIFO waits for a
  // writer that may never come, and a device can be read without end.
  if (!QFileInfo(name).isFile()) {
    CurrentPrompts().Message(QStringLiteral("Can Not Open The File !!!\nNot a regular file"));
    return;
  }

  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) {
    CurrentPrompts().Message(QStringLiteral("Can Not Open The File !!!\n") + file.errorString());
    return;
  }
  if (file.size() != Mem::DumpBytes) {
    Module1.ChkBitError = 1;
    CurrentPrompts().Message(QStringLiteral("Invalid Data !!!"));
    return;
  }
  // Read whole before anything is taken over: a file that fails half-way or
  // changes its length meanwhile leaves BufferIn as it was.
  const QByteArray bytes = file.read(Mem::DumpBytes + 1);
  if (bytes.size() != Mem::DumpBytes) {
    if (file.error() != QFileDevice::NoError) {
      CurrentPrompts().Message(QStringLiteral("Can Not Open The File !!!\n") + file.errorString());
    } else {
      Module1.ChkBitError = 1;
      CurrentPrompts().Message(QStringLiteral("Invalid Data !!!"));
    }
    return;
  }
  file.close();
  std::copy(bytes.cbegin(), bytes.cend(), Module1.BufferIn.begin());

  if (FileCheck() != 0) {
    CurrentPrompts().Message(FileCheckErrorText());
    return;
  }
  MarkImagesKnown();
  StatusBegin(QStringLiteral("Opening..."));
  EnableDataPages();
  MainWindow::Main()->DisplayFull();
  StatusDone();
}

void Page_Connect::Btn_New_Action() {
  if (!AskBeforeReplacing(QStringLiteral("starting a new edit"))) return;
  Module1.ChkBitData = 1;
  StatusBegin(QStringLiteral("Initializing..."));
  Btn_Save->setEnabled(true);
  EnableDataPages();
  Codec::LoadNewCv();
  // NEW can always be made again: its image is nothing to lose.
  MarkImagesKnown();
  MainWindow::Main()->DisplayFull();
  StatusDone();
  if (Module1.ChkBitConnect == 1) {
    Btn_Dump->setEnabled(true);
    ControlArea(1);
  }
}

void Page_Connect::Btn_Save_Action() { SaveEdit(); }

bool Page_Connect::SaveEdit() {
  Codec::FileMake();
  if (!FileSave(SaveSource::Encoded)) return false;
  MarkImagesKnown();
  return true;
}

bool Page_Connect::FileSave(SaveSource source) {
  const QString chosen = CurrentPrompts().SaveFileName(kFileType, FileFolders::StartFolder(kImages));
  if (chosen.isEmpty()) return false;
  const QString name = WithSyxSuffix(chosen);
  // A folder is nothing to replace: asking would only lead to a failed write.
  if (QFileInfo(name).isDir()) {
    CurrentPrompts().Message(
        QStringLiteral("Can Not Save The File !!!\n\"%1\" is a folder.").arg(QFileInfo(name).fileName()));
    return false;
  }
  // The dialog asked before replacing the name it was given, not this one.
  if (name != chosen && QFileInfo::exists(name) &&
      !CurrentPrompts().Confirm(QStringLiteral("\"%1\" already exists.\nDo you want to replace it?")
                                    .arg(QFileInfo(name).fileName())))
    return false;
  const auto& buffer = source == SaveSource::Received ? Module1.BufferIn : Module1.BufferOut;
  // Written to a temporary file that replaces the old one only when whole.
  QSaveFile file(name);
  bool written = file.open(QIODevice::WriteOnly);
  if (written)
    written = file.write(reinterpret_cast<const char*>(buffer.data()), Mem::DumpBytes) == Mem::DumpBytes;
  if (written) written = file.commit();
  if (!written) {
    const QString reason = file.errorString();
    file.cancelWriting();
    CurrentPrompts().Message(QStringLiteral("Can Not Save The File !!!\n") + reason);
    return false;
  }
  // Only a folder that took the file is worth starting in next time.
  FileFolders::Remember(kImages, name);
  return true;
}
