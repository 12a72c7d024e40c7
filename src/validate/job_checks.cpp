#include "validate/job_checks.h"

#include <cmath>
#include <cstddef>

#include "compute/dial_sum.h"
#include "job/job.h"
#include "job/program_state.h"
#include "job/text_to_number.h"
#include "job/typed_number.h"
#include "job/units.h"

namespace korva {

namespace {

// Above 0 and, as a number, short of the double range.
bool ValidDimension(const Decimal& value) {
  return value.IsAboveZero() && std::isfinite(NearestDouble(value));
}

bool TablesWithin(const DialTable<Decimal>& readings, const Decimal& limit) {
  for (const auto& dial : readings)
    for (const Decimal& reading : dial)
      if (!MagnitudeWithin(reading, limit)) return false;
  return true;
}

// Sag and offsets have no limits of their own, but a typed exponent ("9e99") could make the
// computation overflow, which would end in the run-time error window and lose the job. The
// bound is the largest plain number their six-character fields can hold.
const Decimal kGrowthAndSagLimit{false, "999999", 0};
// The face diameter: a dimension, at most what the dimensions screen's fields hold.
const Decimal kFaceDiameterLimit{false, "999999", -2};

// Names the first entry of the growth and sag screen beyond that bound as the
// not-a-number message names its box: the screen's title and "box: text is out of range".
bool GrowthAndSagWithin(const AlignmentJob& job, const AlignmentInputs& inputs,
                        std::array<std::string, 4>& inputErrorLines) {
  const auto refuse = [&inputErrorLines](const char* box, const TypedNumber& entry) {
    inputErrorLines[0] = "Desired Growth and Measured Bracket Sag";
    inputErrorLines[1] = std::string(box) + ": " + entry.text + " is out of range";
    return false;
  };
  if (!MagnitudeWithin(inputs.bracketSag, kGrowthAndSagLimit)) return refuse("Bracket Sag", job.bracketSag);
  if (inputs.criterion != Criterion::kGrowthAndSag) return true;
  if (!MagnitudeWithin(inputs.frontFootOffset, kGrowthAndSagLimit))
    return refuse("Front Foot Vert Offset", job.frontFootOffset);
  if (!MagnitudeWithin(inputs.rearFootOffset, kGrowthAndSagLimit))
    return refuse("Rear Foot Vert Offset", job.rearFootOffset);
  return true;
}

constexpr std::array<const char*, 4> kPositionNames = {"Top", "Right", "Bottom", "Left"};

constexpr const char* kRimFaceTitle = "Rim and Face Readings";

// Names the first text that is not wholly a number, in the order the screens take them:
// the desired readings or the growth and sag entries, then the actual readings. The
// message is the screen's title and "box: text is not a number"; with a five- or
// six-character text it fits the window's 48 columns.
bool AllTextsAreNumbers(const AlignmentJob& job, std::array<std::string, 4>& inputErrorLines) {
  const auto refuse = [&inputErrorLines](const std::string& screen, const std::string& box, const std::string& text) {
    inputErrorLines[0] = screen;
    inputErrorLines[1] = box + ": " + text + " is not a number";
    return false;
  };
  const MethodTable& method = MethodOf(job.method);
  const auto dialTexts = [&refuse, &method](const char* screen, const DialTable<TypedNumber>& texts) {
    for (std::size_t shaft = 0; shaft < 2; ++shaft)
      for (std::size_t position = 0; position < 4; ++position)
        if (!IsNumberText(texts[shaft][position].text))
          return refuse(screen, std::string(method.dialNames[shaft]) + " " + kPositionNames[position],
                        texts[shaft][position].text);
    return true;
  };
  if (!dialTexts("Desired Indicator Readings", job.desiredReading)) return false;
  const char* growthAndSag = "Desired Growth and Measured Bracket Sag";
  if (!IsNumberText(job.bracketSag.text)) return refuse(growthAndSag, "Bracket Sag", job.bracketSag.text);
  if (CriterionOf(job.alignmentCriteria) == Criterion::kGrowthAndSag) {
    if (!IsNumberText(job.frontFootOffset.text))
      return refuse(growthAndSag, "Front Foot Vert Offset", job.frontFootOffset.text);
    if (!IsNumberText(job.rearFootOffset.text))
      return refuse(growthAndSag, "Rear Foot Vert Offset", job.rearFootOffset.text);
  }
  if (job.method == JobMethod::rimFace && !IsNumberText(job.faceDiameter.text))
    return refuse(kRimFaceTitle, "Face Diameter", job.faceDiameter.text);
  if (!dialTexts(job.method == JobMethod::rimFace ? kRimFaceTitle : "Actual Indicator Readings", job.actualReading))
    return false;
  if (HasSecondFaceDial(job))
    for (std::size_t position = 0; position < 4; ++position)
      if (!IsNumberText(job.secondFace[position].text))
        return refuse(kRimFaceTitle, std::string("2nd FACE ") + kPositionNames[position], job.secondFace[position].text);
  return true;
}

}  // namespace

ValidationOutcome CheckJob(ProgramState& state) {
  AlignmentJob& job = state.job;
  std::array<std::string, 4>& inputErrorLines = state.inputErrorLines;
  for (auto& line : inputErrorLines) line.clear();

  // A rim-and-face job has no D1 (both dials read at the rim dial's plane) and needs the
  // face diameter instead, more than 0 like a dimension.
  const bool rimFace = job.method == JobMethod::rimFace;
  if ((!rimFace && !ValidDimension(job.d1CouplingSpan.value)) || !ValidDimension(job.d2HubToFrontFoot.value) ||
      !ValidDimension(job.d3FootToFoot.value) ||
      (rimFace && IsNumberText(job.faceDiameter.text) &&
       (!MagnitudeWithin(job.faceDiameter.value, kFaceDiameterLimit) || !ValidDimension(job.faceDiameter.value)))) {
    inputErrorLines[0] = "Invalid Dimensions";
    inputErrorLines[1] = "Input values cannot be <= 0";
    return ValidationOutcome::dimensions;
  }

  if (!AllTextsAreNumbers(job, inputErrorLines)) return ValidationOutcome::notANumber;

  // On the numbers as typed: an exponent beyond the double range is still a number, in or
  // out of range by its value. The limits are the job's units'.
  const AlignmentInputs inputs = InputsOf(job);
  const UnitsTable& units = UnitsOf(job.units);
  const Decimal actualLimit = TextDecimal(units.actualReadingLimit);
  if (!TablesWithin(inputs.desiredReading, TextDecimal(units.desiredReadingLimit)) ||
      !TablesWithin(inputs.actualReading, actualLimit) ||
      (inputs.secondFace && !TablesWithin({inputs.secondFaceReading, inputs.secondFaceReading}, actualLimit))) {
    inputErrorLines[0] = "Readings out of Range";
    return ValidationOutcome::ranges;
  }
  if (!GrowthAndSagWithin(job, inputs, inputErrorLines)) return ValidationOutcome::ranges;

  const Decimal sumLimit = TextDecimal(units.dialSumLimit);
  if (!DialSumWithinLimit(inputs.desiredReading[stationary], sumLimit) ||
      !DialSumWithinLimit(inputs.desiredReading[moveable], sumLimit) ||
      !DialSumWithinLimit(inputs.actualReading[stationary], sumLimit) ||
      !DialSumWithinLimit(inputs.actualReading[moveable], sumLimit) ||
      (inputs.secondFace && !DialSumWithinLimit(inputs.secondFaceReading, sumLimit))) {
    inputErrorLines[0] = "Error with Indicator Readings";
    inputErrorLines[1] = "Sum of side readings must equal";
    inputErrorLines[2] = "sum of vertical readings.";
    return ValidationOutcome::sums;
  }

  for (auto* tables : {&job.desiredReading, &job.actualReading})
    for (auto& dial : *tables)
      for (TypedNumber& reading : dial)
        if (reading.IsEmpty()) reading = "0";
  if (HasSecondFaceDial(job))
    for (TypedNumber& reading : job.secondFace)
      if (reading.IsEmpty()) reading = "0";
  return ValidationOutcome::none;
}

}  // namespace korva
