// The whole program over a job file: a fault's restart brings the job back from the file,
// and the clear key's empty values are what the file then holds.
#include <gtest/gtest.h>

#include <string>

#include "app/job_keeping.h"
#include "app/program.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "platform/key.h"
#include "store/job_file.h"
#include "support/fake_printer.h"
#include "support/printer_test_files.h"
#include "support/screen_fixture.h"

namespace korva::test {
namespace {

class KeptJobTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    clock = FixedClock{CalendarDate{2026, 12, 22}};
  }
  void TearDown() override {
    program.keeper = nullptr;
    console.onExhausted = nullptr;
    ResetProgram(program);
    ScreenTest::TearDown();
  }
  ScratchFolder folder;
};

TEST_F(KeptJobTest, ARestartAfterAFaultLoadsItsJobFromTheFile) {
  const std::string path = folder / "pump7.korva";
  std::string companyAfterRestart;
  std::string d1AfterRestart;
  {
    auto file = JobFile::Open(path, JobFile::Start::Keep);
    JobStoreKeeper keeper(*file, "/dev/null", true);
    program.keeper = &keeper;
    int dry = 0;
    console.onExhausted = [&] {
      switch (++dry) {
        case 1: return console.Press(' ');  // the banner
        case 2: return console.Type("ACME\x1b");
        case 3: return console.Type("10\r8\r");  // D1 and D2; D3 waits
        case 4: throw ProgramFault(kFaultOverflow, 12);
        case 5: return console.Press(' ');  // the error window
        case 6: return console.Press(' ');  // the banner again
        case 7:
          companyAfterRestart = Span(6, 24, 4);
          return console.Press(27);
        case 8:
          d1AfterRestart = Row(20);
          return console.PressExtended(kScanF2);  // the clear key, on the dimensions screen
        default: throw ScriptedConsole::ScriptExhausted{};
      }
    };
    try {
      FakePrinter printer;
      RunProgram(Printing(printer));
    } catch (const ScriptedConsole::ScriptExhausted&) {
    }
    program.keeper = nullptr;
  }
  EXPECT_EQ(companyAfterRestart, "ACME");
  EXPECT_NE(d1AfterRestart.find("Coupling Span, D1                10.00"), std::string::npos) << d1AfterRestart;
  const AlignmentJob kept = JobFile::Open(path, JobFile::Start::Keep)->Job();
  EXPECT_EQ(kept.company, "ACME");
  EXPECT_EQ(kept.date, "12-22-2026");
  EXPECT_EQ(NearestDouble(kept.d1CouplingSpan), 0);  // cleared, and saved so
  EXPECT_EQ(NearestDouble(kept.d2HubToFrontFoot), 0);
}

}  // namespace
}  // namespace korva::test
