#include "platform/ncurses_console.h"

#define NCURSES_WIDECHAR 1
#include <langinfo.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <csignal>
#include <thread>

#include "job/fault.h"
#include "job/text_words.h"
#include "job/write_all.h"
#include "platform/key_decoder.h"
#include "platform/terminal_restore.h"

namespace korva {

namespace {

// Mouse reports: presses and releases, every pointer movement, in the SGR encoding where
// the terminal has it (X10's single bytes cannot carry a column past 223).
constexpr char kMouseOn[] = "\033[?1000h\033[?1003h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1003l\033[?1000l";

using SteadyClock = std::chrono::steady_clock;

// How far apart a window's bells ring: past xterm's 200 ms, in which it sounds no second.
constexpr int kBellSpacingMs = 300;

// The keyboard mode that tells Esc from the start of a sequence without a wait ("CSI > 1 u"
// pushes it, "CSI < u" pops it). A terminal that does not speak it ignores both, and Esc
// is then taken after the sequence gap.
constexpr char kDisambiguateOn[] = "\033[>1u";
constexpr char kDisambiguateOff[] = "\033[<u";

// The sequence gap: ESCDELAY in milliseconds, as ncurses programs read it, for a slow link.
int SequenceGapMs() {
  const char* text = std::getenv("ESCDELAY");
  if (text == nullptr || *text == '\0') return kSequenceGapMs;
  char* end = nullptr;
  const long ms = std::strtol(text, &end, 10);
  if (*end != '\0' || ms < 1) return kSequenceGapMs;
  return static_cast<int>(std::min(ms, 60000L));
}

// A terminfo string without its padding delays ("$<5>"), or "" when absent.
std::string Capability(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  for (const char* p = s; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

void WriteToTerminal(const char* bytes) { (void)WriteAll(STDOUT_FILENO, bytes, std::strlen(bytes)); }

int MillisecondsUntil(SteadyClock::time_point when) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - SteadyClock::now()).count();
  return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Whether the locale's character set has a glyph, one cell wide: the grid must not shift
// (a CJK locale makes some of the symbols two cells wide).
bool LocaleCanShow(char32_t glyph) {
  char buffer[MB_LEN_MAX];
  std::mbstate_t state{};
  return std::wcrtomb(buffer, static_cast<wchar_t>(glyph), &state) != static_cast<std::size_t>(-1) &&
         wcwidth(static_cast<wchar_t>(glyph)) == 1;
}

}  // namespace

// A global with external linkage, so that an optimising build cannot drop the store.
SCREEN* heldPrescreen = nullptr;

NcursesConsole::NcursesConsole() : decoder_(SequenceGapMs()) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
    throw TerminalUnavailable("korva: standard input and output must be a terminal");
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0')
    throw TerminalUnavailable("korva: TERM is not set; set it to the name of your terminal");

  // A failed newterm drops ncurses' only pointer to its pre-screen block, which leak
  // checkers then report; holding one here keeps it reachable.
  heldPrescreen = new_prescr();

  // Before ncurses starts, so that it leaves the signals, the stop and the resize to us.
  ArmTerminalRestore(STDOUT_FILENO);
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) {
    DisarmTerminalRestore();
    throw TerminalUnavailable(std::string("korva: unknown terminal type '") + term + "'");
  }
  set_term(screen_);
  if (Capability("cup").empty()) {
    endwin();
    delscreen(screen_);
    screen_ = nullptr;
    DisarmTerminalRestore();
    throw TerminalUnavailable(std::string("korva: the terminal '") + term +
                              "' cannot place the cursor");
  }

  // Input is read and decoded here, not by ncurses, so that every escape sequence is
  // known or dropped whole (key_decoder.h); ncurses only draws.
  raw();
  noecho();
  nonl();
  leaveok(stdscr, FALSE);

