/*
 * Ends, stops or signals a forked child that has armed the restore on a pseudo-terminal, and
 * checks what is left behind. In most tests the child arms, registers a reset sequence, puts the
 * tty in raw mode and raises a signal. The parent then reads the wait status, the tty modes and
 * the bytes on the master side. The modes must be read before the child spoils them, because
 * parent and child share one terminal.
 */
#include "platform/terminal_restore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <string>

namespace korva {
namespace {

// A pseudo-terminal for a child that arms the restore, spoils the tty modes and is
// ended by a signal; the parent sees what reached the terminal and what modes it has.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    // The parent keeps this descriptor open while the child runs and after it ends, so the
    // terminal and its modes outlive the child. O_NOCTTY keeps the terminal from becoming the
    // test's controlling one.
    slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    // Without this, the read in Output would block once the buffer is drained instead of ending
    // the loop.
    fcntl(master_, F_SETFL, O_NONBLOCK);
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return slave_ >= 0; }
  int slave() const { return slave_; }
  // Reading consumes the bytes, so a second call returns just what was written since the first.
  std::string Output() const {
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(master_, buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<std::size_t>(n));
    return out;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

// Compares the four flag words; control characters and line speeds are left out.
bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag;
}

// Runs body in a child and returns its wait status.
int InChild(const std::function<void()>& body) {
  const pid_t pid = fork();
  if (pid == 0) {
    // Several of the signals raised here dump core by default; a limit of 0 keeps core files out
    // of the working directory.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    body();
    // _exit skips the exit handlers and stdio buffers inherited from the test runner. Status 0
    // means that body returned, which is how the signal tests notice a signal that did not end the
    // child.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

void SpoilModes(int fd) {
  termios raw{};
  tcgetattr(fd, &raw);
  cfmakeraw(&raw);
  tcsetattr(fd, TCSANOW, &raw);
}

TEST(TerminalRestore, EndingSignalsGiveTheTerminalBackAndEndByTheSignal) {
  // SIGRTMIN and SIGRTMAX are run-time values in glibc, so the real-time range is sampled at its
  // start, inside it and at its end.
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
                  SIGSYS, SIGPWR, SIGSTKFLT, SIGIO, SIGRTMIN, SIGRTMIN + 5, SIGRTMAX}) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    termios before{};
    tcgetattr(pty.slave(), &before);
    const int status = InChild([&] {
      ArmTerminalRestore(pty.slave());
      SetTerminalResetSequence("<reset>");
      SpoilModes(pty.slave());
      raise(sig);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << sig;
    EXPECT_EQ(WTERMSIG(status), sig);
    termios after{};
    tcgetattr(pty.slave(), &after);
    EXPECT_TRUE(SameModes(before, after)) << "signal " << sig;
    // Equality, not a search: the sequence must be written exactly once.
    EXPECT_EQ(pty.Output(), "<reset>") << "signal " << sig;
  }
}

TEST(TerminalRestore, CrashesGiveTheTerminalBack) {
  // How the child ends is left to the default action or a sanitizer's report; the
  // terminal is given back first.
  for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    termios before{};
    tcgetattr(pty.slave(), &before);
    const int status = InChild([&] {
      ArmTerminalRestore(pty.slave());
      SetTerminalResetSequence("<reset>");
      SpoilModes(pty.slave());
      raise(sig);
    });
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "signal " << sig;
    termios after{};
    tcgetattr(pty.slave(), &after);
    EXPECT_TRUE(SameModes(before, after)) << "signal " << sig;
    EXPECT_NE(pty.Output().find("<reset>"), std::string::npos) << "signal " << sig;
  }
}

TEST(TerminalRestore, AStopGivesTheTerminalBackUntilTheProgramContinues) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  termios before{};
  tcgetattr(pty.slave(), &before);
  const pid_t pid = fork();
  if (pid == 0) {
    ArmTerminalRestore(pty.slave());
    SetTerminalResetSequence("<reset>");
    SpoilModes(pty.slave());
    termios programModes{};
    tcgetattr(pty.slave(), &programModes);
    raise(SIGTSTP);
    // Continued (or never stopped, in an orphaned process group): the program's modes
    // are back and the console is told to redraw.
    termios now{};
    tcgetattr(pty.slave(), &now);
    _exit(TakeContinued() && SameModes(now, programModes) ? 0 : 3);
  }
  int status = 0;
  // WUNTRACED makes waitpid return for a stopped child too; without it the parent would wait for
  // an exit that needs its own SIGCONT. If the stop did not take effect, this call already
  // collects the exit status and the block below is skipped.
  waitpid(pid, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {
    termios whileStopped{};
    tcgetattr(pty.slave(), &whileStopped);
    EXPECT_TRUE(SameModes(before, whileStopped));
    kill(pid, SIGCONT);
    waitpid(pid, &status, 0);
  }
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // Still one sequence after both the stop and the continuation: coming back and leaving by _exit
  // add none.
  EXPECT_EQ(pty.Output(), "<reset>");
}

TEST(TerminalRestore, BrokenPipesAndTheFileSizeLimitAreWriteErrorsNotTheEnd) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const int status = InChild([&] {
    ArmTerminalRestore(pty.slave());
    SetTerminalResetSequence("<reset>");
    int ends[2];
    if (pipe(ends) != 0) _exit(4);
    // With no reader left, the write raises SIGPIPE, whose default action would end the child
    // before errno could be looked at.
    close(ends[0]);
    const bool brokenPipe = write(ends[1], "x", 1) < 0 && errno == EPIPE;
    // With a limit of 1 byte, writing "xy" stores 1 byte and returns 1; the next write starts at
    // the limit and fails with EFBIG, raising SIGXFSZ.
    rlimit limit{1, 1};
    setrlimit(RLIMIT_FSIZE, &limit);
    char name[] = "/tmp/korva-fsize-XXXXXX";
    const int fd = mkstemp(name);
    unlink(name);
    const bool tooBig = write(fd, "xy", 2) == 1 && write(fd, "y", 1) < 0 && errno == EFBIG;
    raise(SIGXFSZ);
    raise(SIGPIPE);
    _exit(brokenPipe && tooBig ? 0 : 3);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(pty.Output(), "");
}

TEST(TerminalRestore, AnIgnoredSignalStaysIgnored) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const int status = InChild([&] {
    signal(SIGHUP, SIG_IGN);  // as under nohup
    ArmTerminalRestore(pty.slave());
    SetTerminalResetSequence("<reset>");
    raise(SIGHUP);
    // 7 differs from the 0 that InChild gives when body returns, so it proves that the child ran
    // on past the raise.
    _exit(7);
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 7);
  EXPECT_EQ(pty.Output(), "");
}

TEST(TerminalRestore, DisarmingPutsThePreviousHandlingBack) {
  PseudoTerminal pty;
  ASSERT_TRUE(pty.ok());
  const int status = InChild([&] {
    ArmTerminalRestore(pty.slave());
    SetTerminalResetSequence("<reset>");
    DisarmTerminalRestore();
    raise(SIGTERM);
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_EQ(pty.Output(), "");  // the normal path has given the terminal back already
}

}  // namespace
}  // namespace korva
