#include "report/history_page.h"

#include <algorithm>
#include <cstring>

#include "compute/fitted_result.h"
#include "compute/result_digits.h"
#include "compute/soft_foot.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "report/report_tool_notes.h"

namespace korva {

namespace {

constexpr std::size_t kFrameLeft = 10;  // columns counted from 1, as the report counts them
constexpr std::size_t kFrameRight = 79;

// A line with the text at the column, over blanks up to it.
void Put(std::string& line, std::size_t column, const std::string& text) {
  const std::size_t at = column - 1;
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

std::string Rule(char left, char right) {
  std::string line;
  Put(line, kFrameLeft, left + std::string(kFrameRight - kFrameLeft - 1, '\xC4') + right);
  return line;
}

// A header text of the left half, cut to end before the blank that parts it from the right.
std::string LeftHalf(const std::string& text) { return text.substr(0, 46 - 13 - 1); }

// A framed line: the items at their columns, cut where the right border stands.
std::string Framed(std::initializer_list<std::pair<std::size_t, std::string>> items = {}) {
  std::string line;
  for (const auto& [column, text] : items) Put(line, column, text.substr(0, kFrameRight - std::min(column, kFrameRight)));
  line.resize(kFrameRight, ' ');
  line[kFrameLeft - 1] = '\xB3';
  line[kFrameRight - 1] = '\xB3';
  return line;
}

const char* Verdict(bool acceptable) { return acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE"; }

std::string Record(std::size_t index, std::size_t count) {
  if (index == 0) return "as found";
  if (index + 1 == count) return "as left";
  return "";
}

// "2026-12-22T05:18:46+01:00" as the date and the time to the minute.
std::pair<std::string, std::string> DateAndTime(const std::string& iso) {
  if (iso.size() < 16) return {iso, ""};
  return {iso.substr(0, 10), iso.substr(11, 5)};
}

// A label and a summary as lines of at most width characters, broken after its commas
// and semicolons.
void AddWrapped(std::vector<std::string>& lines, const std::string& label, const std::string& summary,
                std::size_t width) {
  lines.push_back(label);
  std::size_t start = 0;
  while (start < summary.size()) {
    std::size_t end = summary.find_first_of(",;", start);
    end = end == std::string::npos ? summary.size() : end + 1;
    std::string part = summary.substr(start, end - start);
    start = end;
    while (start < summary.size() && summary[start] == ' ') ++start;
    if (lines.back().size() + 1 + part.size() <= width) {
      lines.back() += " " + part;
      continue;
    }
    for (; part.size() > width; part.erase(0, width)) lines.push_back(part.substr(0, width));
    lines.push_back(part);
  }
}

// The soft-foot check of a pass as lines of at most width characters; none when no foot
// was read. A check made after a correction of the same pass shows the first (as found)
// and then the last (as corrected).
std::vector<std::string> SoftFootLines(const AlignmentJob& job, std::size_t width) {
  const UnitsTable& jobUnits = UnitsOf(job.units);
  const std::string unit = std::string(" [") + jobUnits.amountUnit + "]:";
  const std::string found = SoftFootSummary(job.softFootFound, TextDecimal(jobUnits.softFootLimit));
  const std::string summary = SoftFootSummary(job.softFootReading, TextDecimal(jobUnits.softFootLimit));
  std::vector<std::string> lines;
  if (!found.empty()) {
    AddWrapped(lines, "Soft foot as found" + unit, found, width);
    if (!summary.empty()) AddWrapped(lines, "Soft foot as corrected" + unit, summary, width);
  } else if (!summary.empty()) {
    AddWrapped(lines, "Soft foot" + unit, summary, width);
  }
  return lines;
}

// A text as lines of at most width characters, broken after its commas; none for "".
std::vector<std::string> BrokenAfterCommas(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(',', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string part = text.substr(start, end - start);
    start = end;
    while (start < text.size() && text[start] == ' ') ++start;
    if (!lines.empty() && lines.back().size() + 1 + part.size() <= width) {
      lines.back() += " " + part;
      continue;
    }
    for (; part.size() > width; part.erase(0, width)) lines.push_back(part.substr(0, width));
    lines.push_back(part);
  }
  return lines;
}

// The columns of a pass's two lines, one per plane; numbers are right-aligned and end
// in their column.
constexpr std::size_t kPassEnd = 13;
constexpr std::size_t kDateColumn = 15;  // the date, the time under it, the record under that
constexpr std::size_t kPlaneColumn = 26;
constexpr std::size_t kFrontEnd = 37;
constexpr std::size_t kRearEnd = 43;
constexpr std::size_t kOffsetEnd = 51;
constexpr std::size_t kSlopeEnd = 60;
constexpr std::size_t kVerdictColumn = 63;

// The front move ends one blank before the widest rear move the units' mask prints, so that
// the two never run together (a millimetre job's -10.50 fills its six places).
std::size_t FrontEnd(const UnitsTable& units) {
  return std::min(kFrontEnd, kRearEnd - std::strlen(units.reportMoveMask) - 1);
}

// text placed so that it ends in column end.
void PutRight(std::string& line, std::size_t end, const std::string& text) {
  Put(line, end + 1 - std::min(text.size(), end), text);
}

// The numbers as the report prints them, in the pass's units; one too large for its mask
// keeps a blank before it all the same (compute/fitted_result.h).
std::string PlaneLine(std::string line, const UnitsTable& units, const char* plane, const ResultValue& front,
                      const ResultValue& rear, const ResultValue& offset, const ResultValue& slope, bool acceptable) {
  Put(line, kPlaneColumn, plane);
  const std::size_t frontEnd = FrontEnd(units);
  const std::size_t planeEnd = kPlaneColumn + std::strlen(plane);
  PutRight(line, frontEnd, FittedResult(units.reportMoveMask, front, frontEnd - planeEnd));
  PutRight(line, kRearEnd, FittedResult(units.reportMoveMask, rear, kRearEnd - frontEnd - 1));
  PutRight(line, kOffsetEnd, FittedResult(units.reportMoveMask, offset, kOffsetEnd - kRearEnd - 1));
  PutRight(line, kSlopeEnd, FittedResult("##.####", slope, kSlopeEnd - kOffsetEnd - 1));
  Put(line, kVerdictColumn, Verdict(acceptable));
  line.resize(std::max<std::size_t>(line.size(), kFrameRight), ' ');
  line.resize(kFrameRight);
  line[kFrameLeft - 1] = '\xB3';
  line[kFrameRight - 1] = '\xB3';
  return line;
}

std::vector<std::string> Header(const AlignmentJob& job, bool continued) {
  // A job keeps its units: the passes share the last one's.
  const UnitsTable& jobUnits = UnitsOf(job.units);
  std::string units = Framed();
  Put(units, kFrontEnd - 5, std::string("Moves [") + jobUnits.amountUnit + "]");  // over the front and rear moves
  Put(units, kOffsetEnd - 5, std::string("Shaft End [") + jobUnits.amountUnit + ", " + jobUnits.slopeUnit + "]");
  std::string names = Framed();
  PutRight(names, kPassEnd, "No.");
  Put(names, kDateColumn, "Date/Time");
  Put(names, kPlaneColumn, "Plane");
  PutRight(names, FrontEnd(jobUnits), "Front");
  PutRight(names, kRearEnd, "Rear");
  PutRight(names, kOffsetEnd, "Offset");
  PutRight(names, kSlopeEnd, "Slope");
  Put(names, kVerdictColumn, "Verdict");
  return {
      "",
      "",
      Rule('\xDA', '\xBF'),
      Framed({{21, job.method == JobMethod::rimFace ? "KORVA, Rim and Face Shaft Alignment"
                                                    : "KORVA, Reverse Indicator Shaft Alignment"}}),
      Framed({{21, continued ? "Alignment History (continued)" : "Alignment History"}}),
      Framed(),
      // As the graph page's header: the right-hand texts a column right of the report's,
      // so that a 25-character text on the left keeps a blank before them.
      Framed({{13, LeftHalf("COMP:  " + job.company)}, {46, "STAT:  " + job.stationaryEquipment}}),
      Framed({{13, LeftHalf("ENGR:  " + job.engineer)}, {46, "MOVE:  " + job.moveableEquipment}}),
      Framed({{13, LeftHalf("PROJ:  " + job.projectTitle)}, {46, "DATE:  " + job.date}}),
      Rule('\xC0', '\xD9'),
      Rule('\xDA', '\xBF'),
      Framed(),
      units,
      names,
      Framed(),
  };
}

std::vector<std::string> PassLines(const PassRecord& pass, std::size_t index, std::size_t count) {
  const AlignmentJob& job = pass.job;
  const auto [date, time] = DateAndTime(pass.recordedAt);
  // The number ends in its column; one too wide for the room inside the frame (pass 1000
  // on) gets a line of its own above the pass, where the date starts.
  const std::string number = std::to_string(index + 1);
  std::vector<std::string> lines;
  std::string first;
  if (number.size() <= kPassEnd - kFrameLeft) {
    PutRight(first, kPassEnd, number);
  } else {
    std::string above = Framed();
    Put(above, kDateColumn, "No. " + number);
    lines.push_back(above);
  }
  Put(first, kDateColumn, date);
  std::string second;
  Put(second, kDateColumn, time);
  lines.insert(lines.end(), {
      PlaneLine(first, UnitsOf(job.units), "Vert", job.results.vertical.frontFootMove, job.results.vertical.rearFootMove,
                job.results.vertical.shaftEndOffset, job.results.vertical.slope, pass.verticalAcceptable),
      PlaneLine(second, UnitsOf(job.units), "Horz", job.results.horizontal.frontFootMove, job.results.horizontal.rearFootMove,
                job.results.horizontal.shaftEndOffset, job.results.horizontal.slope, pass.horizontalAcceptable),
  });
  // The record under the time; the soft-foot check and where the tolerances came from,
  // from the same line on, under the planes.
  std::vector<std::string> softFoot = SoftFootLines(job, kFrameRight - kPlaneColumn);
  for (std::string& line : BrokenAfterCommas(ToleranceSourceNote(job), kFrameRight - kPlaneColumn))
    softFoot.push_back(std::move(line));
  if (softFoot.empty()) softFoot.emplace_back();
  for (std::size_t i = 0; i < softFoot.size(); ++i) {
    std::string line = Framed();
    if (i == 0) Put(line, kDateColumn, Record(index, count));
    Put(line, kPlaneColumn, softFoot[i]);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> SignatureLines() {
  return {
      Framed(),
      Framed({{45, "_____________________  _______"}}),
      Framed({{45, "Signed                 Date"}}),
      Framed(),
      Rule('\xC0', '\xD9'),
  };
}

}  // namespace

std::vector<TextPage> HistoryPages(const std::vector<PassRecord>& passes) {
  std::vector<TextPage> pages;
  if (passes.size() < 2) return pages;
  const AlignmentJob& left = passes.back().job;  // the project as the job was left
  const std::vector<std::string> foot = SignatureLines();
  TextPage page = Header(left, false);
  std::size_t onPage = 0;
  for (std::size_t i = 0; i < passes.size(); ++i) {
    std::vector<std::string> lines = PassLines(passes[i], i, passes.size());
    // Every page keeps room for the foot; a page holds one pass at least.
    if (onPage > 0 && page.size() + lines.size() + foot.size() > kHistoryPageLines) {
      page.push_back(Rule('\xC0', '\xD9'));
      pages.push_back(std::move(page));
      page = Header(left, true);
      onPage = 0;
    }
    for (std::string& line : lines) page.push_back(std::move(line));
    ++onPage;
  }
  page.insert(page.end(), foot.begin(), foot.end());
  pages.push_back(std::move(page));
  return pages;
}

std::vector<TextPage> HistoryPage(const PassExcerpt& excerpt) {
  if (excerpt.count < 2 || excerpt.passes.empty()) return {};
  const auto& passes = excerpt.passes;
  const AlignmentJob& left = passes.back().second.job;  // the project as the job was left
  const std::vector<std::string> foot = SignatureLines();
  TextPage page = Header(left, false);
  std::vector<std::string> first = PassLines(passes.front().second, passes.front().first, excerpt.count);
  std::size_t room = kHistoryPageLines - std::min(kHistoryPageLines, page.size() + foot.size() + first.size());
  // Every later pass when all are here and fit; else the latest that fit under the line
  // that counts those left out.
  std::vector<std::vector<std::string>> later;
  for (std::size_t i = 1; i < passes.size(); ++i) {
    later.push_back(PassLines(passes[i].second, passes[i].first, excerpt.count));
  }
  std::size_t all = 0;
  for (const auto& lines : later) all += lines.size();
  std::size_t from = 0;
  if (passes.size() != excerpt.count || all > room) {
    room = room > 0 ? room - 1 : 0;
    std::size_t used = 0;
    from = later.size();
    while (from > 0 && used + later[from - 1].size() <= room) used += later[--from].size();
  }
  for (std::string& line : first) page.push_back(std::move(line));
  const std::size_t shown = 1 + later.size() - from;
  if (shown < excerpt.count) {
    const std::size_t out = excerpt.count - shown;
    std::string line = Framed();
    Put(line, kDateColumn, std::to_string(out) + (out == 1 ? " pass" : " passes") + " left out");
    page.push_back(line);
  }
  for (std::size_t i = from; i < later.size(); ++i) {
    for (std::string& line : later[i]) page.push_back(std::move(line));
  }
  page.insert(page.end(), foot.begin(), foot.end());
  return {page};
}

}  // namespace korva
