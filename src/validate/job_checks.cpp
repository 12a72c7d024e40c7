#include "validate/job_checks.h"

#include <cmath>
#include <cstddef>
#include <cstdio>

#include "compute/dial_sum.h"
#include "job/job.h"
#include "job/program_state.h"
#include "job/text_to_number.h"
#include "job/units.h"

namespace korva {

namespace {

bool ValidDimension(double inches) { return inches > 0 && std::isfinite(inches); }

bool TablesWithin(const DialTable<Decimal>& readings, double limit) {
  for (const auto& dial : readings)
    for (const Decimal& reading : dial)
      if (!MagnitudeWithin(reading, limit)) return false;
  return true;
}

// Sag and offsets have no limits of their own, but a typed exponent ("9e99") could make the
// computation overflow, which would end in the run-time error window and lose the job. The
// bound is the largest plain number their six-character fields can hold.
constexpr double kGrowthAndSagLimit = 999999;
// The face diameter: a dimension, at most what the dimensions screen's fields hold.
constexpr double kFaceDiameterLimit = 9999.99;

// Names the first entry of the growth and sag screen beyond that bound as the
// not-a-number message names its box: the screen's title and "box: text is out of range".
// The text shown is the one typed, or the value in use where the field no longer gives it
// (F2 empties the field but keeps the number).
bool GrowthAndSagWithin(const AlignmentJob& job, const AlignmentInputs& inputs,
                        std::array<std::string, 4>& inputErrorLines) {
  const auto refuse = [&inputErrorLines](const char* box, const std::string& text, double value) {
    std::string shown = text;
    if (TextToNumber(text) != value) {
      char figure[32];
      std::snprintf(figure, sizeof figure, "%g", value);
      shown = figure;
    }
    inputErrorLines[0] = "Desired Growth and Measured Bracket Sag";
    inputErrorLines[1] = std::string(box) + ": " + shown + " is out of range";
    return false;
  };
  if (!MagnitudeWithin(inputs.bracketSag, kGrowthAndSagLimit))
    return refuse("Bracket Sag", job.bracketSagText, job.bracketSag);
  if (inputs.criterion != Criterion::kGrowthAndSag) return true;
  if (!MagnitudeWithin(inputs.frontFootOffset, kGrowthAndSagLimit))
    return refuse("Front Foot Vert Offset", job.frontFootOffsetText, job.frontFootOffset);
  if (!MagnitudeWithin(inputs.rearFootOffset, kGrowthAndSagLimit))
    return refuse("Rear Foot Vert Offset", job.rearFootOffsetText, job.rearFootOffset);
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
  const auto dialTexts = [&refuse, &method](const char* screen, const DialTable<std::string>& texts) {
    for (std::size_t shaft = 0; shaft < 2; ++shaft)
      for (std::size_t position = 0; position < 4; ++position)
        if (!IsNumberText(texts[shaft][position]))
          return refuse(screen, std::string(method.dialNames[shaft]) + " " + kPositionNames[position],
                        texts[shaft][position]);
    return true;
  };
  if (!dialTexts("Desired Indicator Readings", job.desiredReadingText)) return false;
  const char* growthAndSag = "Desired Growth and Measured Bracket Sag";
  if (!IsNumberText(job.bracketSagText)) return refuse(growthAndSag, "Bracket Sag", job.bracketSagText);
  if (CriterionOf(job.alignmentCriteria) == Criterion::kGrowthAndSag) {
    if (!IsNumberText(job.frontFootOffsetText))
      return refuse(growthAndSag, "Front Foot Vert Offset", job.frontFootOffsetText);
    if (!IsNumberText(job.rearFootOffsetText))
      return refuse(growthAndSag, "Rear Foot Vert Offset", job.rearFootOffsetText);
  }
  if (job.method == JobMethod::rimFace && !IsNumberText(job.faceDiameterText))
    return refuse(kRimFaceTitle, "Face Diameter", job.faceDiameterText);
  if (!dialTexts(job.method == JobMethod::rimFace ? kRimFaceTitle : "Actual Indicator Readings",
                 job.actualReadingText))
    return false;
  if (HasSecondFaceDial(job))
    for (std::size_t position = 0; position < 4; ++position)
      if (!IsNumberText(job.secondFaceText[position]))
        return refuse(kRimFaceTitle, std::string("2nd FACE ") + kPositionNames[position], job.secondFaceText[position]);
  return true;
}

}  // namespace

ValidationOutcome CheckJob(ProgramState& state) {
  AlignmentJob& job = state.job;
  std::array<std::string, 4>& inputErrorLines = state.inputErrorLines;
  for (auto& line : inputErrorLines) line.clear();

  // Stationary top, right, bottom, left, then moveable: the order of the index types.
  for (std::size_t shaft = 0; shaft < 2; ++shaft)
    for (std::size_t position = 0; position < 4; ++position)
      job.desiredReading[shaft][position] = TextToNumber(job.desiredReadingText[shaft][position]);
  for (std::size_t shaft = 0; shaft < 2; ++shaft)
    for (std::size_t position = 0; position < 4; ++position)
      job.actualReading[shaft][position] = TextToNumber(job.actualReadingText[shaft][position]);

  // A rim-and-face job has no D1 (both dials read at the rim dial's plane) and needs the
  // face diameter instead, more than 0 like a dimension.
  const bool rimFace = job.method == JobMethod::rimFace;
  if (rimFace) job.faceDiameter = TextToNumber(job.faceDiameterText);
  if ((!rimFace && !ValidDimension(job.d1CouplingSpan)) || !ValidDimension(job.d2HubToFrontFoot) ||
      !ValidDimension(job.d3FootToFoot) ||
      (rimFace && IsNumberText(job.faceDiameterText) &&
       (!MagnitudeWithin(TextDecimal(job.faceDiameterText), kFaceDiameterLimit) || !ValidDimension(job.faceDiameter)))) {
    inputErrorLines[0] = "Invalid Dimensions";
    inputErrorLines[1] = "Input values cannot be <= 0";
    return ValidationOutcome::dimensions;
  }

  if (!AllTextsAreNumbers(job, inputErrorLines)) return ValidationOutcome::notANumber;

  // On the numbers as typed: an exponent beyond the double range is still a number, in or
  // out of range by its value. The limits are the job's units'.
  const AlignmentInputs inputs = InputsOf(job);
  const UnitsTable& units = UnitsOf(job.units);
  if (!TablesWithin(inputs.desiredReading, units.desiredReadingLimit) ||
      !TablesWithin(inputs.actualReading, units.actualReadingLimit) ||
      (inputs.secondFace && !TablesWithin({inputs.secondFaceReading, inputs.secondFaceReading}, units.actualReadingLimit))) {
    inputErrorLines[0] = "Readings out of Range";
    return ValidationOutcome::ranges;
  }
  if (!GrowthAndSagWithin(job, inputs, inputErrorLines)) return ValidationOutcome::ranges;

  const double sumLimit = units.dialSumLimit;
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

  for (auto* texts : {&job.desiredReadingText, &job.actualReadingText})
    for (auto& dial : *texts)
      for (auto& text : dial)
        if (text.empty()) text = "0";
  if (HasSecondFaceDial(job))
    for (auto& text : job.secondFaceText)
      if (text.empty()) text = "0";
  return ValidationOutcome::none;
}

}  // namespace korva
