#include "report/report_page.h"

#include <initializer_list>

#include "compute/acceptance.h"
#include "compute/result_digits.h"
#include "job/format_number.h"
#include "job/job.h"
#include "job/units.h"
#include "report/page_lines.h"

namespace korva {

const char* const kReportNotice = "KORVA Shaft Alignment Program - Copyright (C) Vosk Engineering";

namespace {

constexpr int kFrameLeft = 10;
constexpr int kFrameRight = 79;
// With a corner at each end this makes 70 characters, the full width of the frame.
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
  // 0 marks a text, which is free for that use because printer columns start at 1.
  int tab = 0;
};

void FramedLine(PageLines& page, std::initializer_list<Item> items = {}) {
  page.Tab(kFrameLeft);
  page.Write(std::string(1, kVertical));
  for (const Item& item : items) {
    if (item.tab > 0) {
      page.Tab(item.tab);
    } else {
      page.Write(item.text);
    }
  }
  page.Tab(kFrameRight);
  page.Write(std::string(1, kVertical));
  page.EndLine();
}

std::string Verdict(const PlaneResults& plane, const Tolerances& tolerances) {
  return IsAcceptable(plane.shaftEndOffset, plane.slope, tolerances) ? "ACCEPTABLE" : "NOT ACCEPTABLE";
}

// The four lines of a dial table: the label, then the stationary and moveable texts in
// columns 39 and 52.
// A rim-and-face job's second FACE dial, when it has one, stands in column 65.
void ReadingLines(PageLines& page, const DialTable<TypedNumber>& texts,
                  const std::array<TypedNumber, 4>* secondFace = nullptr) {
  constexpr std::pair<DialPosition, const char*> kRows[] = {
      {top, "          Top:"}, {right, "          Right:"}, {bottom, "          Bottom:"}, {left, "          Left:"}};
  for (const auto& [position, label] : kRows) {
    if (secondFace != nullptr) {
      FramedLine(page, {label, Item::Tab(39), texts[stationary][position].text, Item::Tab(52), texts[moveable][position].text,
                        Item::Tab(65), (*secondFace)[position].text});
    } else {
      FramedLine(page, {label, Item::Tab(39), texts[stationary][position].text, Item::Tab(52), texts[moveable][position].text});
    }
  }
}

void Rule(PageLines& page, char leftCorner, char rightCorner) {
  page.Tab(kFrameLeft);
  page.Write(std::string(1, leftCorner) + kRuleLine + rightCorner);
  page.EndLine();
}

void TopRule(PageLines& page) { Rule(page, '\xDA', '\xBF'); }     // ┌ ┐
void BottomRule(PageLines& page) { Rule(page, '\xC0', '\xD9'); }  // └ ┘

// The header frame: program name, the project texts.
void ReportHeader(PageLines& page, const AlignmentJob& job) {
  TopRule(page);
  FramedLine(page, {job.method == JobMethod::rimFace ? "          KORVA, Rim and Face Shaft Alignment"
                                                : "          KORVA, Reverse Indicator Shaft Alignment"});
  FramedLine(page);
  FramedLine(page, {"  COMP:  " + job.company, Item::Tab(45), "STAT:  " + job.stationaryEquipment});
  FramedLine(page, {"  ENGR:  " + job.engineer, Item::Tab(45), "MOVE:  " + job.moveableEquipment});
  FramedLine(page, {"  PROJ:  " + job.projectTitle, Item::Tab(45), "DATE:  " + job.date});
  BottomRule(page);
}

// The framed lines of the body. The unit texts and the number masks come from the job's
// units table; the layout is the same in both units.
void ReportBody(PageLines& page, const AlignmentJob& job, const AlignmentResults& results) {
  const AlignmentInputs inputs = InputsOf(job);
  const PlaneResults& v = results.vertical;
  const PlaneResults& h = results.horizontal;
  const Tolerances tolerances = TolerancesOf(job);
  const UnitsTable& units = UnitsOf(job.units);
  const char* dimension = units.reportDimensionMask;
  FramedLine(page);
  FramedLine(page, {units.reportDimensionsLine});
  // A rim-and-face job has no D1: its line gives the face diameter, and D2 runs from the
  // rim dial. The page keeps its lines and columns.
  const bool rimFace = job.method == JobMethod::rimFace;
  if (rimFace) {
    FramedLine(page, {"      Face Diameter:        " + FormatNumber(dimension, job.faceDiameter.value)});
    FramedLine(page, {"      Rim - Front Foot, D2: " + FormatNumber(dimension, job.d2HubToFrontFoot.value)});
  } else {
    FramedLine(page, {"      Hub-to-Hub, D1:       " + FormatNumber(dimension, job.d1CouplingSpan.value)});
    FramedLine(page, {"      Hub - Front Foot, D2: " + FormatNumber(dimension, job.d2HubToFrontFoot.value)});
  }
  const std::string dialsLine = rimFace ? "      Dial:" + std::string(16, ' ') + "Rim" + std::string(10, ' ') + "Face"
                                  : "      Shaft:           Stationary     Moveable";
  FramedLine(page, {"      Foot - Foot, D3:      " + FormatNumber(dimension, job.d3FootToFoot.value)});
  FramedLine(page);

  if (inputs.criterion == Criterion::kDesiredReadings) {
    FramedLine(page, {"  Desired Alignment Readings:"});
    FramedLine(page, {dialsLine});
    ReadingLines(page, job.desiredReading);
    FramedLine(page);
  } else {
    const char* growth = units.reportGrowthMask;
    FramedLine(page, {units.reportBracketSagLabel + FormatNumber(growth, inputs.bracketSag)});
    FramedLine(page, {"  Desired Front Foot Offset:   " + FormatNumber(growth, inputs.frontFootOffset)});
    FramedLine(page, {"  Desired Rear Foot Offset:    " + FormatNumber(growth, inputs.rearFootOffset)});
    FramedLine(page);
  }

  FramedLine(page, {"  Actual Alignment Readings:"});
  if (HasSecondFaceDial(job)) {
    FramedLine(page, {dialsLine + std::string(9, ' ') + "2nd Face"});
    ReadingLines(page, job.actualReading, &job.secondFace);
  } else {
    FramedLine(page, {dialsLine});
    ReadingLines(page, job.actualReading);
  }
  FramedLine(page);

  FramedLine(page, {"  Alignment Tolerances:"});
  FramedLine(page, {units.reportOffsetToleranceLabel + FormatNumber("###.##", job.offsetTolerance.value)});
  FramedLine(page, {units.reportAngularToleranceLabel + FormatNumber("###.##", job.angularTolerance.value)});
  FramedLine(page);

  FramedLine(page, {"  Current Misalignment:"});
  const char* move = units.reportMoveMask;
  FramedLine(page, {"      Vertical Shaft End:   " + FormatResult(move, v.shaftEndOffset), Item::Tab(50),
              Verdict(v, tolerances)});
  FramedLine(page, {"      Vertical Slope:     " + FormatResult("##.####", v.slope)});
  FramedLine(page);
  FramedLine(page, {"      Horizontal Shaft End: " + FormatResult(move, h.shaftEndOffset), Item::Tab(50),
              Verdict(h, tolerances)});
  FramedLine(page, {"      Horizontal Slope:  " + FormatResult("##.####", h.slope)});
  FramedLine(page);

  FramedLine(page, {"  Required Movements:"});
  FramedLine(page, {units.reportVerticalMovesLine});
  FramedLine(page, {"          Front Foot: " + FormatResult(move, v.frontFootMove)});
  FramedLine(page, {"          Rear Foor:  " + FormatResult(move, v.rearFootMove)});
  FramedLine(page);
  FramedLine(page, {units.reportHorizontalMovesLine});
  FramedLine(page, {"          Front Foot: " + FormatResult(move, h.frontFootMove)});
  FramedLine(page, {"          Rear Foor:  " + FormatResult(move, h.rearFootMove)});
  FramedLine(page);
  FramedLine(page);
  FramedLine(page, {Item::Tab(45), "_____________________  _______"});
  FramedLine(page, {Item::Tab(45), "Signed                 Date"});
  FramedLine(page);
}

}  // namespace

TextPage ReportPage(const AlignmentJob& job, const AlignmentResults& results) {
  PageLines page;
  ReportHeader(page, job);
  TopRule(page);
  ReportBody(page, job, results);
  BottomRule(page);
  page.Tab(kFrameLeft);
  page.Write(kReportNotice);
  page.EndLine();
  return page.Lines();
}

}  // namespace korva