  // Unicode glyphs in a UTF-8 locale; elsewhere the line-drawing set for frames and
  // blocks, the locale's own characters where it has them, and ASCII for the rest.
  const bool unicode = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<std::uint8_t>(ch);
    const char32_t wide = WideGlyphFor(c);
    wideGlyph_[ch] = unicode ? LocaleCanShow(wide)
                             : NarrowGlyphFor(c).acs == 0 && wide >= 128 && LocaleCanShow(wide);
  }

  const char* noColor = std::getenv("NO_COLOR");
  const bool colourWanted = noColor == nullptr || *noColor == '\0';
  if (colourWanted && has_colors() && start_color() == OK) {
    if (COLORS >= 16) depth_ = ColourDepth::Sixteen;
    else if (COLORS >= 8) depth_ = ColourDepth::Eight;
  }
  if (depth_ != ColourDepth::Mono) {
    // A terminal that cannot reset to its own colours takes no assumed ones either.
    const TerminalStyle resting = StyleForAttr(kRestingAttr, depth_);
    if (assume_default_colors(resting.fg, resting.bg) == OK) resting_ = resting;
    surroundPair_ = PairFor(AnsiColour(0), AnsiColour(0));
  }

  mouse_ = !Capability("kmous").empty();
  // The keypad in application mode (its keys then differ from the digits row), the mouse,
  // and bracketed paste where the terminal has it.
  modesOn_ = Capability("smkx");
  modesOff_ = Capability("rmkx");
  if (mouse_) {
    modesOn_ += kMouseOn;
    modesOff_ = kMouseOff + modesOff_;
  }
  const std::string pasteOn = Capability("BE");
  const std::string pasteOff = Capability("BD");
  if (!pasteOn.empty() && !pasteOff.empty()) {
    modesOn_ += pasteOn;
    modesOff_ = pasteOff + modesOff_;
  }
  modesOn_ += kDisambiguateOn;
  modesOff_ = kDisambiguateOff + modesOff_;

  std::string reset = "\030";  // CAN: ends any sequence that was half-way out
  reset += modesOff_;
  reset += Capability("sgr0");
  reset += Capability("op");
  std::string cnorm = Capability("cnorm");
  if (cnorm.empty()) cnorm = "\033[?25h";
  // The cursor on both screens: some terminals keep its visibility per screen.
  reset += cnorm + Capability("rmcup") + cnorm;
  SetTerminalResetSequence(reset);

  // Until its first endwin ncurses sends its output at every cursor move (some fifty
  // writes for the first screen, a third of its time); once it is suspended and resumed
  // it sends each refresh whole. The pause is given before anything is drawn.
  def_prog_mode();
  endwin();
  tooSmall_ = TooSmall();
  Redraw();  // enters the alternate screen
  WriteToTerminal(modesOn_.c_str());
}

NcursesConsole::~NcursesConsole() {
  if (screen_ == nullptr) return;
  if (!inBackground_) {
    wrefresh(stdscr);
    WriteToTerminal(modesOff_.c_str());
  }
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  DisarmTerminalRestore();
}

bool NcursesConsole::TooSmall() const {
  return getmaxy(stdscr) < kScreenRows || getmaxx(stdscr) < kScreenCols;
}

short NcursesConsole::PairFor(int fg, int bg) {
  if (fg == resting_.fg && bg == resting_.bg) return 0;
  short& pair = pairs_[fg][bg];
  if (pair == 0 && nextPair_ < COLOR_PAIRS &&
      init_pair(nextPair_, static_cast<short>(fg), static_cast<short>(bg)) == OK)
    pair = nextPair_++;
  return pair;  // 0 only when the terminal runs out of pairs
}

void NcursesConsole::UseRestingColours(bool resting) {
  if (resting_.fg < 0) return;
  if (!resting) {
    assume_default_colors(-1, -1);
    return;
  }
  // Every redraw clears first, and ncurses sends pair 0's colours in full before a clear:
  // after a stop, which gave the terminal back its own colours, they are right again.
  assume_default_colors(resting_.fg, resting_.bg);
}

