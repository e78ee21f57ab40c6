// The installer's access code tool, run as the installer runs it: typed at a
// terminal (a pseudo-terminal here) or fed from a pipe. Each run writes the
// system-wide settings of its own temporary folder, never the machine's.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "connect/AccessCode.h"
#include "support/AccessCodeSettings.h"

extern char** environ;

namespace {

const char* const kTool = TAVRIN_SET_ACCESS_CODE;
const QByteArray kPrompt = "Access code (eight digits): ";
const QByteArray kStored = "The access code was stored.";
const QByteArray kNotACode = "The access code must be exactly eight digits.";
// A tool that hangs fails its test instead of hanging the run. The digest
// takes a while in a sanitizer build, so this is generous.
constexpr int kPatienceMs = 60000;

bool CodeIsSet() {
  return QSettings(QSettings::NativeFormat, QSettings::SystemScope, "TAVRIN", "TAVRIN Editor")
      .contains(AccessCode::SettingKey());
}

// What the tool showed at the terminal and how it ended.
struct TerminalRun {
  QByteArray beforeTyping;  // up to and with the prompt
  QByteArray afterTyping;   // everything after, until the tool closed the terminal
  bool promptSeen = false;
  bool ended = false;  // within kPatienceMs; otherwise it was killed
  int status = 0;      // as waitpid gives it
  bool echoAfter = false;
};

// Reads the terminal into `into` until `until` shows, or, with `until`
// empty, until every copy of the tool's side is closed (EIO).
bool ReadTerminal(int master, QByteArray& into, const QByteArray& until, const QDeadlineTimer& deadline) {
  for (;;) {
    if (!until.isEmpty() && into.contains(until)) return true;
    if (deadline.hasExpired()) return false;
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char chunk[512];
    const ssize_t got = read(master, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return until.isEmpty();
    into.append(chunk, static_cast<qsizetype>(got));
  }
}

// Starts the tool at a fresh pseudo-terminal with its system-wide settings
// in `settingsDir`, waits for the prompt, then types `typed`.
TerminalRun TypeAtTerminal(const QString& settingsDir, const QByteArray& typed) {
  // Everything the child needs is made before the fork: between fork and
  // exec in a process with threads, only async-signal-safe calls are safe.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (std::string(*e).rfind("XDG_CONFIG_DIRS=", 0) != 0) env.emplace_back(*e);
  env.push_back("XDG_CONFIG_DIRS=" + settingsDir.toStdString());
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(kTool), nullptr};

  TerminalRun run;
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid == 0) {
    execve(kTool, argv, envp.data());
    _exit(127);
  }
  if (pid < 0) {
    ADD_FAILURE() << "no pseudo-terminal: " << std::strerror(errno);
    return run;
  }
  const QDeadlineTimer deadline(kPatienceMs);
  run.promptSeen = ReadTerminal(master, run.beforeTyping, kPrompt, deadline);
  if (run.promptSeen) {
    EXPECT_EQ(write(master, typed.constData(), static_cast<size_t>(typed.size())), typed.size());
    ReadTerminal(master, run.afterTyping, QByteArray(), deadline);
  }
  while (!run.ended && !deadline.hasExpired()) {
    run.ended = waitpid(pid, &run.status, WNOHANG) == pid;
    if (!run.ended) usleep(10000);
  }
  if (!run.ended) {
    kill(pid, SIGKILL);
    waitpid(pid, &run.status, 0);
  }
  // The master side reports the settings the tool left on its terminal.
  termios after{};
  EXPECT_EQ(tcgetattr(master, &after), 0) << std::strerror(errno);
  run.echoAfter = (after.c_lflag & ECHO) != 0;
  close(master);
  return run;
}

