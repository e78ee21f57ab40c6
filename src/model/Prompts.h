#pragma once
// Message boxes and file dialogs go through this interface so that tests can
// answer them; the program installs the Qt implementation.

#include <QString>

class Prompts {
 public:
  virtual ~Prompts() = default;
  // One-button box.
  virtual void Message(const QString& text) = 0;
  // OK / Cancel box; true when the user chose OK.
  virtual bool Confirm(const QString& text) = 0;
  // Open and save dialogs with one file type such as "Syx File (*.syx)",
  // starting in `folder`. An empty result means the user cancelled.
  virtual QString OpenFileName(const QString& fileType, const QString& folder) = 0;
  virtual QString SaveFileName(const QString& fileType, const QString& folder) = 0;
  // Save / Discard / Cancel box about edits that closing would lose.
  enum class SaveAnswer { Save, Discard, Cancel };
  virtual SaveAnswer AskSaveChanges(const QString& text) = 0;
  // Close / Cancel box before closing cuts a job short; true for Close.
  virtual bool ConfirmClose(const QString& text) = 0;
  // Takes down the Close / Cancel box while it is open, as Cancel would:
  // the job it asked about has ended meanwhile. Nothing when none is open.
  virtual void WithdrawCloseQuestion() = 0;
};

Prompts& CurrentPrompts();
// Does not take ownership; nullptr goes back to the Qt dialogs.
void InstallPrompts(Prompts* prompts);
