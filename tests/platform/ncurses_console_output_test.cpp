// What the real console sends to a terminal: the real NcursesConsole in a child process on
// a pseudo-terminal (xterm-256color, 80 x 25), the parent reading every byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cstring>
#include <functional>
#include <string>

#include "platform/ncurses_console.h"

namespace korva {
namespace {

// Markers the child writes straight to the terminal between steps.
constexpr char kTyped[] = "<typed>";
constexpr char kStopped[] = "<stop>";
constexpr char kContinued[] = "<continued>";
constexpr char kEnded[] = "<ended>";
constexpr char kReady[] = "<ready>";  // the child reads what is typed from here on

void Mark(const char* marker) {
  std::fflush(stdout);
  [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, marker, std::strlen(marker));
}

// Runs body in a child whose standard input and output are a fresh pseudo-terminal,
// continues it whenever it stops, and returns all it wrote. The keys in typed are typed
// at once when the child marks kReady.
std::string TerminalOutputOf(const std::function<void()>& body, const std::string& typed = "") {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return "no pty";
  const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
  if (slave < 0) return "no pty";
  winsize size{};
  size.ws_row = kScreenRows;
  size.ws_col = kScreenCols;
  ioctl(master, TIOCSWINSZ, &size);
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    close(master);
    dup2(slave, STDIN_FILENO);
    dup2(slave, STDOUT_FILENO);
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    std::setlocale(LC_ALL, "C.UTF-8");
    body();
    std::fflush(stdout);  // what a normal end would still send
    _exit(0);
  }
  close(slave);
  std::string out;
  for (bool running = true;;) {
    pollfd p{master, POLLIN, 0};
    if (poll(&p, 1, 20) > 0) {
      char buffer[4096];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n > 0) {
        const bool wasReady = out.find(kReady) != std::string::npos;
        out.append(buffer, static_cast<std::size_t>(n));
        if (!wasReady && !typed.empty() && out.find(kReady) != std::string::npos)
          [[maybe_unused]] ssize_t w = write(master, typed.data(), typed.size());
        continue;
      }
      if (!running) break;
    } else if (!running) {
      break;
    }
    if (running) {
      int status = 0;
      const pid_t done = waitpid(pid, &status, WNOHANG | WUNTRACED);
      if (done == pid && WIFSTOPPED(status)) kill(pid, SIGCONT);
      else if (done == pid) running = false;
    }
  }
  close(master);
  return out;
}

std::string Between(const std::string& out, const std::string& from, const std::string& to) {
  const std::size_t a = out.find(from);
  const std::size_t b = out.find(to, a == std::string::npos ? 0 : a);
  if (a == std::string::npos || b == std::string::npos) return "(marker missing)";
  return out.substr(a + from.size(), b - a - from.size());
}

// A form screen, light grey on blue, with a field being edited in blue on light grey.
ScreenImage FormWithField() {
  ScreenImage image;
  for (ScreenCell& cell : image.cells) cell = {' ', 0x17};
  for (int c = 21; c < 46; ++c) image.cells[static_cast<std::size_t>(5 * kScreenCols + c)] = {' ', 0x71};
  image.cursorRow = 6;
  image.cursorCol = 22;
  return image;
}

TEST(NcursesConsoleOutput, ACharacterTypedIntoAFieldCostsAtMostTwelveBytes) {
  const std::string out = TerminalOutputOf([] {
    NcursesConsole console;
    ScreenImage image = FormWithField();
    console.Show(image);
    Mark(kTyped);
    image.cells[5 * kScreenCols + 21].ch = 'a';
    image.cursorCol = 23;
    console.Show(image);
    Mark(kEnded);
  });
  const std::string typed = Between(out, kTyped, kEnded);
  EXPECT_NE(typed.find('a'), std::string::npos) << typed;
  EXPECT_LE(typed.size(), 12u) << typed;
}

