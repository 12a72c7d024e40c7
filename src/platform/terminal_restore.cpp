#include "platform/terminal_restore.h"

#include "job/write_all.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace korva {

namespace {

// Every signal whose default action ends the process and that can be caught, the
// real-time ones included (filled in by ArmTerminalRestore, as SIGRTMIN is not a constant).
constexpr std::array<int, 20> kEndingSignals = {
    SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGSEGV, SIGABRT, SIGBUS,  SIGFPE,  SIGILL, SIGTRAP,
    SIGSYS,  SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT};
constexpr std::size_t kMaxSignals = 96;

// Ignored while the program runs: a write then fails with an error the printer layer
// reports, instead of the program ending with the page half written.
constexpr std::array<int, 2> kIgnoredSignals = {SIGPIPE, SIGXFSZ};

// Everything the handler touches is set up before it is armed.
struct RestoreState {
  int fd = -1;
  termios modes{};
  bool haveModes = false;
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
  std::array<int, kMaxSignals> signals{};
  std::size_t signalCount = 0;
  std::array<struct sigaction, kMaxSignals> previous{};
  std::array<bool, kMaxSignals> installed{};
  std::array<struct sigaction, kIgnoredSignals.size()> previousIgnored{};
  std::array<bool, kIgnoredSignals.size()> ignored{};
  int wakeRead = -1;  // readable after a resize or a continue
  int wakeWrite = -1;
};

RestoreState state;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t resized = 0;
// The stops from outside: a stop typed at another program's terminal or sent by kill, and
// the stops of a background program that reads or writes its terminal.
constexpr std::array<int, 3> kStopSignals = {SIGTSTP, SIGTTIN, SIGTTOU};
struct sigaction previousContinue {};
std::array<struct sigaction, kStopSignals.size()> previousStop{};
struct sigaction previousResize {};
bool continueInstalled = false;
std::array<bool, kStopSignals.size()> stopInstalled{};
bool resizeInstalled = false;

// A stack for the handler, so that a stack overflow still gets the terminal back.
alignas(16) std::array<char, 64 * 1024> alternateStack;

std::size_t IndexOf(int sig) {
  for (std::size_t i = 0; i < state.signalCount; ++i)
    if (state.signals[i] == sig) return i;
  return state.signalCount;
}

void Wake() {
  if (state.wakeWrite < 0) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = write(state.wakeWrite, &byte, 1);  // a full pipe wakes already
}

// Whether the program's process group has the terminal; one that cannot tell (the
// terminal is not the controlling one) counts as having it.
bool InForegroundNow() {
  const pid_t group = tcgetpgrp(state.fd);
  return group < 0 || group == getpgrp();
}

extern "C" void OnFatalSignal(int sig, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  if (armed) {
    armed = 0;
    (void)WriteAll(state.fd, state.reset.data(), state.resetLength);
    if (state.haveModes) tcsetattr(state.fd, TCSANOW, &state.modes);
  }
  // A handler that was there before (a sanitizer's crash report) still gets its turn.
  const std::size_t i = IndexOf(sig);
  if (i < state.signalCount) {
    const struct sigaction& old = state.previous[i];
    if (old.sa_flags & SA_SIGINFO) {
      if (old.sa_sigaction != nullptr) old.sa_sigaction(sig, info, context);
    } else if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) {
      old.sa_handler(sig);
    }
  }
  // End by the signal itself: the default action, delivered once this handler returns.
  signal(sig, SIG_DFL);
  raise(sig);
  errno = savedErrno;
}

// Without SA_RESTART, so that a wait for a key returns and the reader looks; the wake
// pipe covers a signal that comes just before the wait begins.
extern "C" void OnContinue(int) {
  const int savedErrno = errno;
  continued = 1;
  Wake();
  errno = savedErrno;
}

extern "C" void OnResize(int) {
  const int savedErrno = errno;
  resized = 1;
  Wake();
  errno = savedErrno;
}

// A stop from outside (Ctrl+Z typed is a key; SIGTSTP, SIGTTIN or SIGTTOU sent): the
// terminal is given back while the program is stopped, and its modes are taken again when it continues; the console
// redraws at its next read.
extern "C" void OnStop(int sig) {
  const int savedErrno = errno;
  termios programModes{};
  const bool haveProgramModes = tcgetattr(state.fd, &programModes) == 0;
  // In the background the terminal is the shell's already: nothing is written to it.
  if (armed && InForegroundNow()) {
    (void)WriteAll(state.fd, state.reset.data(), state.resetLength);
    if (state.haveModes) tcsetattr(state.fd, TCSANOW, &state.modes);
  }
  struct sigaction stopNow {};
  stopNow.sa_handler = SIG_DFL;
  sigemptyset(&stopNow.sa_mask);
  struct sigaction ours {};
  sigaction(sig, &stopNow, &ours);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(sig);  // stops here (not in an orphaned process group, where it is discarded)
  sigprocmask(SIG_BLOCK, &unblock, nullptr);
  sigaction(sig, &ours, nullptr);
  // Continued in the background (bg), the terminal stays the shell's; the console takes
  // it back once the program is in the foreground again.
  if (haveProgramModes && InForegroundNow()) tcsetattr(state.fd, TCSANOW, &programModes);
  continued = 1;
  Wake();
  errno = savedErrno;
}

}  // namespace

