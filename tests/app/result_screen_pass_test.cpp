// What a result screen shows, prints and keeps is its own pass: F2 there clears the job for
// the next pass and leaves the pass to the tools and to F7, and what F3 and the tools change
// there amends that pass, so that the stored pass prints the page that was printed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/job_keeping.h"
#include "app/program.h"
#include "job/job.h"
#include "job/program_state.h"
#include "platform/key.h"
#include "compute/compute_alignment.h"
#include "printer/printer_pdf.h"
#include "report/print_page.h"
#include "store/job_file.h"
#include "support/fake_printer.h"
#include "support/printer_test_files.h"
#include "support/screen_fixture.h"

namespace korva::test {
namespace {

constexpr std::uint8_t kEsc = 27, kEnter = 13, kDown = 80;

std::uint8_t F(int n) { return static_cast<std::uint8_t>(kScanF1 + n - 1); }

class ResultScreenPassTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    file = JobFile::Open(folder / "pump7.korva", JobFile::Start::Keep);
    keeper = std::make_unique<JobStoreKeeper>(*file, "test printer", true);
    program.keeper = keeper.get();
  }
  void TearDown() override {
    console.onExhausted = nullptr;
    program.keeper = nullptr;
    keeper.reset();
    file.reset();
    ResetProgram(program);
    ScreenTest::TearDown();
  }

  // One stop on the result screens: look at what waits, then the keys to go on with.
  struct Step {
    std::function<void()> look;
    std::function<void()> keys;
  };

  // Runs passes of the example job (distances 10, 8, 20, no criterion) until the result
  // screens of pass `passes`; there the steps are played in turn, one each time the
  // script runs dry, and the run ends after the last. An error window fails the test.
  void Run(int passes, std::vector<Step> steps) { Run(passes, std::move(steps), printer); }
  void Run(int passes, std::vector<Step> steps, PrinterPort& port) {
    int pass = 0;
    std::size_t next = 0;
    bool onResults = false;
    console.onExhausted = [&] {
      ASSERT_NE(Span(6, 12, 16), "An Error of Type") << "a fault on the result screens";
      const HelpContext shown = program.state.help.screen;
      if (!onResults && shown == HelpContext::kVerticalResults) onResults = ++pass == passes;
      if (onResults) {
        if (next == steps.size()) throw ScriptedConsole::ScriptExhausted{};
        if (steps[next].look) steps[next].look();
        steps[next++].keys();
        return;
      }
      if (Span(11, 25, 33) == "Reverse Indicator Shaft Alignment") return console.Press(' ');
      switch (shown) {
        case HelpContext::kEquipmentDimensions:
          if (pass == 0) return console.Type("10\r8\r20\x1b");
          return console.Press(kEsc);
        case HelpContext::kActualReadings:
          if (pass == 0) return console.Type("0\r-6\r-10\r-4\r0\r8\r14\r6\x1b");
          return console.Press(kEsc);
        case HelpContext::kVerticalResults:
        case HelpContext::kHorizontalResults: return console.Press(' ');
        default: return console.Press(kEsc);
      }
    };
    try {
      RunProgram(Printing(port));
    } catch (const ScriptedConsole::ScriptExhausted&) {
    }
    EXPECT_EQ(next, steps.size()) << "the run ended before its last step";
  }

  // F6 and the tool of the menu's item (1 soft foot, 2 speed, 3 foot lock, 4 planned move).
  void Tool(int item) {
    console.PressExtended(F(6));
    for (int i = 1; i < item; ++i) console.PressExtended(kDown);
    console.Press(kEnter);
  }
  void Print() {
    console.PressExtended(F(7));
    console.Type("y\r");
  }

  // The page that `--print --pass number` prints of the stored pass, and its graph notes.
  std::pair<std::string, std::string> Reprint(std::size_t number) {
    const std::vector<PassRecord> passes = ReadHistory(folder / "pump7.korva");
    EXPECT_GE(passes.size(), number);
    if (passes.size() < number) return {};
    FakePrinter again;
    PrintJobReport(again, passes[number - 1].job, {});
    return {again.pages.at(0), again.graphs.at(0).notes};
  }
  // The report page alone: what F7 printed up to its history pages, which --print gives
  // as the passes up to the one printed.
  std::string Printed(std::size_t print) const { return printer.pages.at(print); }

  ScratchFolder folder;
  std::unique_ptr<JobFile> file;
  std::unique_ptr<JobStoreKeeper> keeper;
  FakePrinter printer;
};