std::size_t Bells(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\a')); }

TEST(NcursesConsoleOutput, EveryBellAskedForRingsButARefusedBurstRingsOnce) {
  const std::string out = TerminalOutputOf(
      [] {
        NcursesConsole console;
        console.Show(FormWithField());
        Mark(kReady);
        // Three keys typed ahead, each refused with a bell: one bell. Then a window that
        // rings twice: two.
        for (int i = 0; i < 3; ++i) {
          (void)console.WaitEvent(2000);
          console.Beep();
        }
        Mark(kTyped);
        console.Beep();
        console.Beep();
        Mark(kEnded);
      },
      "abc");
  EXPECT_EQ(Bells(Between(out, kReady, kTyped)), 1u);
  EXPECT_EQ(Bells(Between(out, kTyped, kEnded)), 2u);
}

// A key refused with a bell, then in the same read Esc (as the disambiguating keyboard
// mode sends it), which opens a window of two bells: all three ring, each of the window's
// a timed wait after the bell before it, so that a terminal sounds every one.
TEST(NcursesConsoleOutput, AWindowsBellsRingSpacedAfterARefusedKeyOfTheSameRead) {
  const std::string out = TerminalOutputOf(
      [] {
        NcursesConsole console;
        console.Show(FormWithField());
        Mark(kReady);
        (void)console.WaitEvent(2000);  // "a", refused
        console.Beep();
        (void)console.WaitEvent(2000);  // Esc, taken
        Mark(kTyped);
        const auto start = std::chrono::steady_clock::now();
        console.AlertBell();
        console.AlertBell();
        const auto waited = std::chrono::steady_clock::now() - start;
        Mark(waited >= std::chrono::milliseconds(500) ? "<spaced>" : "<close together>");
        Mark(kEnded);
      },
      "a\033[27u");
  EXPECT_EQ(Bells(Between(out, kReady, kTyped)), 1u);
  EXPECT_EQ(Bells(Between(out, kTyped, kEnded)), 2u);
  EXPECT_NE(out.find("<spaced>"), std::string::npos);
}

TEST(NcursesConsoleOutput, TheDisambiguatingKeyboardModeIsAskedForAndGivenBack) {
  const std::string out = TerminalOutputOf([] {
    NcursesConsole console;
    console.Show(FormWithField());
  });
  const std::size_t on = out.find("\033[>1u");
  ASSERT_NE(on, std::string::npos) << out;
  EXPECT_NE(out.find("\033[<u", on), std::string::npos) << out;
}

TEST(NcursesConsoleOutput, TheTerminalIsLeftInItsOwnColours) {
  const std::string out = TerminalOutputOf([] {
    NcursesConsole console;
    console.Show(FormWithField());
  });
  // Back on the normal screen nothing sets a colour again, not even bytes left over in a
  // buffer that only the program's end flushes.
  const std::size_t normalScreen = out.rfind("\033[?1049l");
  ASSERT_NE(normalScreen, std::string::npos) << out;
  const std::string after = out.substr(normalScreen);
  EXPECT_EQ(after.find("\033[3"), std::string::npos) << after;
  EXPECT_EQ(after.find("\033[4"), std::string::npos) << after;
}

TEST(NcursesConsoleOutput, AfterAStopTheRedrawClearsInTheRestingColours) {
  // The stop gives the terminal back its own colours; unless the resting colours are sent
  // again before the clear, the blanks of the field would stay in the terminal's own.
  const std::string out = TerminalOutputOf([] {
    NcursesConsole console;
    console.Show(FormWithField());
    Mark(kStopped);
    raise(SIGTSTP);
    Mark(kContinued);
    console.InputWaiting();  // the first read after a continue redraws
    Mark(kEnded);
  });
  const std::string redraw = Between(out, kContinued, kEnded);
  const std::size_t clear = redraw.find("\033[2J");
  ASSERT_NE(clear, std::string::npos) << redraw;
  const std::string beforeClear = redraw.substr(0, clear);
  EXPECT_NE(beforeClear.find("\033[34m"), std::string::npos) << beforeClear;
  EXPECT_NE(beforeClear.find("\033[47m"), std::string::npos) << beforeClear;
}

}  // namespace
}  // namespace korva