void NcursesConsole::DrawSurround() {
  // In the resting colours the terminal's own are out of reach: the cells beside and below
  // the 80 x 25 grid are black, as beyond a PC's text screen.
  if (resting_.fg < 0) return;
  const chtype blank = static_cast<chtype>(' ') | static_cast<chtype>(COLOR_PAIR(surroundPair_));
  for (int r = 0; r < getmaxy(stdscr); ++r) mvwhline(stdscr, r, 0, blank, getmaxx(stdscr));
}

void NcursesConsole::DrawCell(int r, int c, const ScreenCell& cell) {
  const TerminalStyle style = StyleForAttr(cell.attr, depth_);
  attr_t attrs = A_NORMAL;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  if (style.reverse) attrs |= A_REVERSE;
  const short pair = depth_ == ColourDepth::Mono ? 0 : PairFor(style.fg, style.bg);
  const std::uint8_t ch = style.invisible ? std::uint8_t{' '} : cell.ch;

  if (wideGlyph_[ch]) {
    wchar_t text[2] = {static_cast<wchar_t>(WideGlyphFor(ch)), L'\0'};
    cchar_t cc;
    setcchar(&cc, text, attrs, pair, nullptr);
    mvwadd_wch(stdscr, r, c, &cc);
  } else {
    // The line-drawing set where the terminal has one; ncurses itself falls back to
    // + - | where it has not.
    const NarrowGlyph narrow = NarrowGlyphFor(ch);
    chtype glyph = narrow.acs != 0 ? NCURSES_ACS(narrow.acs)
                                   : static_cast<chtype>(static_cast<unsigned char>(narrow.ascii));
    mvwaddch(stdscr, r, c, glyph | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
  }
}

void NcursesConsole::DrawImage() {
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenCols; ++c) DrawCell(r, c, last_.cells[static_cast<std::size_t>(r * kScreenCols + c)]);
  drawn_ = last_;
  drawnValid_ = true;
}

bool NcursesConsole::DrawChanges() {
  // A typed key changes a cell or two: only the cells that differ from what the window
  // holds are given to ncurses, so that a key costs what it changes, not the screen.
  static_assert(sizeof(ScreenCell) == 2, "cells are compared as bytes");
  constexpr std::size_t kRowBytes = sizeof(ScreenCell) * kScreenCols;
  bool changed = false;
  for (int r = 0; r < kScreenRows; ++r) {
    const std::size_t first = static_cast<std::size_t>(r * kScreenCols);
    if (std::memcmp(&last_.cells[first], &drawn_.cells[first], kRowBytes) == 0) continue;
    for (int c = 0; c < kScreenCols; ++c) {
      const std::size_t i = first + static_cast<std::size_t>(c);
      if (last_.cells[i] == drawn_.cells[i]) continue;
      DrawCell(r, c, last_.cells[i]);
      drawn_.cells[i] = last_.cells[i];
      changed = true;
    }
  }
  return changed;
}

void NcursesConsole::DrawNotice() {
  werase(stdscr);
  const std::vector<std::string> lines = SmallTerminalNotice(getmaxx(stdscr), getmaxy(stdscr));
  for (std::size_t i = 0; i < lines.size(); ++i)
    mvwaddstr(stdscr, static_cast<int>(i), 0, lines[i].c_str());
}

void NcursesConsole::PlaceCursor() {
  const bool visible = !tooSmall_ && haveImage_ && last_.cursorVisible;
  const int wanted = visible ? 1 : 0;
  if (wanted != cursorShown_) {
    curs_set(wanted);
    cursorShown_ = wanted;
  }
  if (!tooSmall_ && haveImage_) {
    wmove(stdscr, std::clamp(last_.cursorRow, 1, kScreenRows) - 1,
          std::clamp(last_.cursorCol, 1, kScreenCols) - 1);
  }
}