// Before, F2 emptied D1 to D3 under the tools, which then divided by them (error 11) and
// the program started over with the job gone; F7 printed zeros and empty readings beside
// the results of the real ones.
TEST_F(ResultScreenPassTest, AfterF2TheToolsAndThePrintWorkOnThePassShown) {
  std::string planned, locked, softFoot, speed;
  Run(1, {
             {nullptr, [&] {
                console.PressExtended(F(2));
                Tool(4);
              }},
             {[&] { planned = Picture(5, 1, 20, 80); }, [&] { console.Press(kEsc); }},
             {nullptr, [&] { Tool(3); }},
             {[&] { locked = Picture(5, 1, 20, 80); }, [&] { console.Press(kEsc); }},
             {nullptr, [&] { Tool(1); }},
             {[&] { softFoot = Picture(5, 1, 20, 80); }, [&] { console.Press(kEsc); }},
             {nullptr, [&] { Tool(2); }},
             {[&] { speed = Span(7, 9, 64); }, [&] { console.Press(kEsc); }},
             {nullptr, [&] { Print(); }},
         });
  // The planned move starts from the pass's moves, 8.6 and 12.6 up, -1 and -1 sideways.
  EXPECT_NE(planned.find("8.6"), std::string::npos) << planned;
  EXPECT_NE(planned.find("12.6"), std::string::npos) << planned;
  EXPECT_NE(locked.find("Moveable Front          /\\     9  ADD SHIMS"), std::string::npos) << locked;
  EXPECT_NE(softFoot.find("Front Left"), std::string::npos) << softFoot;
  EXPECT_NE(speed.find("Running Speed"), std::string::npos) << speed;
  // The job for the next pass is cleared; the page of this one is not.
  EXPECT_EQ(NearestDouble(program.state.job.d1CouplingSpan), 0);
  EXPECT_EQ(program.state.job.actualReading[stationary][right], "");
  ASSERT_EQ(printer.pages.size(), 1u);
  const std::string page = Printed(0);
  EXPECT_NE(page.find("Hub-to-Hub, D1:        10.00"), std::string::npos);
  EXPECT_NE(page.find("Right:            -6           8"), std::string::npos) << page;
  EXPECT_EQ(page, Reprint(1).first);
}

// Before, F3 changed the verdict on the screen and the page but the stored pass kept the
// old tolerances and verdict, and a soft-foot check made here was stored only with the
// next pass.
TEST_F(ResultScreenPassTest, F3AndASoftFootCheckAmendTheirPassAndItReprintsThePrintedPage) {
  std::string verdict;
  Run(1, {
             {nullptr, [&] {
                console.PressExtended(F(3));
                console.Type("50\r9\x1b");
              }},
             {[&] { verdict = Span(20, 50, 10); }, [&] {
                Tool(1);
                console.Type("3\x1b");
              }},
             {nullptr, [&] { Print(); }},
         });
  EXPECT_EQ(verdict, "ACCEPTABLE");
  std::vector<PassRecord> passes = ReadHistory(folder / "pump7.korva");
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_TRUE(passes[0].verticalAcceptable);
  EXPECT_TRUE(passes[0].horizontalAcceptable);
  EXPECT_EQ(NearestDouble(passes[0].job.offsetTolerance), 50);
  EXPECT_EQ(passes[0].job.softFootReading[0], "3");
  ASSERT_EQ(printer.pages.size(), 1u);
  const auto [page, notes] = Reprint(1);
  EXPECT_EQ(Printed(0), page);
  EXPECT_EQ(printer.graphs.at(0).notes, notes);
  EXPECT_NE(notes.find("SOFT FOOT"), std::string::npos) << notes;
  // The job keeps them for the next pass.
  EXPECT_EQ(NearestDouble(program.state.job.offsetTolerance), 50);
  EXPECT_EQ(program.state.job.softFootReading[0], "3");
}

// A check made on the first pass's screens belongs to it, not to the pass after it.
TEST_F(ResultScreenPassTest, ASoftFootCheckOnTheFirstPassIsStoredUnderIt) {
  Run(1, {
             {nullptr, [&] {
                Tool(1);
                console.Type("3\x1b");
              }},
             {nullptr, [&] { console.Press(' '); }},  // to the horizontal results
             {nullptr, [&] { console.Press(' '); }},  // to the next pass
         });
  const std::vector<PassRecord> passes = ReadHistory(folder / "pump7.korva");
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0].job.softFootReading[0], "3");
}

// The pass is computed once: the result screens, the printed page and its graph, the job
// file and the history all read the job's results, the centre lines included.
TEST_F(ResultScreenPassTest, APassAndItsPdfPrintComputeOnce) {
  const std::string path = folder / "report.pdf";
  PdfPrinterPort pdf{path, kPaperLetter};
  const long before = ComputationsRun();
  Run(1, {{nullptr, [&] { Print(); }}}, pdf);
  EXPECT_EQ(ComputationsRun() - before, 1);
  EXPECT_GT(std::filesystem::file_size(path), 0u);
}

}  // namespace
}  // namespace korva::test
