#include "history/history_columns.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "compute/exact_text.h"
#include "compute/tool_notes_text.h"
#include "job/cp437.h"
#include "job/text_to_number.h"
#include "job/typed_number.h"
#include "job/units.h"
#include "store/job_values.h"

namespace korva {

namespace {

using Kind = HistoryCell::Kind;

const char* Verdict(bool acceptable) { return acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE"; }

// "actualReadingText[stationary][top]" as "actual_reading_text_stationary_top".
std::string ColumnName(const std::string& valueName) {
  std::string column;
  for (const char c : valueName) {
    if (c >= 'A' && c <= 'Z') {
      column += '_';
      column += static_cast<char>(c - 'A' + 'a');
    } else if (c == '[') {
      column += '_';
    } else if (c != ']') {
      column += c;
    }
  }
  return column;
}

// The shortest text that reads back as the same double; zero without a sign.
std::string NumberText(double value) {
  if (!std::isfinite(value)) return "";
  if (value == 0) return "0";
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

void AddValue(std::vector<HistoryCell>& row, const JobValueRef& ref) {
  const std::string name = ColumnName(ref.name);
  if (const auto* text = std::get_if<std::string*>(&ref.field)) {
    row.push_back({name, Kind::Typed, Cp437TextToUtf8(**text)});
  } else if (const auto* typed = std::get_if<TypedNumber*>(&ref.field)) {
    // A number field's value is a number (0 when empty); any other typed number its text.
    if (ref.mask != nullptr) {
      row.push_back({name, Kind::Number, DecimalText((*typed)->value)});
    } else {
      row.push_back({name, Kind::Typed, Cp437TextToUtf8((*typed)->text)});
    }
  } else if (const auto* integer = std::get_if<int*>(&ref.field)) {
    row.push_back({name, Kind::Integer, std::to_string(**integer)});
  }
  // The units and the method go with the unit columns (AddUnits); the results first
  // (AddResult); the centre lines are the graph's alone.
}

// A result as its double, its exact decimal and its rational, named "NAME" for the value
// "NAME.exact".
void AddResult(std::vector<HistoryCell>& row, const JobValueRef& ref) {
  const ResultValue& result = **std::get_if<ResultValue*>(&ref.field);
  const ExactText text = ExactTextOf(result);
  const std::string name = ColumnName(ref.name.substr(0, ref.name.rfind(".exact")));
  row.push_back({name, Kind::Number, NumberText(result.value)});
  row.push_back({name + "_exact", Kind::Text, text.decimal});
  row.push_back({name + "_rational", Kind::Text, text.rational});
}

// The job's units ("inch" or "mm") and method ("reverse" or "rim-face"), and the unit of each kind of value: the lengths of the
// machine; readings, sag, offsets and moves; slopes; the angular tolerance.
void AddUnits(std::vector<HistoryCell>& row, const AlignmentJob& job) {
  const UnitsTable& units = UnitsOf(job.units);
  row.push_back({"units", Kind::Text, units.name});
  row.push_back({"method", Kind::Text, MethodOf(job.method).name});
  row.push_back({"distance_unit", Kind::Text, units.distanceUnit});
  row.push_back({"reading_unit", Kind::Text, units.readingUnit});
  row.push_back({"slope_unit", Kind::Text, units.slopeUnit});
  row.push_back({"angular_tolerance_unit", Kind::Text, units.angularToleranceUnit});
}

// A spacer coupling's angles at its stationary and moveable flex planes, in the angular
// tolerance's unit, and each plane's verdict on them; empty for a short flexible coupling.
void AddSpacerAngles(std::vector<HistoryCell>& row, const AlignmentJob& job) {
  const std::optional<SpacerJudgement> judged = SpacerJudgementOf(job);
  const std::pair<const char*, const FlexPlaneAngles*> planes[] = {
      {"vertical", judged ? &judged->vertical : nullptr}, {"horizontal", judged ? &judged->horizontal : nullptr}};
  for (const auto& [plane, angles] : planes) {
    const std::string name = std::string("spacer_") + plane;
    row.push_back({name + "_stationary_angle", Kind::Number, angles ? NumberText(angles->stationaryEnd.value) : ""});
    row.push_back({name + "_moveable_angle", Kind::Number, angles ? NumberText(angles->moveableEnd.value) : ""});
    row.push_back({name + "_stationary_angle_exact", Kind::Text,
                   angles ? ExactTextOf(angles->stationaryEnd).decimal : ""});
    row.push_back({name + "_moveable_angle_exact", Kind::Text, angles ? ExactTextOf(angles->moveableEnd).decimal : ""});
    row.push_back({name + "_verdict", Kind::Text, angles ? Verdict(angles->acceptable) : ""});
  }
}

// The typed numbers whose value also has a number column of its own, after its group's
// text columns ("actual_reading_stationary_top" after the eight
// "actual_reading_text_..."): readers of the exports take the reading as a number there.
// Each group is the names of its members; the number columns follow the group's last.
constexpr std::string_view kNumberTwinGroups[][3] = {
    {"actualReadingText"},
    {"desiredReadingText"},
    {"bracketSagText", "frontFootOffsetText", "rearFootOffsetText"},
    {"faceDiameterText"},
};

// The group of a value's member ("actualReadingText" of "actualReadingText[moveable][left]"),
// or -1 for none.
int TwinGroupOf(const JobValueRef& ref) {
  if (!std::holds_alternative<TypedNumber*>(ref.field) || ref.mask != nullptr) return -1;
  const std::string_view member = std::string_view(ref.name).substr(0, ref.name.find('['));
  for (std::size_t group = 0; group < std::size(kNumberTwinGroups); ++group) {
    for (const std::string_view name : kNumberTwinGroups[group]) {
      if (name == member) return static_cast<int>(group);
    }
  }
  return -1;
}

// The values' columns in the record's order, each group of kNumberTwinGroups followed by
// its number columns.
void AddValues(std::vector<HistoryCell>& row, const std::vector<JobValueRef>& refs) {
  std::vector<HistoryCell> twins;
  int twinGroup = -1;
  for (const JobValueRef& ref : refs) {
    const int group = TwinGroupOf(ref);
    if (group != twinGroup) {
      row.insert(row.end(), twins.begin(), twins.end());
      twins.clear();
      twinGroup = group;
    }
    AddValue(row, ref);
    if (group >= 0) {
      std::string name = row.back().name;
      name.erase(name.find("_text"), 5);
      twins.push_back({name, Kind::Number, NumberText(NearestDouble(**std::get_if<TypedNumber*>(&ref.field)))});
    }
  }
  row.insert(row.end(), twins.begin(), twins.end());
}

}  // namespace

std::string PassRecordText(std::size_t index, std::size_t count) {
  const bool first = index == 0;
  const bool last = index + 1 == count;
  if (first && last) return "as found and left";
  if (first) return "as found";
  if (last) return "as left";
  return "";
}

std::string PrintOutcomeText(const PrintNote& note) {
  return note.faultNumber == 0 ? "printed" : "print error " + std::to_string(note.faultNumber);
}

std::vector<HistoryCell> HistoryRow(const std::vector<PassRecord>& passes, std::size_t index) {
  return HistoryRow(passes[index], index, passes.size());
}

std::vector<HistoryCell> HistoryRow(const PassRecord& pass, std::size_t index, std::size_t count) {
  std::vector<HistoryCell> row{
      {"pass", Kind::Integer, std::to_string(index + 1)},
      {"recorded_at", Kind::Text, pass.recordedAt},
      {"record", Kind::Text, PassRecordText(index, count)},
  };
  // The results first, as the reader looks for them; then everything the pass was
  // computed from, in the record's order.
  const std::vector<JobValueRef> refs = JobValueRefs(pass.job);
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (std::holds_alternative<ResultValue*>(refs[i].field)) AddResult(row, refs[i]);
  }
  row.push_back({"vertical_verdict", Kind::Text, Verdict(pass.verticalAcceptable)});
  row.push_back({"horizontal_verdict", Kind::Text, Verdict(pass.horizontalAcceptable)});
  AddSpacerAngles(row, pass.job);
  AddUnits(row, pass.job);
  AddValues(row, refs);
  std::string prints;
  for (const PrintNote& note : pass.prints) {
    if (!prints.empty()) prints += "; ";
    prints += note.printedAt + " " + note.destination + " " + PrintOutcomeText(note);
  }
  row.push_back({"prints", Kind::Prints, prints});
  return row;
}

std::vector<std::string> HistoryColumnNames() {
  std::vector<std::string> names;
  for (const HistoryCell& cell : HistoryRow({PassRecord{}}, 0)) names.push_back(cell.name);
  return names;
}

}  // namespace korva
