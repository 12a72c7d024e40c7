#include "platform/terminal_restore.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <csignal>
#include <cstring>

namespace korva {

namespace {

constexpr std::array<int, 9> kSignals = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                         SIGABRT, SIGBUS, SIGFPE,  SIGILL};

// Everything the handler touches is set up before it is armed.
struct RestoreState {
  int fd = -1;
  termios modes{};
  bool haveModes = false;
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
  std::array<struct sigaction, 9> previous{};
  std::array<bool, 9> installed{};
};

RestoreState state;
volatile std::sig_atomic_t armed = 0;
volatile std::sig_atomic_t continued = 0;
struct sigaction previousContinue {};
struct sigaction previousStop {};
bool continueInstalled = false;
bool stopInstalled = false;

// A stack for the handler, so that a stack overflow still gets the terminal back.
alignas(16) std::array<char, 64 * 1024> alternateStack;

void WriteAll(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    ssize_t n = write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
}

std::size_t IndexOf(int sig) {
  for (std::size_t i = 0; i < kSignals.size(); ++i)
    if (kSignals[i] == sig) return i;
  return kSignals.size();
}

extern "C" void OnFatalSignal(int sig, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  if (armed) {
    armed = 0;
    WriteAll(state.fd, state.reset.data(), state.resetLength);
    if (state.haveModes) tcsetattr(state.fd, TCSANOW, &state.modes);
  }
  // A handler that was there before (a sanitizer's crash report) still gets its turn.
  const std::size_t i = IndexOf(sig);
  if (i < kSignals.size()) {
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

// Without SA_RESTART, so that a read blocked for a key returns and the reader looks.
extern "C" void OnContinue(int) { continued = 1; }

// A stop from outside (Ctrl+Z typed is a key): the terminal is given back while the
// program is stopped, and its modes are taken again when it continues; the console
// redraws at its next read.
extern "C" void OnStop(int sig) {
  const int savedErrno = errno;
  termios programModes{};
  const bool haveProgramModes = tcgetattr(state.fd, &programModes) == 0;
  if (armed) {
    WriteAll(state.fd, state.reset.data(), state.resetLength);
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
  if (haveProgramModes) tcsetattr(state.fd, TCSANOW, &programModes);
  continued = 1;
  errno = savedErrno;
}

}  // namespace

void ArmTerminalRestore(int fd) {
  state.fd = fd;
  state.haveModes = tcgetattr(fd, &state.modes) == 0;
  state.resetLength = 0;

  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
    stack_t ours{};
    ours.ss_sp = alternateStack.data();
    ours.ss_size = alternateStack.size();
    sigaltstack(&ours, nullptr);
  }

  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    struct sigaction old {};
    if (sigaction(kSignals[i], nullptr, &old) != 0) continue;
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) continue;
    struct sigaction ours {};
    ours.sa_sigaction = OnFatalSignal;
    ours.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigfillset(&ours.sa_mask);
    state.previous[i] = old;
    state.installed[i] = sigaction(kSignals[i], &ours, nullptr) == 0;
  }
  struct sigaction onContinue {};
  onContinue.sa_handler = OnContinue;
  sigemptyset(&onContinue.sa_mask);
  continued = 0;
  continueInstalled = sigaction(SIGCONT, &onContinue, &previousContinue) == 0;
  // Instead of the terminal library's own stop handling, which leaves the keypad and
  // mouse modes off after it continues.
  stopInstalled = false;
  if (sigaction(SIGTSTP, nullptr, &previousStop) == 0 && previousStop.sa_handler != SIG_IGN) {
    struct sigaction onStop {};
    onStop.sa_handler = OnStop;
    sigfillset(&onStop.sa_mask);
    stopInstalled = sigaction(SIGTSTP, &onStop, nullptr) == 0;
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
  for (std::size_t i = 0; i < kSignals.size(); ++i) {
    if (state.installed[i]) sigaction(kSignals[i], &state.previous[i], nullptr);
    state.installed[i] = false;
  }
  if (continueInstalled) sigaction(SIGCONT, &previousContinue, nullptr);
  if (stopInstalled) sigaction(SIGTSTP, &previousStop, nullptr);
  continueInstalled = false;
  stopInstalled = false;
}

bool TakeContinued() {
  if (!continued) return false;
  continued = 0;
  return true;
}

}  // namespace korva
