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
}

}  // namespace korva
