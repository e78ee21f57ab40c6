#pragma once
// Answers message boxes and file dialogs for tests and records what was shown.

#include <QString>
#include <QStringList>

#include <deque>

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

  // Answers, used in order; when none is left a question is cancelled.
  std::deque<bool> confirmAnswers;
  std::deque<QString> openAnswers;
  std::deque<QString> saveAnswers;
  // What was shown.
  QStringList messages;
  QStringList confirms;
  QStringList fileTypes;
  QStringList folders;  // where each file dialog started

 private:
  static QString Take(std::deque<QString>& answers) {
    if (answers.empty()) return QString();
    QString a = answers.front();
    answers.pop_front();
    return a;
  }
};
