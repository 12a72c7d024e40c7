#pragma once
// Fixture of the report tests: the shared screen fixture with the test printer, a known
// job, and a print run through the real print flow with the keys a user would type.
#include <string>
#include <vector>

#include "job/cp437.h"
#include "job/job.h"
#include "report/print_page.h"
#include "report/print_report.h"
#include "report/print_window.h"
#include "support/exact_values.h"
#include "support/example_job.h"
#include "support/fake_printer.h"
#include "support/screen_fixture.h"

namespace korva::test {

class ReportTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
  }
  void TearDown() override {
    console.onExhausted = nullptr;
    ScreenTest::TearDown();
  }

  // A job with every field set, results as a computation would leave them.
  void KnownJob(int criterion) {
    AlignmentJob& job = program.state.job;
    SetExampleProject(job);
    job.alignmentCriteria = criterion;
    job.d1CouplingSpan = "10";
    job.d2HubToFrontFoot = "8";
    job.d3FootToFoot = "20";
    job.desiredReading[stationary] = {"0", "-2", "-4", "-2"};
    job.desiredReading[moveable] = {"0", "2", "4", "2"};
    job.actualReading[stationary] = {"0", "-6", "-10", "-4"};
    job.actualReading[moveable] = {"0", "8", "14", "6"};
    job.bracketSag = "2.5";
    job.frontFootOffset = "-1.6";
    job.rearFootOffset = "12";
    job.offsetTolerance = "2";
    job.angularTolerance = "0.5";
    job.results.vertical.shaftEndOffset = Result(4.6);
    job.results.vertical.slope = Result(0.00048);
    job.results.horizontal.shaftEndOffset = Result(-1.2);
    job.results.horizontal.slope = Result(-0.00012);
    job.results.vertical.frontFootMove = Result(9.2);
    job.results.vertical.rearFootMove = Result(13.4);
    job.results.horizontal.frontFootMove = Result(-2.4);
    job.results.horizontal.rearFootMove = Result(-3.6);
  }

  // F7's flow with the reply typed and Enter; afterKeys answer what follows (the error
  // window's key). Returns the bytes this print sent.
  std::string Print(const std::string& reply = "Y", const std::string& afterKeys = "") {
    return PrintTo(printer, reply, afterKeys);
  }
  // The same through another port; the bytes are those the test printer took, if it was
  // the one.
  std::string PrintTo(PrinterPort& port, const std::string& reply = "Y", const std::string& afterKeys = "") {
    const std::size_t pagesBefore = printer.pages.size();
    console.Type(reply);
    console.Press(13);
    console.Type(afterKeys);
    PrintReport(Printing(port));
    EXPECT_EQ(console.Pending(), 0u) << "keys left over";
    return printer.pages.size() > pagesBefore ? printer.pages.back() : "";
  }

  // The page's lines as UTF-8, each without its CR LF.
  static std::vector<std::string> Lines(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = page.find("\r\n", from)) != std::string::npos; from = end + 2)
      lines.push_back(Cp437ToUtf8(page.substr(from, end - from)));
    if (from < page.size()) lines.push_back(Cp437ToUtf8(page.substr(from)));
    return lines;
  }

  FakePrinter printer;
};

}  // namespace korva::test
