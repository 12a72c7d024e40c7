#include "support/random_events.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>
#include <utility>

#include "app/function_key_table.h"
#include "app/job_keeping.h"
#include "app/program.h"
#include "input/function_keys.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/program_state.h"
#include "platform/console.h"
#include "printer/printer_port.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "store/job_store.h"
#include "support/fixed_clock.h"
#include "support/render.h"
#include "support/scripted_console.h"

namespace korva::test {

namespace {

using Rng = std::mt19937_64;

int Uniform(Rng& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool Chance(Rng& rng, double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }

// A printer that takes every byte and now and then fails one with a random fault, or the
// close of a page (a spooler's exit status, a PDF that could not be written). onByte runs
// before each byte (keys typed while the page prints), onFault at each fault.
class FlakyPrinter : public PrinterPort {
 public:
  FlakyPrinter(Rng& rng, double faultRate) : rng_(rng), faultRate_(faultRate) {}
  PrinterStatus Open() override {
    open_ = true;
    return Maybe(faultRate_ * 20);
  }
  PrinterStatus Send(std::uint8_t) override {
    if (onByte) onByte();
    const PrinterStatus status = Maybe(faultRate_);
    if (status == PrinterStatus::Ok) ++bytes;
    return status;
  }
  PrinterStatus Close() override {
    const bool wasOpen = open_;
    open_ = false;
    if (!wasOpen) return PrinterStatus::Ok;
    ++closes;
    return Maybe(faultRate_ * 50);
  }
  std::string Name() const override { return "/dev/lp0"; }

  std::uint64_t bytes = 0;
  std::uint64_t faults = 0;
  std::uint64_t closes = 0;
  std::function<void()> onByte;
  std::function<void()> onFault;

 private:
  PrinterStatus Maybe(double p) {
    if (!Chance(rng_, p)) return PrinterStatus::Ok;
    ++faults;
    if (onFault) onFault();
    switch (Uniform(rng_, 0, 2)) {
      case 0: return PrinterStatus::OutOfPaper;
      case 1: return PrinterStatus::IOError;
      default: return PrinterStatus::TimeOut;
    }
  }
  Rng& rng_;
  double faultRate_;
  bool open_ = false;
};

// One scripted input: an event or a resize.
struct Step {
  TerminalInput event;
  int resizeRows = 0;
  int resizeCols = 0;
};

std::string Describe(const Step& s) {
  std::ostringstream out;
  if (s.resizeRows > 0) {
    out << "resize " << s.resizeCols << "x" << s.resizeRows;
    return out.str();
  }
  const TerminalInput& e = s.event;
  const int ch = e.key.Char();
  const int scan = e.key.ScanCode();
  if (e.mouse) {
    out << "mouse " << e.buttons << " at " << e.row << "," << e.col;
  } else if (e.key == KeyEsc) {
    out << "Esc";
  } else if (e.key == KeyEnter) {
    out << "Enter";
  } else if (e.key == KeyBackspace) {
    out << "Backspace";
  } else if (ch >= 32 && ch < 127) {
    out << "'" << static_cast<char>(ch) << "'";
  } else if (e.key.IsChar()) {
    out << "key " << ch;
  } else if (scan >= kScanF1 && scan <= kScanF10) {
    out << "F" << (scan - kScanF1 + 1);
  } else {
    out << "scan " << scan;
  }
  return out.str();
}

Step KeyStep(std::uint8_t ch) { return Step{TerminalInput::Char(ch)}; }
Step ExtendedStep(std::uint8_t scan) { return Step{TerminalInput::Extended(scan)}; }

constexpr std::uint8_t kOtherScans[] = {kScanHome, kScanEnd, kScanPgUp, kScanPgDn, kScanIns,
                                        kScanDel,  kScanF11, kScanF12, kScanF6,   kScanF8, kScanF9};
constexpr std::uint8_t kArrows[] = {kScanUp, kScanDown, kScanLeft, kScanRight};

// Weighted so that passes get through to the result screens and the windows of every
// function key open often, with a share of plain garbage.
Step RandomStep(Rng& rng, bool terminalSmall) {
  const int r = Uniform(rng, 0, 999);
  if (r < 150) return KeyStep(27);
  if (r < 260) return KeyStep(13);
  if (r < 360) return ExtendedStep(kArrows[Uniform(rng, 0, 3)]);
  if (r < 500) {
    static constexpr char kNumberKeys[] = "0123456789012345678901234567890123456789..--";
    return KeyStep(static_cast<std::uint8_t>(kNumberKeys[Uniform(rng, 0, sizeof kNumberKeys - 2)]));
  }
  if (r < 580) return KeyStep(static_cast<std::uint8_t>(Uniform(rng, 32, 126)));
  if (r < 620) return KeyStep(static_cast<std::uint8_t>(Uniform(rng, 1, 255)));  // controls, CP437
  if (r < 645) return KeyStep(8);
  if (r < 655) return KeyStep(9);
  if (r < 675) return KeyStep(static_cast<std::uint8_t>(Chance(rng, 0.5) ? 'y' : 'Y'));
  if (r < 760) return ExtendedStep(static_cast<std::uint8_t>(kScanF1 + Uniform(rng, 0, 9)));
  if (r < 775) return ExtendedStep(kOtherScans[Uniform(rng, 0, sizeof kOtherScans - 1)]);
  if (r < 780) return ExtendedStep(static_cast<std::uint8_t>(Uniform(rng, 1, 255)));
  if (r < 880) {
    const int b = Uniform(rng, 0, 19);
    const int buttons = b < 10 ? 0 : b < 15 ? 1 : b < 18 ? 2 : 3;
    return Step{TerminalInput::Mouse(buttons, Uniform(rng, 1, kScreenRows), Uniform(rng, 1, kScreenCols))};
  }
  if (r < 895) {
    static constexpr int kRows[] = {10, 20, 24, 25, 25, 30, 50};
    static constexpr int kCols[] = {40, 79, 80, 80, 100, 132};
    if (terminalSmall && Chance(rng, 0.7)) return Step{TerminalInput{}, 25 + Uniform(rng, 0, 10), 80 + Uniform(rng, 0, 40)};
    return Step{TerminalInput{}, kRows[Uniform(rng, 0, 6)], kCols[Uniform(rng, 0, 5)]};
  }
  return KeyStep(27);
}

// Now and then a few keys that make sense on the screen in use, so that passes get past
// the checks to the result screens and the print window, and both criteria are chosen.
std::vector<Step> PurposefulSteps(Rng& rng, HelpContext screen) {
  std::vector<Step> steps;
  // Emptied fields count as 0 and pass the checks.
  const auto emptyFields = [&steps] {
    for (int field = 0; field < 8; ++field) {
      for (int i = 0; i < 6; ++i) steps.push_back(KeyStep(8));
      steps.push_back(ExtendedStep(kScanDown));
    }
  };
  switch (screen) {
    case HelpContext::kProjectInformation:  // Up from the first field opens the criterion choice
      steps.push_back(ExtendedStep(kScanUp));
      if (Chance(rng, 0.5)) steps.push_back(ExtendedStep(kScanDown));
      steps.push_back(KeyStep(13));
      break;
    case HelpContext::kEquipmentDimensions:  // three distances that pass the checks
      for (int field = 0; field < 3; ++field) {
        for (int i = Uniform(rng, 1, 3); i > 0; --i) steps.push_back(KeyStep(static_cast<std::uint8_t>('0' + Uniform(rng, 1, 9))));
        steps.push_back(ExtendedStep(kScanDown));
      }
      // Now and then on through both readings screens, which a text that is not a number
      // left on either would stop.
      if (Chance(rng, 0.7)) {
        for (int screenLeft = 0; screenLeft < 2; ++screenLeft) {
          steps.push_back(KeyStep(27));
          emptyFields();
        }
      }
      break;
    case HelpContext::kDesiredReadings:
    case HelpContext::kRimFaceDesiredReadings:
    case HelpContext::kGrowthAndSag:  // then the actual readings as well
      emptyFields();
      steps.push_back(KeyStep(27));
      emptyFields();
      break;
    case HelpContext::kActualReadings:
    case HelpContext::kRimFaceReadings:
      emptyFields();
      break;
    case HelpContext::kVerticalResults:
    case HelpContext::kHorizontalResults:  // print
      steps.push_back(ExtendedStep(kScanF7));
      steps.push_back(KeyStep('y'));
      steps.push_back(KeyStep(13));
      break;
    default:
      break;
  }
  if (Chance(rng, 0.7)) steps.push_back(KeyStep(27));
  return steps;
}

// Esc leaves every field, window, menu and the calculator, and dismisses every wait for
// a key; F10 then asks to quit, Esc empties its line and "y" ends the program.
const Step kWayOut[] = {KeyStep(27), KeyStep(27), ExtendedStep(kScanF10), KeyStep(27), KeyStep('y'), KeyStep(13)};
constexpr int kWayOutTries = 12;

// A job store that keeps what it is given and now and then refuses, as a full disk does:
// the program must show its window and go on, wherever it stands.
class FlakyStore : public JobStore {
 public:
  FlakyStore(Rng& rng, double faultRate) : rng_(rng), faultRate_(faultRate) {}
  const std::string& Path() const override { return path_; }
  AlignmentJob Job() const override { return held_; }
  SaveResult SaveJob(const AlignmentJob& job) override { return Keep(job); }
  SaveResult AppendPass(const PassRecord& pass) override { return Keep(pass.job); }
  SaveResult AddPrintNote(const PrintNote&) override { return Keep(held_); }

  std::uint64_t saves = 0;
  std::uint64_t faults = 0;

 private:
  SaveResult Keep(const AlignmentJob& job) {
    ++saves;
    if (Chance(rng_, faultRate_)) {
      ++faults;
      return {false, "database or disk is full"};
    }
    held_ = job;
    return {};
  }

  Rng& rng_;
  double faultRate_;
  std::string path_ = "/var/lib/korva/random.korva";
  AlignmentJob held_;
};

struct Landmark {
  const char* name;
  const char* text;
};
// Texts by which each screen and window shows itself.
constexpr Landmark kLandmarks[] = {
    {"project information", " Project Information "},
    {"criterion choice", "Desired Readings Known"},
    {"equipment dimensions", " Equipment Dimensions "},
    {"desired readings", " Desired Indicator Readings "},
    {"growth and sag", " Desired Growth and Measured Bracket Sag "},
    {"actual readings", " Actual Indicator Readings "},
    {"input error", " Input Error "},
    {"vertical results", " Vertical Adjustments "},
    {"horizontal results", " Horizontal Adjustments "},
    {"help", "Help"},
    {"tolerances", " Allowable Misalignment "},
    {"maker information", " VOSK ENGINEERING "},
    {"calculator", "[ Calculator ]"},
    {"tools menu", "Tools═"},
    {"soft foot check", " Soft Foot Check "},
    {"tolerances by speed", " Tolerances by Speed "},
    {"thermal growth", " Thermal Growth "},
    {"missing reading", " Missing Reading "},
    {"print window", "[ PRINT WINDOW ]"},
    {"quit prompt", "EXIT NOW (Y/N)"},
    {"program error", " Program Error Window "},
    {"save failure", " Job Not Saved "},
};
constexpr char kBannerLandmark[] = "title banner";
constexpr char kSmallLandmark[] = "too-small terminal";

class Driver;
Driver* activeDriver = nullptr;

class Driver {
 public:
  Driver(const RandomEventsOptions& options)
      : options_(options), rng_(options.seed), printer_(rng_, options.printerFaultRate),
        store_(rng_, options.saveFaultRate), keeper_(store_, "/dev/lp0", true), clock_(CalendarDate{1990, 3, 15}) {}

  RandomEventsReport Run() {
    activeDriver = this;
    ResetProgram(program_);  // each start as a new process would have it
    console_.onExhausted = [this] { OnWait(); };
    printer_.onByte = [this] { TypeWhilePrinting(); };
    printer_.onFault = [this] {
      // The job as the fault found it: the print flow must give it back unchanged.
      faultJob_ = program_.state.job;
      handlersAtFault_ = report_.handlerCalls;
    };
    std::thread watchdog([this] { Watch(); });

    bool stop = false;
    while (!stop) {
      console_.mousePresent = Chance(rng_, 0.75);
      ScheduleExitCheck();
      ++report_.programStarts;
      const std::uint64_t eventsAtStart = played_;
      bool quit = false;
      try {
        (void)RunProgram(program_);
        quit = true;
      } catch (const ProgramExit&) {
        quit = true;
      } catch (const ScriptedConsole::ScriptExhausted&) {
        // Thrown by OnWait to end the run, or to start afresh after a failure.
        stop = played_ >= options_.events || Full();
      } catch (const std::exception& e) {
        Fail(std::string("an exception escaped the program: ") + e.what());
      } catch (const DimensionsTransfer&) {
        Fail("a transfer to the dimensions screen escaped the program");
      } catch (...) {
        Fail("an unknown exception escaped the program");
      }
      if (quit) {
        ++report_.quits;
        CheckProgramEnd();
        if (played_ == eventsAtStart) Fail("the program ended without reading any input");
        if (exitMode_) ++report_.exitChecks;
      } else if (exitMode_ && !stop) {
        ++report_.exitChecks;
      }
      exitMode_ = false;
      stopping_ = 0;
      script_.clear();
      // What was typed ahead went to the program that ended, not to the next one.
      while (console_.Pending() > 0) (void)console_.WaitEvent(0);
      if (played_ >= options_.events || Full()) stop = true;
      ResetProgram(program_);  // the next start as a new process would have it
    }

    {
      std::lock_guard<std::mutex> lock(watchMutex_);
      finished_ = true;
    }
    watchCv_.notify_all();
    watchdog.join();

    console_.onExhausted = nullptr;
    printer_.onByte = nullptr;
    printer_.onFault = nullptr;
    activeDriver = nullptr;
    report_.events = played_;
    report_.printedBytes = printer_.bytes;
    report_.printerFaults = printer_.faults;
    report_.saves = store_.saves;
    report_.saveFaults = store_.faults;
    report_.resizes = static_cast<std::uint64_t>(console_.resizes);
    return report_;
  }

  // A function-key handler run through its check: the window stack and the screen must
  // be as they were when it returns. Transfers of control pass through unchecked.
  Changed CheckedHandler(int key, FunctionKeyHandler handler, Program& program) {
    const int level = WindowLevel();
    const ScreenImage before = Screen();
    const bool prints = handler == &PrintHandler;
    if (prints) faultJob_.reset();
    const Changed changed = handler(program);
    ++report_.handlerCalls;
    // After a printer fault the job is as it was, unless another handler (F2 at the
    // error window) changed it meanwhile.
    if (prints && faultJob_) {
      ++report_.printFaultsChecked;
      if (report_.handlerCalls == handlersAtFault_ + 1 && !(program_.state.job == *faultJob_))
        Fail("the job changed after a printer fault");
      faultJob_.reset();
    }
    if (WindowLevel() != level) {
      Fail("F" + std::to_string(key) + " returned with " + std::to_string(WindowLevel()) +
           " windows open, " + std::to_string(level) + " before it");
    } else if (WithoutSaveMark(Screen()).cells != WithoutSaveMark(before).cells) {
      Fail("F" + std::to_string(key) + " returned without restoring the screen under it" +
           FirstDifference(before));
    }
    return changed;
  }

  // A save that fails or succeeds inside a handler (F2, F3) sets or clears the mark in
  // F9's place on the soft-key line: the one change a handler may leave.
  static ScreenImage WithoutSaveMark(ScreenImage image) {
    for (int c = 65; c <= 71; ++c) image.cells[static_cast<std::size_t>((kScreenRows - 1) * kScreenCols + c - 1)] = {};
    return image;
  }

 private:
  bool Full() const { return report_.failures.size() >= options_.maxFailures; }

  // Now and then a key typed while a page prints: read afterwards, or thrown away before
  // a printer's error window.
  void TypeWhilePrinting() {
    if (exitMode_ || played_ >= options_.events || !Chance(rng_, 0.002)) return;
    const Step s = RandomStep(rng_, false);
    if (s.resizeRows > 0) return;
    console_.PushTypedAhead(s.event);
    ++played_;
    ++report_.keysWhilePrinting;
    Remember(s);
  }

  void Fail(const std::string& what) {
    if (Full()) return;
    std::ostringstream out;
    out << "seed " << options_.seed << ", after event " << played_ << ": " << what << "\nlast events:";
    for (const std::string& e : recent_) out << " " << e;
    out << "\nscreen:\n" << ScreenPicture();
    report_.failures.push_back(out.str());
  }

  std::string FirstDifference(const ScreenImage& before) const {
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c) {
        const std::size_t i = static_cast<std::size_t>((r - 1) * kScreenCols + (c - 1));
        if (!(before.cells[i] == Screen().cells[i])) {
          std::ostringstream out;
          out << " (first at row " << r << ", column " << c << ")";
          return out.str();
        }
      }
    return {};
  }

  void ScheduleExitCheck() {
    const auto every = static_cast<int>(std::max<std::uint64_t>(options_.exitCheckEvery, 2));
    nextExitCheck_ = played_ + static_cast<std::uint64_t>(Uniform(rng_, every / 2, every + every / 2));
  }

  // The program waits for input: check what must hold there, then give it the next step.
  void OnWait() {
    progress_.fetch_add(1, std::memory_order_relaxed);
    console_.pausedMs = 0;  // counted only; kept small so that it never overflows
    WrapHandlers();
    CheckAtWait();

    if (played_ >= options_.events || Full()) Stop();
    if (!exitMode_ && played_ >= nextExitCheck_) {
      exitMode_ = true;
      exitStartedAt_ = played_;
      exitScreen_ = ScreenPicture();
    }
    if (exitMode_) {
      if (script_.empty()) {
        if (played_ - exitStartedAt_ >= (std::size(kWayOut) + 1) * std::size_t{kWayOutTries}) {
          Fail("Esc, F10, Esc, \"y\", Enter did not end the program, tried " +
               std::to_string(kWayOutTries) + " times from this screen:\n" + exitScreen_);
          Stop();
        }
        // Typed at the too-small notice, the keys would be dropped: the terminal first.
        if (console_.TooSmall()) script_.push_back(Step{TerminalInput{}, kScreenRows, kScreenCols});
        script_.insert(script_.end(), std::begin(kWayOut), std::end(kWayOut));
      }
    } else if (script_.empty()) {
      if (Chance(rng_, 0.08)) {
        const std::vector<Step> steps = PurposefulSteps(rng_, program_.state.help.screen);
        script_.insert(script_.end(), steps.begin(), steps.end());
      } else if (Chance(rng_, 0.02)) {
        const int n = Uniform(rng_, 2, 300);  // a paste, or keys typed ahead
        for (int i = 0; i < n; ++i) script_.push_back(RandomStep(rng_, console_.TooSmall()));
      } else {
        script_.push_back(RandomStep(rng_, console_.TooSmall()));
      }
    }
    // Hand over everything scripted: the program reads the rest without waiting.
    while (!script_.empty() && played_ < options_.events) {
      const Step s = script_.front();
      script_.pop_front();
      if (s.resizeRows > 0) console_.PushResize(s.resizeRows, s.resizeCols);
      else console_.Push(s.event);
      ++played_;
      Remember(s);
    }
  }

  // Ends the program's run from inside its wait for input. The end of the script must
  // pass through the program: a program that caught it would wait again for ever.
  [[noreturn]] void Stop() {
    if (++stopping_ > 100) {
      std::fprintf(stderr, "random events: the program catches the end of the script and goes on (seed %llu)\n",
                   static_cast<unsigned long long>(options_.seed));
      std::abort();
    }
    throw ScriptedConsole::ScriptExhausted{};
  }

  void Remember(const Step& s) {
    recent_.push_back(Describe(s));
    if (recent_.size() > 24) recent_.pop_front();
  }

  void CheckAtWait() {
    const ScreenImage& grid = Screen();
    if (grid.cursorRow < 1 || grid.cursorRow > kScreenRows || grid.cursorCol < 1 || grid.cursorCol > kScreenCols)
      Fail("the cursor stands off the screen at " + std::to_string(grid.cursorRow) + "," +
           std::to_string(grid.cursorCol));
    const int level = WindowLevel();
    if (level < 0 || level > kMaxWindows) Fail("the window stack holds " + std::to_string(level) + " windows");
    report_.deepestWindowLevel = std::max(report_.deepestWindowLevel, level);
    if (console_.shows > 0 && !(console_.lastShown.cells == grid.cells))
      Fail("the program waits for input without showing the screen it drew");

    if (console_.TooSmall()) report_.reached.insert(kSmallLandmark);
    // Only the banner frames row 25.
    if (CellAt(kScreenRows, 1).ch == 200 && CellAt(1, 1).ch == 201) report_.reached.insert(kBannerLandmark);
    const std::string picture = ScreenPicture();
    for (const Landmark& l : kLandmarks)
      if (picture.find(l.text) != std::string::npos) report_.reached.insert(l.name);
  }

  // After F10 and "y": the screen blank, and no window open but the title line (which
  // the cycle keeps open under every screen and the end does not close).
  void CheckProgramEnd() {
    if (WindowLevel() > 1) Fail("the program ended with " + std::to_string(WindowLevel()) + " windows open");
    for (int r = 1; r <= kScreenRows; ++r)
      for (int c = 1; c <= kScreenCols; ++c) {
        const std::uint8_t ch = CellAt(r, c).ch;
        if (ch != 0 && ch != ' ') {
          Fail("the program ended with text left on the screen");
          return;
        }
      }
  }

  void WrapHandlers();

  // Aborts the whole process when the program stops asking for input: a hang must not
  // stall CI until its time-out, and the seed and event count say how to reproduce it.
  void Watch() {
    std::unique_lock<std::mutex> lock(watchMutex_);
    std::uint64_t seen = progress_.load();
    auto lastChange = std::chrono::steady_clock::now();
    while (!finished_) {
      watchCv_.wait_for(lock, std::chrono::seconds(1));
      const std::uint64_t now = progress_.load();
      if (now != seen) {
        seen = now;
        lastChange = std::chrono::steady_clock::now();
      } else if (std::chrono::steady_clock::now() - lastChange > std::chrono::seconds(options_.hangSeconds)) {
        std::fprintf(stderr,
                     "random events: the program has asked for no input for %d s (seed %llu, about "
                     "event %llu): it hangs\n",
                     options_.hangSeconds, static_cast<unsigned long long>(options_.seed),
                     static_cast<unsigned long long>(played_));
        std::abort();
      }
    }
  }

  RandomEventsOptions options_;
  Rng rng_;
  ScriptedConsole console_;
  FlakyPrinter printer_;
  FlakyStore store_;
  JobStoreKeeper keeper_;
  FixedClock clock_;
  Program program_{{.console = console_, .clock = clock_, .printer = printer_, .keeper = &keeper_}};
  RandomEventsReport report_;
  std::uint64_t played_ = 0;
  std::deque<Step> script_;
  std::deque<std::string> recent_;
  std::uint64_t nextExitCheck_ = 0;
  bool exitMode_ = false;
  std::uint64_t exitStartedAt_ = 0;
  std::string exitScreen_;
  int stopping_ = 0;
  std::optional<AlignmentJob> faultJob_;
  std::uint64_t handlersAtFault_ = 0;

  std::atomic<std::uint64_t> progress_{0};
  std::mutex watchMutex_;
  std::condition_variable watchCv_;
  bool finished_ = false;
};

// The checked form of the handler in row Row of the program's function-key table.
template <std::size_t Row>
Changed Checked(Program& program) {
  const FunctionKeyDefinition& row = kFunctionKeyTable[Row];
  return activeDriver->CheckedHandler(row.key, row.handler, program);
}

template <std::size_t... Rows>
constexpr std::array<FunctionKeyHandler, sizeof...(Rows)> CheckedRows(std::index_sequence<Rows...>) {
  return {&Checked<Rows>...};
}
constexpr auto kChecked = CheckedRows(std::make_index_sequence<std::size(kFunctionKeyTable)>());

// Start-up installs the table's handlers (again at each restart): put the checked form of
// each in its place, armed or not.
void Driver::WrapHandlers() {
  for (std::size_t row = 0; row < kChecked.size(); ++row)
    SetFunctionKeyHandler(kFunctionKeyTable[row].key, kChecked[row]);
}

}  // namespace

const std::vector<std::string>& RandomEventsLandmarks() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v{kBannerLandmark, kSmallLandmark};
    for (const Landmark& l : kLandmarks) v.emplace_back(l.name);
    return v;
  }();
  return names;
}

RandomEventsReport PlayRandomEvents(const RandomEventsOptions& options) {
  Driver driver(options);
  return driver.Run();
}

void AddRunCounts(RandomEventsReport& total, const RandomEventsReport& run) {
  total.events += run.events;
  total.programStarts += run.programStarts;
  total.quits += run.quits;
  total.exitChecks += run.exitChecks;
  total.handlerCalls += run.handlerCalls;
  total.printedBytes += run.printedBytes;
  total.printerFaults += run.printerFaults;
  total.saves += run.saves;
  total.saveFaults += run.saveFaults;
  total.printFaultsChecked += run.printFaultsChecked;
  total.keysWhilePrinting += run.keysWhilePrinting;
  total.resizes += run.resizes;
  total.deepestWindowLevel = std::max(total.deepestWindowLevel, run.deepestWindowLevel);
  total.reached.insert(run.reached.begin(), run.reached.end());
}

}  // namespace korva::test
