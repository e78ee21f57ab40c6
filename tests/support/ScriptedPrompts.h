#pragma once
// Answers message boxes and file dialogs for tests and records what was shown.

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

#include "model/Prompts.h"

class ScriptedPrompts : public Prompts {
 public:
  ScriptedPrompts() { InstallPrompts(this); }
  ~ScriptedPrompts() override { InstallPrompts(nullptr); }

  void Message(const QString& text) override { messages << text; }
  bool Confirm(const QString& text) override {
    confirms << text;
    if (confirmAnswers.empty()) return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
  }
  QString OpenFileName(const QString& fileType, const QString& folder) override {
    fileTypes << fileType;
    folders << folder;
    return Take(openAnswers);
  }
  QString SaveFileName(const QString& fileType, const QString& folder) override {
    fileTypes << fileType;
    folders << folder;
    return Take(saveAnswers);
  }
  SaveAnswer AskSaveChanges(const QString& text) override {
    saveQuestions << text;
    return Take(saveChangesAnswers, SaveAnswer::Cancel);
  }
  bool ConfirmClose(const QString& text) override {
    closeQuestions << text;
    if (whileCloseQuestionOpen) whileCloseQuestionOpen();
    return Take(closeAnswers, false);
  }
  void WithdrawCloseQuestion() override { messagesWhenWithdrawn << messages.size(); }

  // Answers, used in order; when none is left a question is cancelled.
  std::deque<bool> confirmAnswers;
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  std::deque<SaveAnswer> saveChangesAnswers;
  std::deque<bool> closeAnswers;
  // Runs while the Close / Cancel box stands, as the event loop would.
  std::function<void()> whileCloseQuestionOpen;
  // What was shown.
  QStringList messages;
  QStringList confirms;
  QStringList fileTypes;
  QStringList folders;  // where each file dialog started
  QStringList saveQuestions;   // Save / Discard / Cancel
  QStringList closeQuestions;  // Close / Cancel during a job
  // Each time the Close / Cancel box was taken down, how many one-button
  // messages had been shown by then.
  QList<qsizetype> messagesWhenWithdrawn;

 private:
  template <typename T>
  static T Take(std::deque<T>& answers, T cancelled = T()) {
    if (answers.empty()) return cancelled;
    T a = answers.front();
    answers.pop_front();
    return a;
  }
};
