#include "history/history_text.h"

#include <cstdio>

#include "compute/fitted_result.h"
#include "compute/result_digits.h"
#include "compute/soft_foot.h"
#include "compute/tool_notes_text.h"
#include "history/history_columns.h"
#include "job/cp437.h"
#include "job/format_number.h"
#include "job/text_to_number.h"
#include "job/units.h"

namespace korva {

namespace {

// A text from the file as the terminal may be given it: whole UTF-8 characters only, and
// none of them a control character (C0, DEL or C1, U+0080 to U+009F), so that no stored
// byte can act on the terminal in any locale. CSV keeps a tab, which moves the cursor and
// nothing else, so that a text that starts with one keeps the apostrophe that makes it
// text to a spreadsheet.
std::string Printable(const std::string& utf8, bool keepTab = false) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    std::size_t length = byte < 0x80 ? 1 : byte >= 0xc2 && byte <= 0xdf ? 2 : byte >= 0xe0 && byte <= 0xef ? 3
                                         : byte >= 0xf0 && byte <= 0xf4                  ? 4
                                                                                         : 0;
    for (std::size_t k = 1; k < length; ++k) {
      if (i + k >= utf8.size() || (static_cast<unsigned char>(utf8[i + k]) & 0xc0) != 0x80) length = 0;
    }
    const bool control = (byte < 0x20 && !(keepTab && byte == '\t')) || byte == 0x7f ||
                         (byte == 0xc2 && length == 2 && static_cast<unsigned char>(utf8[i + 1]) <= 0x9f);
    if (length == 0) {
      ++i;  // a byte that starts no character
      continue;
    }
    if (!control) out.append(utf8, i, length);
    i += length;
  }
  return out;
}

const char* Verdict(bool acceptable) { return acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE"; }

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string LeftAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// The time of a pass as the file keeps it, ISO 8601 with the offset from UTC
// ("2026-12-22T05:18:46+01:00"), so that passes recorded in other time zones (or either
// side of a change to summer time) read right.
constexpr std::size_t kTimeWidth = 25;

std::string DateAndTime(const std::string& stored) {
  return LeftAligned(Printable(stored), kTimeWidth);
}

// A whole text that is a decimal number ("-3.5", "+2", "1.5E2"): a spreadsheet reads it
// as that number, never as a formula.
bool IsPlainNumber(const std::string& text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == text.size();
}

// A text that a spreadsheet would take as a formula (it starts with =, +, -, @, or a tab
// or carriage return before one) gets an apostrophe in front, so that it stays text.
std::string CsvText(const std::string& text) {
  if (text.empty() || IsPlainNumber(text)) return text;
  const char first = text.front();
  if (first == '=' || first == '+' || first == '-' || first == '@' || first == '\t' || first == '\r') {
    return "'" + text;
  }
  return text;
}

std::string CsvField(const std::string& field) {
  const std::string text = Printable(field, true);
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += CsvField(fields[i]);
  }
  return line + "\r\n";
}

// The project of the last pass, as one line: the parts that were filled in.
std::string ProjectLine(const AlignmentJob& job) {
  std::string line;
  const std::pair<const char*, const std::string*> parts[] = {
      {"Company", &job.company},
      {"Engineer", &job.engineer},
      {"Project", &job.projectTitle},
      {"Stationary", &job.stationaryEquipment},
      {"Moveable", &job.moveableEquipment},
  };
  for (const auto& [label, text] : parts) {
    if (text->empty()) continue;
    if (!line.empty()) line += "   ";
    line += std::string(label) + ": " + Printable(Cp437TextToUtf8(*text));
  }
  return line;
}

}  // namespace

std::string HistoryTable(const std::string& file, const std::vector<PassRecord>& passes) {
  std::string out = HistoryTableHead(file, passes.size(), passes.empty() ? PassRecord{} : passes.back());
  for (std::size_t i = 0; i < passes.size(); ++i) out += HistoryTableRow(passes[i], i, passes.size());
  return out;
}

std::string HistoryTableHead(const std::string& file, std::size_t count, const PassRecord& last) {
  // A job keeps its units, so the passes of one file share them: the last pass names them.
  const UnitsTable& units = UnitsOf(count == 0 ? JobUnits::inch : last.job.units);
  std::string out = Printable(file) + ": " + std::to_string(count) + (count == 1 ? " pass" : " passes") +
                    units.historyUnitsNote + "\n";
  if (count == 0) return out;
  // A reverse-indicator job, the usual one, is not named.
  if (last.job.method == JobMethod::rimFace) out += std::string("a ") + MethodOf(last.job.method).title + " job\n";
  if (HasSecondFaceDial(last.job)) {
    out += "second FACE dial, last pass:";
    const char* const names[] = {" Top ", ", Right ", ", Bottom ", ", Left "};
    for (std::size_t p = 0; p < 4; ++p) out += names[p] + Printable(Cp437TextToUtf8(last.job.secondFace[p].text));
    out += "\n";
  }
  const std::string project = ProjectLine(last.job);
  if (!project.empty()) out += project + "\n";
  std::string header = "\n" + LeftAligned("date       time", kTimeWidth);
  for (const char* name : {"V front", "V rear", "H front", "H rear"}) header += RightAligned(name, 8);
  for (const char* name : {"V offset", "V slope", "H offset", "H slope"}) header += RightAligned(name, 9);
  out += header + "  " + LeftAligned("vertical", 16) + LeftAligned("horizontal", 16) + "record\n";
  return out;
}