TEST(AccessCodeTool, AtATerminalAsksWithoutEchoAndSaysItStored) {
  AccessCodeSettings settings;
  const QString code = TestAccessCode();
  const TerminalRun run = TypeAtTerminal(settings.Path(), code.toLatin1() + "\r");
  ASSERT_TRUE(run.promptSeen) << run.beforeTyping.toStdString();
  ASSERT_TRUE(run.ended) << run.afterTyping.toStdString();
  EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0) << run.status;
  const QByteArray shown = run.beforeTyping + run.afterTyping;
  EXPECT_FALSE(shown.contains(code.toLatin1())) << shown.toStdString();
  EXPECT_FALSE(run.beforeTyping.contains(kStored));
  // On a line of its own, though the Return that ended the code was hidden.
  EXPECT_TRUE(run.afterTyping.contains("\n" + kStored)) << run.afterTyping.toStdString();
  EXPECT_TRUE(run.echoAfter);
  EXPECT_TRUE(AccessCode::Matches(code));
}

// Entries that store nothing: the terminal gets its echo back however the
// entry ends, and not even part of a code shows.
TEST(AccessCodeTool, AtATerminalAnAbandonedEntryStoresNothingAndRestoresEcho) {
  const QByteArray code = TestAccessCode().toLatin1();
  struct Case {
    const char* what;
    QByteArray typed;
    QByteArray hidden;  // must not show
    int exitCode;       // -1: ended by `signal`
    int signal;
  };
  const Case cases[] = {
      {"seven digits", code.left(7) + "\r", code.left(7), 2, 0},
      {"nine digits", code + "9\r", code, 2, 0},
      {"end of input", "\x04", QByteArray(), 2, 0},
      {"Ctrl-C halfway", code.left(4) + "\x03", code.left(4), -1, SIGINT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AccessCodeSettings settings;
    const TerminalRun run = TypeAtTerminal(settings.Path(), c.typed);
    ASSERT_TRUE(run.promptSeen) << run.beforeTyping.toStdString();
    ASSERT_TRUE(run.ended) << run.afterTyping.toStdString();
    if (c.exitCode >= 0) {
      EXPECT_TRUE(WIFEXITED(run.status) && WEXITSTATUS(run.status) == c.exitCode) << run.status;
      EXPECT_TRUE(run.afterTyping.contains("\n" + kNotACode)) << run.afterTyping.toStdString();
    } else {
      EXPECT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == c.signal) << run.status;
    }
    if (!c.hidden.isEmpty()) {
      EXPECT_FALSE(run.afterTyping.contains(c.hidden)) << run.afterTyping.toStdString();
    }
    EXPECT_FALSE(run.afterTyping.contains(kStored));
    EXPECT_TRUE(run.echoAfter);
    EXPECT_FALSE(CodeIsSet());
  }
}

// From a pipe the tool stays as quiet as a script expects: no prompt, no
// word of success, and only the error when the input is not a code.
TEST(AccessCodeTool, FromAPipeSaysNothingButErrors) {
  const QString code = TestAccessCode();
  struct Case {
    QByteArray input;
    int exitCode;
    QByteArray errors;
    bool stored;
  };
  const Case cases[] = {
      {code.toLatin1() + "\n", 0, QByteArray(), true},
      {" " + code.toLatin1() + " \n", 0, QByteArray(), true},
      {code.left(7).toLatin1() + "\n", 2, kNotACode + "\n", false},
      {QByteArray(), 2, kNotACode + "\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input.toStdString());
    AccessCodeSettings settings;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_CONFIG_DIRS", settings.Path());
    QProcess tool;
    tool.setProcessEnvironment(env);
    tool.start(kTool, QStringList());
    ASSERT_TRUE(tool.waitForStarted(kPatienceMs)) << tool.errorString().toStdString();
    tool.write(c.input);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(kPatienceMs)) {
      tool.kill();
      tool.waitForFinished();
      FAIL() << "the tool did not end";
    }
    EXPECT_EQ(tool.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(tool.exitCode(), c.exitCode);
    EXPECT_EQ(tool.readAllStandardOutput(), QByteArray());
    EXPECT_EQ(tool.readAllStandardError(), c.errors);
    EXPECT_EQ(CodeIsSet(), c.stored);
    if (c.stored) {
      EXPECT_TRUE(AccessCode::Matches(code));
    }
  }
}

}  // namespace
