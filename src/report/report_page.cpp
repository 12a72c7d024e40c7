#include "report/report_page.h"

#include <initializer_list>

#include "compute/acceptance.h"
#include "compute/result_digits.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/shown_pass.h"
#include "job/units.h"
#include "report/printer_output.h"
#include "report/report_results.h"

namespace korva {

const char* const kReportNotice = "KORVA Shaft Alignment Program - Copyright (C) Vosk Engineering";

namespace {

constexpr int kFrameLeft = 10;
constexpr int kFrameRight = 79;
const std::string kRuleLine(68, '\xC4');  // ─ from column 11 to 78
constexpr char kVertical = '\xB3';        // │

// One item of a framed line: a text, or a tab to a column. Texts convert implicitly so
// that a line reads as the page does.
struct Item {
  Item(const std::string& t) : text(t) {}
  Item(const char* t) : text(t) {}
  static Item Tab(int column) {
    Item item("");
    item.tab = column;
    return item;
  }
  std::string text;
  int tab = 0;
};

void FramedLine(std::initializer_list<Item> items = {}) {
  PrinterTab(kFrameLeft);
  PrinterWrite(std::string(1, kVertical));
  for (const Item& item : items) {
    if (item.tab > 0) {
      PrinterTab(item.tab);
    } else {
      PrinterWrite(item.text);
    }
  }
  PrinterTab(kFrameRight);
  PrinterWrite(std::string(1, kVertical));
  PrinterEndLine();
}

std::string Verdict(const PlaneResults& plane, const Tolerances& tolerances) {
  return IsAcceptable(plane.shaftEndOffset, plane.slope, tolerances) ? "ACCEPTABLE" : "NOT ACCEPTABLE";
}

// The four lines of a dial table: the label, then the stationary and moveable texts in
// columns 39 and 52.
// A rim-and-face job's second FACE dial, when it has one, stands in column 65.
void ReadingLines(const DialTable<std::string>& texts, const std::array<std::string, 4>* secondFace = nullptr) {
  constexpr std::pair<DialPosition, const char*> kRows[] = {
      {top, "          Top:"}, {right, "          Right:"}, {bottom, "          Bottom:"}, {left, "          Left:"}};
  for (const auto& [position, label] : kRows) {
    if (secondFace != nullptr) {
      FramedLine({label, Item::Tab(39), texts[stationary][position], Item::Tab(52), texts[moveable][position],
                  Item::Tab(65), (*secondFace)[position]});
    } else {
      FramedLine({label, Item::Tab(39), texts[stationary][position], Item::Tab(52), texts[moveable][position]});
    }
  }
}

void Rule(char leftCorner, char rightCorner) {
  PrinterTab(kFrameLeft);
  PrinterWrite(std::string(1, leftCorner) + kRuleLine + rightCorner);
  PrinterEndLine();
}

}  // namespace

void PrintTopRule() { Rule('\xDA', '\xBF'); }     // ┌ ┐
void PrintBottomRule() { Rule('\xC0', '\xD9'); }  // └ ┘

void PrintReportHeader(const AlignmentJob& job) {
  PrintTopRule();
  FramedLine({job.method == JobMethod::rimFace ? "          KORVA, Rim and Face Shaft Alignment"
                                                : "          KORVA, Reverse Indicator Shaft Alignment"});
  FramedLine();
  FramedLine({"  COMP:  " + job.company, Item::Tab(45), "STAT:  " + job.stationaryEquipment});
  FramedLine({"  ENGR:  " + job.engineer, Item::Tab(45), "MOVE:  " + job.moveableEquipment});
  FramedLine({"  PROJ:  " + job.projectTitle, Item::Tab(45), "DATE:  " + job.date});
  PrintBottomRule();
}

// The unit texts and the number masks come from the job's units table; the layout is the
// same in both units.
void PrintReportBody(const AlignmentJob& job) {
  const AlignmentInputs inputs = InputsOf(job);
  const AlignmentResults results = ReportResults(job);
  const PlaneResults& v = results.vertical;
  const PlaneResults& h = results.horizontal;
  const Tolerances tolerances = TolerancesOf(job);
  const UnitsTable& units = UnitsOf(job.units);
  const char* dimension = units.reportDimensionMask;
  FramedLine();
  FramedLine({units.reportDimensionsLine});
  // A rim-and-face job has no D1: its line gives the face diameter, and D2 runs from the
  // rim dial. The page keeps its lines and columns.
  const bool rimFace = job.method == JobMethod::rimFace;
  if (rimFace) {
    FramedLine({"      Face Diameter:        " + FormatNumber(dimension, job.faceDiameter)});
    FramedLine({"      Rim - Front Foot, D2: " + FormatNumber(dimension, job.d2HubToFrontFoot)});
  } else {
    FramedLine({"      Hub-to-Hub, D1:       " + FormatNumber(dimension, job.d1CouplingSpan)});
    FramedLine({"      Hub - Front Foot, D2: " + FormatNumber(dimension, job.d2HubToFrontFoot)});
  }
  const std::string dialsLine = rimFace ? "      Dial:" + std::string(16, ' ') + "Rim" + std::string(10, ' ') + "Face"
                                  : "      Shaft:           Stationary     Moveable";
  FramedLine({"      Foot - Foot, D3:      " + FormatNumber(dimension, job.d3FootToFoot)});
  FramedLine();

  if (inputs.criterion == Criterion::kDesiredReadings) {
    FramedLine({"  Desired Alignment Readings:"});
    FramedLine({dialsLine});
    ReadingLines(job.desiredReadingText);
    FramedLine();
  } else {
    const char* growth = units.reportGrowthMask;
    FramedLine({units.reportBracketSagLabel + FormatNumber(growth, inputs.bracketSag)});
    FramedLine({"  Desired Front Foot Offset:   " + FormatNumber(growth, inputs.frontFootOffset)});
    FramedLine({"  Desired Rear Foot Offset:    " + FormatNumber(growth, inputs.rearFootOffset)});
    FramedLine();
  }

  FramedLine({"  Actual Alignment Readings:"});
  if (HasSecondFaceDial(job)) {
    FramedLine({dialsLine + std::string(9, ' ') + "2nd Face"});
    ReadingLines(job.actualReadingText, &job.secondFaceText);
  } else {
    FramedLine({dialsLine});
    ReadingLines(job.actualReadingText);
  }
  FramedLine();

  FramedLine({"  Alignment Tolerances:"});
  FramedLine({units.reportOffsetToleranceLabel + FormatNumber("###.##", job.offsetTolerance)});
  FramedLine({units.reportAngularToleranceLabel + FormatNumber("###.##", job.angularTolerance)});
  FramedLine();

  FramedLine({"  Current Misalignment:"});
  const char* move = units.reportMoveMask;
  FramedLine({"      Vertical Shaft End:   " + FormatResult(move, v.shaftEndOffset), Item::Tab(50),
              Verdict(v, tolerances)});
  FramedLine({"      Vertical Slope:     " + FormatResult("##.####", v.slope)});
  FramedLine();
  FramedLine({"      Horizontal Shaft End: " + FormatResult(move, h.shaftEndOffset), Item::Tab(50),
              Verdict(h, tolerances)});
  FramedLine({"      Horizontal Slope:  " + FormatResult("##.####", h.slope)});
  FramedLine();

  FramedLine({"  Required Movements:"});
  FramedLine({units.reportVerticalMovesLine});
  FramedLine({"          Front Foot: " + FormatResult(move, v.frontFootMove)});
  FramedLine({"          Rear Foor:  " + FormatResult(move, v.rearFootMove)});
  FramedLine();
  FramedLine({units.reportHorizontalMovesLine});
  FramedLine({"          Front Foot: " + FormatResult(move, h.frontFootMove)});
  FramedLine({"          Rear Foor:  " + FormatResult(move, h.rearFootMove)});
  FramedLine();
  FramedLine();
  FramedLine({Item::Tab(45), "_____________________  _______"});
  FramedLine({Item::Tab(45), "Signed                 Date"});
  FramedLine();
}

}  // namespace korva
