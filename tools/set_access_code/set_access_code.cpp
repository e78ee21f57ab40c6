// Sets the data window's access code for every user of this machine.
//
// Run it once at installation, with the rights to write the system-wide
// settings (root on Linux):
//
//   set_access_code            reads the code (eight digits) from the first
//                              line of standard input; at a terminal it asks
//                              for it without showing what is typed and says
//                              when it was stored, from a pipe or a file it
//                              says nothing unless something goes wrong
//   set_access_code --remove   removes the code; the data window then
//                              accepts no entry at all
//
// The code is never taken from the command line (it would show in the
// process list and the shell history) and is stored only as a salted
// PBKDF2-HMAC-SHA256 digest.

#include <QCoreApplication>
#include <QSettings>
#include <QTextStream>

#include <csignal>
#include <cstdio>

#include <termios.h>
#include <unistd.h>

#include "connect/AccessCode.h"

namespace {

// The terminal's settings from before the hidden entry. A signal that ends
// the tool mid-entry (Ctrl-C at the prompt) must not leave the installer's
// shell without echo, so its handler puts them back before the tool dies.
termios g_savedTerminal;

void RestoreTerminalAndDie(int number) {
  tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
  std::raise(number);  // the handler was reset on entry: this ends the tool
}

// Reads the code typed blind at the terminal. False when echo could not be
// switched off: the code must not show, so then nothing is read at all.
bool ReadHidden(QTextStream& err, QString& code) {
  struct sigaction restore = {};
  restore.sa_handler = RestoreTerminalAndDie;
  restore.sa_flags = SA_RESETHAND;
  for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) sigaction(number, &restore, nullptr);

  termios hidden = g_savedTerminal;
  hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  // Echo goes off before the prompt shows, so nothing typed after it is seen.
  if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) != 0) return false;
  err << "Access code (eight digits): ";
  err.flush();
  QTextStream in(stdin);
  code = in.readLine().trimmed();
  // Put back however the read ended: a line, end of input or an error.
  tcsetattr(STDIN_FILENO, TCSANOW, &g_savedTerminal);
  err << "\n";  // the Return was not echoed either
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = QCoreApplication::arguments().mid(1);
  if (args == QStringList{QStringLiteral("--remove")}) {
    QSettings settings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("TAVRIN"),
                       QStringLiteral("TAVRIN Editor"));
    settings.remove(AccessCode::SettingKey());
    settings.sync();
    if (settings.status() != QSettings::NoError) {
      err << "The settings could not be written (are you an administrator?)\n";
      return 1;
    }
    return 0;
  }
  if (!args.isEmpty()) {
    err << "usage: set_access_code [--remove]   (the code is read from standard input)\n";
    return 2;
  }
  const bool atTerminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &g_savedTerminal) == 0;
  QString code;
  if (!atTerminal) {
    code = QTextStream(stdin).readLine().trimmed();
  } else if (!ReadHidden(err, code)) {
    err << "The terminal's echo could not be switched off; the code was not read.\n";
    return 1;
  }
  if (!AccessCode::IsValidCode(code)) {
    err << "The access code must be exactly eight digits.\n";
    return 2;
  }
  if (!AccessCode::Store(code)) {
    err << "The settings could not be written (are you an administrator?)\n";
    return 1;
  }
  if (atTerminal) err << "The access code was stored.\n";
  return 0;
}