void ArmTerminalRestore(int fd) {
  state.fd = fd;
  state.haveModes = tcgetattr(fd, &state.modes) == 0;
  state.resetLength = 0;
  if (state.wakeRead < 0) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) == 0) {
      state.wakeRead = ends[0];
      state.wakeWrite = ends[1];
    }
  }

  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t ours{};
    ours.ss_sp = alternateStack.data();
    ours.ss_size = alternateStack.size();
    sigaltstack(&ours, nullptr);
  }

  state.signalCount = 0;
  for (int sig : kEndingSignals) state.signals[state.signalCount++] = sig;
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && state.signalCount < kMaxSignals; ++sig)
    state.signals[state.signalCount++] = sig;
  struct sigaction ours {};
  ours.sa_sigaction = OnFatalSignal;
  ours.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigfillset(&ours.sa_mask);
  for (std::size_t i = 0; i < state.signalCount; ++i) {
    // One call each, which hands back the handler it replaces; a signal that was ignored
    // (rare: nohup) gets that back at once.
    state.installed[i] = sigaction(state.signals[i], &ours, &state.previous[i]) == 0;
    const struct sigaction& old = state.previous[i];
    if (state.installed[i] && !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) {
      sigaction(state.signals[i], &old, nullptr);
      state.installed[i] = false;
    }
  }
  for (std::size_t i = 0; i < kIgnoredSignals.size(); ++i) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    state.ignored[i] = sigaction(kIgnoredSignals[i], &ignore, &state.previousIgnored[i]) == 0;
  }

  struct sigaction onContinue {};
  onContinue.sa_handler = OnContinue;
  sigemptyset(&onContinue.sa_mask);
  continued = 0;
  continueInstalled = sigaction(SIGCONT, &onContinue, &previousContinue) == 0;
  // Before the terminal library starts, so that it leaves the size to the console.
  struct sigaction onResize {};
  onResize.sa_handler = OnResize;
  sigemptyset(&onResize.sa_mask);
  resized = 0;
  resizeInstalled = sigaction(SIGWINCH, &onResize, &previousResize) == 0;
  // Instead of the terminal library's own stop handling, which leaves the keypad and
  // mouse modes off after it continues, and of the default stop, which leaves the
  // alternate screen on.
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    struct sigaction onStop {};
    onStop.sa_handler = OnStop;
    sigfillset(&onStop.sa_mask);
    stopInstalled[i] = sigaction(kStopSignals[i], &onStop, &previousStop[i]) == 0;
    if (stopInstalled[i] && !(previousStop[i].sa_flags & SA_SIGINFO) && previousStop[i].sa_handler == SIG_IGN) {
      sigaction(kStopSignals[i], &previousStop[i], nullptr);
      stopInstalled[i] = false;
    }
  }
  armed = 1;
}

void SetTerminalResetSequence(std::string_view bytes) {
  armed = 0;  // not while the handler could read a half-written string
  state.resetLength = std::min(bytes.size(), state.reset.size());
  std::memcpy(state.reset.data(), bytes.data(), state.resetLength);
  armed = 1;
}

void DisarmTerminalRestore() {
  armed = 0;
  for (std::size_t i = 0; i < state.signalCount; ++i) {
    if (state.installed[i]) sigaction(state.signals[i], &state.previous[i], nullptr);
    state.installed[i] = false;
  }
  for (std::size_t i = 0; i < kIgnoredSignals.size(); ++i) {
    if (state.ignored[i]) sigaction(kIgnoredSignals[i], &state.previousIgnored[i], nullptr);
    state.ignored[i] = false;
  }
  if (continueInstalled) sigaction(SIGCONT, &previousContinue, nullptr);
  for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
    if (stopInstalled[i]) sigaction(kStopSignals[i], &previousStop[i], nullptr);
    stopInstalled[i] = false;
  }
  if (resizeInstalled) sigaction(SIGWINCH, &previousResize, nullptr);
  continueInstalled = false;
  resizeInstalled = false;
}

bool TakeContinued() {
  if (!continued) return false;
  continued = 0;
  return true;
}

bool TakeResized() {
  if (!resized) return false;
  resized = 0;
  return true;
}

int SignalWakeFd() { return state.wakeRead; }

void DrainSignalWake() {
  if (state.wakeRead < 0) return;
  char buffer[64];
  while (read(state.wakeRead, buffer, sizeof buffer) > 0) {
  }
}

bool InForeground() { return state.fd < 0 || InForegroundNow(); }

}  // namespace korva
