#include "app/history_text.h"

#include <charconv>
#include <cstdio>

#include "job/cp437.h"
#include "job/format_number.h"

namespace korva {

namespace {

const char* Verdict(bool acceptable) { return acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE"; }

std::string Record(std::size_t index, std::size_t count) {
  const bool first = index == 0;
  const bool last = index + 1 == count;
  if (first && last) return "as found and left";
  if (first) return "as found";
  if (last) return "as left";
  return "";
}

std::string PrintText(const PrintNote& note) {
  return note.faultNumber == 0 ? "printed" : "print error " + std::to_string(note.faultNumber);
}

std::string RightAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string LeftAligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

// "2026-12-22T05:18:46+01:00" as "2026-12-22 05:18:46".
std::string DateAndTime(const std::string& iso) {
  if (iso.size() < 19) return LeftAligned(iso, 19);
  return iso.substr(0, 10) + " " + iso.substr(11, 8);
}

// The shortest text that reads back as the same double; zero without a sign.
std::string Exact(double value) {
  if (value == 0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string CsvField(const std::string& text) {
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
    line += std::string(label) + ": " + Cp437TextToUtf8(*text);
  }
  return line;
}

}  // namespace

std::string HistoryTable(const std::string& file, const std::vector<PassRecord>& passes) {
  std::string out = file + ": " + std::to_string(passes.size()) + (passes.size() == 1 ? " pass" : " passes") +
                    " (moves and offsets in mils, slopes in in/in)\n";
  if (passes.empty()) return out;
  const std::string project = ProjectLine(passes.back().job);
  if (!project.empty()) out += project + "\n";
  std::string header = "\n" + LeftAligned("date       time", 19);
  for (const char* name : {"V front", "V rear", "H front", "H rear"}) header += RightAligned(name, 8);
  for (const char* name : {"V offset", "V slope", "H offset", "H slope"}) header += RightAligned(name, 9);
  out += header + "  " + LeftAligned("vertical", 16) + LeftAligned("horizontal", 16) + "record\n";
  for (std::size_t i = 0; i < passes.size(); ++i) {
    const PassRecord& pass = passes[i];
    const AlignmentJob& job = pass.job;
    std::string line = DateAndTime(pass.recordedAt);
    for (const double move : {job.verticalFrontFootMove, job.verticalRearFootMove, job.horizontalFrontFootMove,
                              job.horizontalRearFootMove}) {
      line += RightAligned(FormatNumber("#####", move), 8);
    }
    line += RightAligned(FormatNumber("#####", job.verticalShaftEndOffset), 9);
    line += RightAligned(FormatNumber("##.#####", job.verticalSlope), 9);
    line += RightAligned(FormatNumber("#####", job.horizontalShaftEndOffset), 9);
    line += RightAligned(FormatNumber("##.#####", job.horizontalSlope), 9);
    line += "  " + LeftAligned(Verdict(pass.verticalAcceptable), 16);
    line += LeftAligned(Verdict(pass.horizontalAcceptable), 16);
    std::string notes = Record(i, passes.size());
    for (const PrintNote& note : pass.prints) notes += (notes.empty() ? "" : ", ") + PrintText(note);
    line += notes;
    line.erase(line.find_last_not_of(' ') + 1);
    out += line + "\n";
  }
  return out;
}

std::string HistoryCsv(const std::vector<PassRecord>& passes) {
  std::string out = CsvLine({"pass", "recorded_at", "record", "vertical_front_foot_move", "vertical_rear_foot_move",
                             "horizontal_front_foot_move", "horizontal_rear_foot_move", "vertical_shaft_end_offset",
                             "vertical_slope", "horizontal_shaft_end_offset", "horizontal_slope", "vertical_verdict",
                             "horizontal_verdict", "alignment_criteria", "offset_tolerance", "angular_tolerance",
                             "company", "engineer", "project_title", "stationary_equipment", "moveable_equipment",
                             "date", "prints"});
  for (std::size_t i = 0; i < passes.size(); ++i) {
    const PassRecord& pass = passes[i];
    const AlignmentJob& job = pass.job;
    std::string prints;
    for (const PrintNote& note : pass.prints) {
      if (!prints.empty()) prints += "; ";
      prints += note.printedAt + " " + note.destination + " " + PrintText(note);
    }
    out += CsvLine({std::to_string(i + 1), pass.recordedAt, Record(i, passes.size()), Exact(job.verticalFrontFootMove),
                    Exact(job.verticalRearFootMove), Exact(job.horizontalFrontFootMove),
                    Exact(job.horizontalRearFootMove), Exact(job.verticalShaftEndOffset), Exact(job.verticalSlope),
                    Exact(job.horizontalShaftEndOffset), Exact(job.horizontalSlope), Verdict(pass.verticalAcceptable),
                    Verdict(pass.horizontalAcceptable), std::to_string(job.alignmentCriteria),
                    Exact(job.offsetTolerance), Exact(job.angularTolerance), Cp437TextToUtf8(job.company),
                    Cp437TextToUtf8(job.engineer), Cp437TextToUtf8(job.projectTitle), Cp437TextToUtf8(job.stationaryEquipment),
                    Cp437TextToUtf8(job.moveableEquipment), Cp437TextToUtf8(job.date), prints});
  }
  return out;
}

}  // namespace korva