void NcursesConsole::Redraw() {
  clearok(curscr, TRUE);  // the terminal may show anything after a resize
  UseRestingColours(!tooSmall_);  // the notice in the terminal's own colours
  werase(stdscr);
  drawnValid_ = false;
  if (tooSmall_) {
    DrawNotice();
  } else {
    DrawSurround();
    if (haveImage_) DrawImage();
  }
  PlaceCursor();
  wrefresh(stdscr);
}

void NcursesConsole::Show(const ScreenImage& image) {
  last_ = image;
  haveImage_ = true;
  Settle();
  if (tooSmall_ || inBackground_) return;  // the notice stays until the terminal is large enough
  if (drawnValid_) {
    const bool cursorSame = drawn_.cursorRow == last_.cursorRow && drawn_.cursorCol == last_.cursorCol &&
                            drawn_.cursorVisible == last_.cursorVisible;
    // Nothing to send (a refused key): ncurses is not even asked.
    if (!DrawChanges() && cursorSame) return;
    drawn_.cursorRow = last_.cursorRow;
    drawn_.cursorCol = last_.cursorCol;
    drawn_.cursorVisible = last_.cursorVisible;
  } else {
    DrawImage();
  }
  PlaceCursor();
  wrefresh(stdscr);
}

void NcursesConsole::SwitchModesOn() {
  // ncurses does not know the terminal was given back: the tty modes, the alternate
  // screen, keypad, mouse and paste modes are sent again, then the whole screen.
  reset_prog_mode();
  WriteToTerminal(Capability("smcup").c_str());
  Redraw();
  WriteToTerminal(modesOn_.c_str());
}

void NcursesConsole::ReadSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != getmaxy(stdscr) || size.ws_col != getmaxx(stdscr))) {
    resizeterm(size.ws_row, size.ws_col);
  }
  tooSmall_ = TooSmall();
}

void NcursesConsole::Settle() {
  if (TakeContinued() || inBackground_) {
    // Continued in the background (bg): the terminal is the shell's. Stop again, as a
    // background job does that wants the terminal; `fg` continues the program. Where
    // that stop is not possible (an orphaned process group), wait for the next continue.
    while (!InForeground()) {
      inBackground_ = true;
      raise(SIGTTOU);
      if (InForeground()) break;
      if (!TakeContinued()) {
        pollfd wake{SignalWakeFd(), POLLIN, 0};
        (void)poll(&wake, wake.fd >= 0 ? 1 : 0, 1000);
        DrainSignalWake();
      }
    }
    inBackground_ = false;
    (void)TakeResized();
    // The size may have changed while the program was stopped.
    ReadSize();
    SwitchModesOn();
    return;
  }
  if (TakeResized()) {
    ReadSize();
    Redraw();
  }
}

void NcursesConsole::TakeDecoded(const std::vector<TerminalInput>& events) {
  for (const TerminalInput& e : events) {
    if (tooSmall_) continue;  // typed at the notice
    if (e.mouse) {
      if (!mouse_) continue;
      pointer_ = {e.row, e.col};
    }
    pending_.push_back(e);
  }
}

NcursesConsole::ReadResult NcursesConsole::ReadOnce(int waitMs) {
  Settle();
  int wait = waitMs;
  if (const std::optional<SteadyClock::time_point> held = decoder_.Deadline()) {
    const int left = MillisecondsUntil(*held);
    wait = wait < 0 ? left : std::min(wait, left);
  }
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
  int answer = poll(fds, count, 0);
  if (answer == 0 && wait != 0) {
    // Everything typed ahead has been read: what comes after the wait is a new burst,
    // unless a paste goes on.
    if (!decoder_.Pasting()) ++burst_;
    answer = poll(fds, count, wait);
  }
  if (answer < 0) return ReadResult::Dropped;  // a signal: looked at on the next round
  if (fds[1].revents != 0) {
    DrainSignalWake();
    Settle();
  }

  std::vector<TerminalInput> events;
  const std::size_t before = pending_.size();
  if (fds[0].revents & POLLIN) {
    char buffer[4096];
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    // A terminal that went away: end rather than spin.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw ProgramExit{1};
    if (n > 0) decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), SteadyClock::now(), events);
  } else if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) {
    throw ProgramExit{1};
  } else if (answer == 0) {
    decoder_.Expire(SteadyClock::now(), events);
    if (events.empty()) return ReadResult::Nothing;
  }
  TakeDecoded(events);
  return pending_.size() > before ? ReadResult::Event : ReadResult::Dropped;
}