std::string HistoryTableRow(const PassRecord& pass, std::size_t i, std::size_t count) {
  std::string out;
  const AlignmentJob& job = pass.job;
  const char* moveMask = UnitsOf(job.units).moveMask;
  std::string line = DateAndTime(pass.recordedAt);
  // Each value keeps a blank before it in its column, however large.
  for (const ResultValue* move : {&job.results.vertical.frontFootMove, &job.results.vertical.rearFootMove,
                                  &job.results.horizontal.frontFootMove, &job.results.horizontal.rearFootMove}) {
    line += RightAligned(FittedResult(moveMask, *move, 7), 8);
  }
  line += RightAligned(FittedResult(moveMask, job.results.vertical.shaftEndOffset, 8), 9);
  line += RightAligned(FittedResult("##.#####", job.results.vertical.slope, 8), 9);
  line += RightAligned(FittedResult(moveMask, job.results.horizontal.shaftEndOffset, 8), 9);
  line += RightAligned(FittedResult("##.#####", job.results.horizontal.slope, 8), 9);
  line += "  " + LeftAligned(Verdict(pass.verticalAcceptable), 16);
  line += LeftAligned(Verdict(pass.horizontalAcceptable), 16);
  std::string notes = PassRecordText(i, count);
  // What the tools added to the pass.
  if ((job.passTools & kToolFootLock) != 0) notes += std::string(notes.empty() ? "" : ", ") + "foot lock";
  if ((job.passTools & kToolPlannedMove) != 0) notes += std::string(notes.empty() ? "" : ", ") + "planned move";
  if (!ComputedReadingsText(job).empty()) notes += std::string(notes.empty() ? "" : ", ") + "computed reading";
  for (const PrintNote& note : pass.prints) notes += (notes.empty() ? "" : ", ") + Printable(PrintOutcomeText(note));
  line += notes;
  line.erase(line.find_last_not_of(' ') + 1);
  out += line + "\n";
  const UnitsTable& passUnits = UnitsOf(job.units);
  const std::string unit = std::string(" [") + passUnits.amountUnit + "]: ";
  const std::string found = SoftFootSummary(job.softFootFound, TextDecimal(passUnits.softFootLimit));
  const std::string softFoot = SoftFootSummary(job.softFootReading, TextDecimal(passUnits.softFootLimit));
  // Printable: texts from the file never reach the terminal as control sequences.
  const auto add = [&](const char* label, const std::string& text) {
    if (!text.empty()) out += std::string("    ") + label + Printable(Cp437TextToUtf8(text)) + "\n";
  };
  if (!found.empty()) {
    add(("soft foot as found" + unit).c_str(), found);
    add(("soft foot as corrected" + unit).c_str(), softFoot);
  } else {
    add(("soft foot" + unit).c_str(), softFoot);
  }
  add(("thermal growth" + unit).c_str(), ThermalGrowthText(job));
  add((std::string("spacer coupling [") + passUnits.angularUnit + "]: ").c_str(), SpacerText(job));
  add("computed reading (from the other three of its dial): ", ComputedReadingsText(job));
  if (!job.toleranceSource.empty()) out += "    tolerances: " + Printable(Cp437TextToUtf8(job.toleranceSource)) + "\n";
  return out;
}

std::string HistoryCsv(const std::vector<PassRecord>& passes) {
  std::string out = HistoryCsvHead();
  for (std::size_t i = 0; i < passes.size(); ++i) out += HistoryCsvRow(passes[i], i, passes.size());
  return out;
}

std::string HistoryCsvHead() { return CsvLine(HistoryColumnNames()); }

std::string HistoryCsvRow(const PassRecord& pass, std::size_t i, std::size_t count) {
  std::vector<std::string> fields;
  for (const HistoryCell& cell : HistoryRow(pass, i, count)) {
    // Only what came from the user is guarded: the program's own columns (times, exact
    // decimals and fractions, numbers) are written as they are, for scripts to read.
    fields.push_back(cell.kind == HistoryCell::Kind::Typed || cell.kind == HistoryCell::Kind::Prints
                         ? CsvText(cell.text)
                         : cell.text);
  }
  return CsvLine(fields);
}

}  // namespace korva
