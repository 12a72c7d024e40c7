#include "report/report_tool_notes.h"

#include <cmath>

#include "compute/soft_foot.h"
#include "compute/tool_notes_text.h"
#include "job/text_to_number.h"
#include "job/units.h"

namespace korva {

namespace {

// Right-aligned in columns of 14 after a label column of 11: 67 characters, the width
// inside the page's frame, and at least two blanks between the widest cells (12,
// "NOT A NUMBER"), so that neighbouring verdicts never read as one.
constexpr std::size_t kLabelWidth = 11;
constexpr std::size_t kCellWidth = 14;

std::string Row(const std::string& label, const std::array<std::string, 4>& cells) {
  std::string line = label;
  line.resize(kLabelWidth, ' ');
  for (const std::string& cell : cells) {
    const std::string shown = cell.substr(0, kCellWidth - 2);
    line += std::string(kCellWidth - shown.size(), ' ') + shown;
  }
  return line;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// One soft-foot check as a table: the feet, the readings, the verdicts and the shims.
std::string SoftFootTable(const std::array<TypedNumber, 4>& texts, const UnitsTable& units, const std::string& title) {
  const SoftFootCheck check = CheckSoftFoot(texts, TextDecimal(units.softFootLimit));
  bool read = false;
  std::array<std::string, 4> names, readings, verdicts, shims;
  for (std::size_t foot = 0; foot < names.size(); ++foot) {
    names[foot] = kFootNames[foot];
    readings[foot] = Trimmed(texts[foot].text).substr(0, 12);
    switch (check.verdict[foot]) {
      case FootVerdict::kNotRead: break;
      case FootVerdict::kNotANumber: verdicts[foot] = "NOT A NUMBER"; break;
      case FootVerdict::kSound: verdicts[foot] = "OK"; break;
      case FootVerdict::kSoft:
        verdicts[foot] = "SOFT FOOT";
        shims[foot] = SoftFootAmount(check.amount[foot]);
        break;
    }
    read = read || check.verdict[foot] != FootVerdict::kNotRead;
  }
  if (!read) return "";
  std::string notes = title.empty() ? "" : title + "\n";
  notes += std::string("Soft foot [") + units.amountUnit + "]:\n";
  notes += Row("", names) + "\n";
  notes += Row("  Reading", readings) + "\n";
  notes += Row("  Verdict", verdicts) + "\n";
  notes += Row("  Shim", shims) + "\n";
  notes += "Worst foot: ";
  notes += check.worst >= 0 ? std::string(kFootNames[static_cast<std::size_t>(check.worst)]) + ", " +
                                  SoftFootAmount(check.amount[static_cast<std::size_t>(check.worst)]) + " " + units.amountUnit
                            : "none";
  return notes;
}

// "a; b; c" as one line each, indented as the first.
std::string LinePerPart(std::string text) {
  for (std::size_t at = text.find("; "); at != std::string::npos; at = text.find("; ", at)) text.replace(at, 2, "\n  ");
  return text;
}

void AddNote(std::string& notes, const std::string& note) {
  if (note.empty()) return;
  if (!notes.empty()) notes += "\n\n";
  notes += note;
}

}  // namespace

std::string ToleranceSourceNote(const AlignmentJob& job) {
  return job.toleranceSource.empty() ? "" : "Tolerances: " + job.toleranceSource;
}

std::string ToolNotes(const AlignmentJob& job) {
  std::string notes;
  const std::string speed = Trimmed(job.runningSpeed.text);
  const Decimal& rpm = job.runningSpeed.value;
  if (!speed.empty() && IsNumberText(speed) && rpm.IsAboveZero())  // as the window takes it
    notes += "Running speed: " + speed + " RPM";
  if (!job.toleranceSource.empty()) notes += (notes.empty() ? "" : "\n") + ToleranceSourceNote(job);

  const UnitsTable& units = UnitsOf(job.units);
  // A check made after a correction of the same pass: the first as found, then the last.
  const bool found = SoftFootTable(job.softFootFound, units, "").size() > 0;
  AddNote(notes, SoftFootTable(job.softFootFound, units, "As found:"));
  AddNote(notes, SoftFootTable(job.softFootReading, units, found ? "As corrected:" : ""));
  if (const std::string thermal = ThermalGrowthText(job); !thermal.empty())
    AddNote(notes, std::string("Thermal growth [") + units.amountUnit + "]:\n  " + LinePerPart(thermal));
  if (SpacerJudgementOf(job)) {
    AddNote(notes, std::string("Spacer coupling, flex-plane angles [") + units.angularUnit +
                       "] (stationary, moveable):\n  " + LinePerPart(SpacerText(job)));
  }
  if (const std::string computed = ComputedReadingsText(job); !computed.empty())
    AddNote(notes, "Computed reading: " + computed + " (top + bottom = left + right)\n" +
                       "  from the other three: the dial-sum check could not test that dial");
  return notes;
}

}  // namespace korva