std::optional<TerminalInput> NcursesConsole::WaitEvent(int timeoutMs) {
  using Clock = SteadyClock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  for (;;) {
    if (!tooSmall_ && !pending_.empty()) {
      TerminalInput e = pending_.front();
      pending_.pop_front();
      ++taken_;
      return e;
    }
    // A terminal too small waits, whatever the time-out: the program must not go on
    // behind the notice.
    int waitMs = -1;
    if (timeoutMs >= 0 && !tooSmall_) waitMs = MillisecondsUntil(deadline);
    const ReadResult r = ReadOnce(waitMs);
    if (r == ReadResult::Nothing && waitMs >= 0 && Clock::now() >= deadline) return std::nullopt;
  }
}

bool NcursesConsole::InputWaiting() {
  if (tooSmall_) return false;
  for (;;) {
    if (!pending_.empty()) return true;
    if (ReadOnce(0) == ReadResult::Nothing) return false;
  }
}

void NcursesConsole::DiscardInput() {
  // What the terminal has sent and the program has not read, and what is read already.
  tcflush(STDIN_FILENO, TCIFLUSH);
  for (;;) {
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) break;
    char buffer[4096];
    if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
  }
  decoder_.Reset();
  pending_.clear();
}

void NcursesConsole::Beep() {
  Settle();
  if (inBackground_) return;
  // Every bell asked for rings, but a run of refused keys that came in one burst (a paste
  // into a full field, type-ahead) rings once: a key was taken between the two bells and
  // no wait for input came between them.
  const bool sameRun = lastBell_ && lastBell_->burst == burst_ && lastBell_->taken != taken_;
  lastBell_ = Bell{burst_, taken_};
  if (sameRun) return;
  Ring();
}

void NcursesConsole::AlertBell() {
  Settle();
  if (inBackground_) return;
  // Two bells close together sound as one: tmux passes on one bell of what it reads at
  // once, and xterm sounds none within 200 ms of the last. So this one waits, in a timed
  // sleep, until the last is far enough behind; keys typed meanwhile wait in the
  // terminal's queue for the next read.
  if (lastRang_) Pause(MillisecondsUntil(*lastRang_ + std::chrono::milliseconds(kBellSpacingMs)));
  lastBell_ = Bell{burst_, taken_};
  Ring();
}

void NcursesConsole::Ring() {
  beep();  // written and flushed at once
  lastRang_ = SteadyClock::now();
}

void NcursesConsole::Pause(int milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::vector<std::string> SmallTerminalNotice(int cols, int rows) {
  const std::string paragraphs[] = {
      "KORVA needs a terminal of at least 80 columns by 25 rows;",
      "this one has " + std::to_string(cols) + " columns by " + std::to_string(rows) + " rows.",
      "Make the window larger to go on.",
  };
  const std::size_t width = static_cast<std::size_t>(std::max(cols, 1));
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    auto endLine = [&] {
      if (!line.empty()) lines.push_back(line);
      line.clear();
    };
    for (std::string word : TextWords(paragraph)) {
      if (!line.empty() && line.size() + 1 + word.size() > width) endLine();
      while (word.size() > width) {  // a word wider than the terminal is cut
        lines.push_back(word.substr(0, width));
        word.erase(0, width);
      }
      if (word.empty()) continue;
      line += line.empty() ? word : " " + word;
    }
    endLine();
  }
  if (rows >= 1 && lines.size() > static_cast<std::size_t>(rows)) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace korva
