#include "report/report_page.h"

#include <initializer_list>

#include "compute/acceptance.h"
#include "job/format_number.h"
#include "job/job.h"
#include "report/printer_output.h"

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

std::string Verdict(const ResultValue& offset, const ResultValue& slope) { return IsAcceptable(offset, slope) ? "ACCEPTABLE" : "NOT ACCEPTABLE"; }

// The four lines of a dial table: the label, then the stationary and moveable texts in
// columns 39 and 52.
void ReadingLines(const DialTable<std::string>& texts) {
  constexpr std::pair<DialPosition, const char*> kRows[] = {
      {top, "          Top:"}, {right, "          Right:"}, {bottom, "          Bottom:"}, {left, "          Left:"}};
  for (const auto& [position, label] : kRows) {
    FramedLine({label, Item::Tab(39), texts[stationary][position], Item::Tab(52), texts[moveable][position]});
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

void PrintReportHeader() {
  const AlignmentJob& job = TheJob();
  PrintTopRule();
  FramedLine({"          KORVA, Reverse Indicator Shaft Alignment"});
  FramedLine();
  FramedLine({"  COMP:  " + job.company, Item::Tab(45), "STAT:  " + job.stationaryEquipment});
  FramedLine({"  ENGR:  " + job.engineer, Item::Tab(45), "MOVE:  " + job.moveableEquipment});
  FramedLine({"  PROJ:  " + job.projectTitle, Item::Tab(45), "DATE:  " + job.date});
  PrintBottomRule();
}

void PrintReportBody() {
  const AlignmentJob& job = TheJob();
  FramedLine();
  FramedLine({"  Equipment Dimensions [in]:"});
  FramedLine({"      Hub-to-Hub, D1:       " + FormatNumber("###.##", job.d1CouplingSpan)});
  FramedLine({"      Hub - Front Foot, D2: " + FormatNumber("###.##", job.d2HubToFrontFoot)});
  FramedLine({"      Foot - Foot, D3:      " + FormatNumber("###.##", job.d3FootToFoot)});
  FramedLine();

  if (job.alignmentCriteria == 1) {
    FramedLine({"  Desired Alignment Readings:"});
    FramedLine({"      Shaft:           Stationary     Moveable"});
    ReadingLines(job.desiredReadingText);
    FramedLine();
  } else {
    FramedLine({"  Measured Bracket Sag [mils]: " + FormatNumber("####", job.bracketSag)});
    FramedLine({"  Desired Front Foot Offset:   " + FormatNumber("####", job.frontFootOffset)});
    FramedLine({"  Desired Rear Foot Offset:    " + FormatNumber("####", job.rearFootOffset)});
    FramedLine();
  }

  FramedLine({"  Actual Alignment Readings:"});
  FramedLine({"      Shaft:           Stationary     Moveable"});
  ReadingLines(job.actualReadingText);
  FramedLine();

  FramedLine({"  Alignment Tolerances:"});
  FramedLine({"      Off-Set [mil]:     " + FormatNumber("###.##", job.offsetTolerance)});
  FramedLine({"      Angular [mil/in]:  " + FormatNumber("###.##", job.angularTolerance)});
  FramedLine();

  FramedLine({"  Current Misalignment:"});
  FramedLine({"      Vertical Shaft End:   " + FormatNumber("####", job.verticalShaftEndOffset), Item::Tab(50),
              Verdict(job.verticalShaftEndOffset, job.verticalSlope)});
  FramedLine({"      Vertical Slope:     " + FormatNumber("##.####", job.verticalSlope)});
  FramedLine();
  FramedLine({"      Horizontal Shaft End: " + FormatNumber("####", job.horizontalShaftEndOffset), Item::Tab(50),
              Verdict(job.horizontalShaftEndOffset, job.horizontalSlope)});
  FramedLine({"      Horizontal Slope:  " + FormatNumber("##.####", job.horizontalSlope)});
  FramedLine();

  FramedLine({"  Required Movements:"});
  FramedLine({"      Vertical [mils], Up = (+)"});
  FramedLine({"          Front Foot: " + FormatNumber("####", job.verticalFrontFootMove)});
  FramedLine({"          Rear Foor:  " + FormatNumber("####", job.verticalRearFootMove)});
  FramedLine();
  FramedLine({"      Horizontal [mils], Right = (+)"});
  FramedLine({"          Front Foot: " + FormatNumber("####", job.horizontalFrontFootMove)});
  FramedLine({"          Rear Foor:  " + FormatNumber("####", job.horizontalRearFootMove)});
  FramedLine();
  FramedLine();
  FramedLine({Item::Tab(45), "_____________________  _______"});
  FramedLine({Item::Tab(45), "Signed                 Date"});
  FramedLine();
}

}  // namespace korva
