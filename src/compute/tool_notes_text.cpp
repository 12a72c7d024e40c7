#include "compute/tool_notes_text.h"

#include <array>

#include "compute/result_digits.h"
#include "compute/thermal_growth.h"
#include "job/cp437.h"
#include "job/format_number.h"
#include "job/job_method.h"
#include "job/units.h"

namespace korva {

namespace {

constexpr const char* kAngleMask = "###.###";
constexpr std::array<const char*, 4> kPositionNames = {"Top", "Right", "Bottom", "Left"};

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Angle(const ResultValue& value) { return Trimmed(FormatResult(kAngleMask, value)); }

std::string Figure(const char* mask, const TypedNumber& value) { return Trimmed(FormatNumber(mask, value.value)); }

}  // namespace

std::string ThermalGrowthText(const AlignmentJob& job) {
  const UnitsTable& units = UnitsOf(job.units);
  const std::string degrees = Cp437Text(units.temperatureUnit);
  std::array<MachineGrowth, 3> growth;  // stationary, moveable front, moveable rear
  std::string text;
  for (std::size_t shaft = 0; shaft < 2; ++shaft) {
    const MachineHeat heat{job.thermalHeightText[shaft], job.thermalCoefficientText[shaft],
                           job.thermalAmbientText[shaft], job.thermalRunningText[shaft]};
    growth[shaft] = GrowthOf(heat, units.thermalGrowthDivisor);
    if (!text.empty()) text += "; ";
    text += shaft == 0 ? "stationary " : "moveable ";
    switch (growth[shaft].state) {
      case HeatState::kNone: text += "none"; continue;
      case HeatState::kIncomplete: text += "incomplete"; break;
      case HeatState::kNotANumber: text += "not a number"; break;
      case HeatState::kGrowth: break;
    }
    if (growth[shaft].state != HeatState::kGrowth) continue;
    text += Trimmed(heat.height) + " high, " + Trimmed(heat.coefficient) + ", " + Trimmed(heat.ambient) + " to " +
            Trimmed(heat.running) + " " + degrees + ": " + SignedExact(growth[shaft].growth);
  }
  const bool rearOwn = job.thermalRearRunningText.find_first_not_of(' ') != std::string::npos;
  growth[2] = growth[1];
  if (rearOwn) {
    growth[2] = GrowthOf({job.thermalHeightText[1], job.thermalCoefficientText[1], job.thermalAmbientText[1],
                          job.thermalRearRunningText},
                         units.thermalGrowthDivisor);
    text += ", rear foot " + Trimmed(job.thermalRearRunningText) + " " + degrees;
    if (growth[2].state == HeatState::kGrowth) text += ": " + SignedExact(growth[2].growth);
  }
  if (growth[0].state == HeatState::kNone && growth[1].state == HeatState::kNone && !rearOwn) return "";
  const auto usable = [](const MachineGrowth& g) { return g.state == HeatState::kNone || g.state == HeatState::kGrowth; };
  if (usable(growth[0]) && usable(growth[1]) && usable(growth[2])) {
    text += "; cold offsets front " + SignedExact(ColdOffset(growth[0].growth, growth[1].growth)) + ", rear " +
            SignedExact(ColdOffset(growth[0].growth, growth[2].growth));
  }
  return text;
}

std::optional<FlexPlaneAngles> SpacerPlaneAngles(const AlignmentJob& job, bool vertical) {
  const PlaneResults& plane = vertical ? job.results.vertical : job.results.horizontal;
  return SpacerAngles({job.d1CouplingSpan.value, job.d2HubToFrontFoot.value, job.d3FootToFoot.value,
                       job.spacerLength.value, plane.frontFootMove, plane.rearFootMove,
                       SpacerToleranceScale(UnitsOf(job.units))},
                      job.spacerAngleTolerance.value);
}

std::optional<SpacerJudgement> SpacerJudgementOf(const AlignmentJob& job) {
  if (job.couplingKind != 1) return std::nullopt;
  const std::optional<FlexPlaneAngles> vertical = SpacerPlaneAngles(job, true), horizontal = SpacerPlaneAngles(job, false);
  if (!vertical || !horizontal) return std::nullopt;
  return SpacerJudgement{*vertical, *horizontal};
}

std::string SpacerText(const AlignmentJob& job) {
  const std::optional<SpacerJudgement> judged = SpacerJudgementOf(job);
  if (!judged) return "";
  const UnitsTable& units = UnitsOf(job.units);
  const auto plane = [](const char* name, const FlexPlaneAngles& a) {
    return std::string(name) + " " + Angle(a.stationaryEnd) + ", " + Angle(a.moveableEnd) + " " +
           (a.acceptable ? "ACCEPTABLE" : "NOT ACCEPTABLE");
  };
  return plane("vertical", judged->vertical) + "; " + plane("horizontal", judged->horizontal) + "; limit " +
         Figure("##.##", job.spacerAngleTolerance) + ", spacer " +
         (job.spacerLength.value.IsAboveZero() ? Figure(units.dimensionMask, job.spacerLength)
                               : Figure(units.dimensionMask, job.d1CouplingSpan) + " (D1)");
}

std::string ComputedReadingsText(const AlignmentJob& job) {
  std::string text;
  for (std::size_t shaft = 0; shaft < 2; ++shaft) {
    const int position = ComputedReadingOf(job, shaft);
    if (position == 0) continue;
    if (!text.empty()) text += ", ";
    text += std::string(MethodOf(job.method).dialNames[shaft]) + " " + kPositionNames[static_cast<std::size_t>(position - 1)] + " " +
            Trimmed(job.actualReading[shaft][static_cast<std::size_t>(position - 1)].text);
  }
  return text;
}

}  // namespace korva
