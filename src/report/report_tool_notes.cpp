#include "report/report_tool_notes.h"

#include <cmath>

#include "compute/soft_foot.h"
#include "job/text_to_number.h"
#include "job/units.h"

namespace korva {

namespace {

// Right-aligned in columns of 13, after a label column of 17.
std::string Row(const std::string& label, const std::array<std::string, 4>& cells) {
  std::string line = label;
  line.resize(17, ' ');
  for (const std::string& cell : cells) line += std::string(cell.size() < 13 ? 13 - cell.size() : 1, ' ') + cell;
  return line;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string ToleranceSourceNote(const AlignmentJob& job) {
  return job.toleranceSource.empty() ? "" : "Tolerances: " + job.toleranceSource;
}

std::string ToolNotes(const AlignmentJob& job) {
  std::string notes;
  const std::string speed = Trimmed(job.runningSpeedText);
  if (!speed.empty() && IsNumberText(speed) && TextToNumber(speed) > 0)  // as the window takes it
    notes += "Running speed: " + speed + " RPM";
  if (!job.toleranceSource.empty()) notes += (notes.empty() ? "" : "\n") + ToleranceSourceNote(job);

  const UnitsTable& units = UnitsOf(job.units);
  const SoftFootCheck check = CheckSoftFoot(job.softFootReadingText, units.softFootLimit);
  bool read = false;
  std::array<std::string, 4> names, readings, verdicts, shims;
  for (std::size_t foot = 0; foot < names.size(); ++foot) {
    names[foot] = kFootNames[foot];
    readings[foot] = Trimmed(job.softFootReadingText[foot]).substr(0, 12);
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
  if (!read) return notes;
  if (!notes.empty()) notes += "\n\n";
  notes += Row(std::string("Soft foot [") + units.amountUnit + "]", names) + "\n";
  notes += Row("  Reading", readings) + "\n";
  notes += Row("  Verdict", verdicts) + "\n";
  notes += Row("  Shim", shims) + "\n";
  notes += "Worst foot: ";
  notes += check.worst >= 0 ? std::string(kFootNames[static_cast<std::size_t>(check.worst)]) + ", " +
                                  SoftFootAmount(check.amount[static_cast<std::size_t>(check.worst)]) + " " + units.amountUnit
                            : "none";
  return notes;
}

}  // namespace korva
