#include "store/job_values.h"

#include <utility>

namespace korva {

namespace {

const char* const kShaftNames[] = {"stationary", "moveable"};
const char* const kPositionNames[] = {"top", "right", "bottom", "left"};

// The widths of the text fields and the masks of the number fields.
constexpr int kProjectWidth = 25;
constexpr int kDateWidth = 10;
constexpr int kReadingWidth = 5;
constexpr int kSagWidth = 6;
constexpr int kSpeedWidth = 5;
// "1800 RPM row, short flexible coupling, acceptable figures" and longer speeds.
constexpr int kToleranceSourceWidth = 80;
constexpr int kThermalWidth = 7;  // the thermal growth window's fields
constexpr int kMaterialCount = 6;  // the rows of the materials table
constexpr int kFaceDiameterWidth = 7;
constexpr const char* kDimensionMask = "####.##";
constexpr const char* kToleranceMask = "##.##";
// The fields edited with the units' dimension digits (a face diameter is a typed text).
constexpr const char* UnitsTable::*kUnitsDimension = &UnitsTable::dimensionMask;

template <typename T>
void AddTable(std::vector<JobValueRef>& refs, const char* name, DialTable<T>& table, int width) {
  for (int s = 0; s < 2; ++s) {
    for (int p = 0; p < 4; ++p) {
      refs.push_back({std::string(name) + "[" + kShaftNames[s] + "][" + kPositionNames[p] + "]",
                      &table[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)], width});
    }
  }
}

}  // namespace

std::vector<JobValueRef> JobValueRefs(AlignmentJob& job) {
  std::vector<JobValueRef> refs{
      {"company", &job.company, kProjectWidth},
      {"engineer", &job.engineer, kProjectWidth},
      {"projectTitle", &job.projectTitle, kProjectWidth},
      {"stationaryEquipment", &job.stationaryEquipment, kProjectWidth},
      {"moveableEquipment", &job.moveableEquipment, kProjectWidth},
      {"date", &job.date, kDateWidth},
      {"units", &job.units},
      {"method", &job.method},
      {"alignmentCriteria", &job.alignmentCriteria, 0, nullptr, 2},
      {"d1CouplingSpan", &job.d1CouplingSpan, 0, kDimensionMask, 0, kUnitsDimension},
      {"d2HubToFrontFoot", &job.d2HubToFrontFoot, 0, kDimensionMask, 0, kUnitsDimension},
      {"d3FootToFoot", &job.d3FootToFoot, 0, kDimensionMask, 0, kUnitsDimension},
  };
  // A typed number is kept as its text, under the name it has had since it was kept beside
  // a double ("...Text"), so that every format reads alike.
  AddTable(refs, "actualReadingText", job.actualReading, kReadingWidth);
  AddTable(refs, "desiredReadingText", job.desiredReading, kReadingWidth);
  refs.insert(refs.end(), {
                              {"bracketSagText", &job.bracketSag, kSagWidth},
                              {"frontFootOffsetText", &job.frontFootOffset, kSagWidth},
                              {"rearFootOffsetText", &job.rearFootOffset, kSagWidth},
                              {"faceDiameterText", &job.faceDiameter, kFaceDiameterWidth},
                          });
  for (std::size_t p = 0; p < 4; ++p)
    refs.push_back({std::string("secondFaceText[") + kPositionNames[p] + "]", &job.secondFace[p], kReadingWidth});
  refs.insert(refs.end(), {
                              {"offsetTolerance", &job.offsetTolerance, 0, kToleranceMask},
                              {"angularTolerance", &job.angularTolerance, 0, kToleranceMask},
                              {"stationaryToInboardFeet", &job.stationaryToInboardFeet, 0, kDimensionMask, 0, kUnitsDimension},
                              {"stationaryFootToFoot", &job.stationaryFootToFoot, 0, kDimensionMask, 0, kUnitsDimension},
                              {"passTools", &job.passTools, 0, nullptr, kToolFootLock + kToolPlannedMove},
                              {"verticalLockedFirst", &job.verticalLockedFirst, 0, nullptr, 3},
                              {"verticalLockedSecond", &job.verticalLockedSecond, 0, nullptr, 3},
                              {"horizontalLockedFirst", &job.horizontalLockedFirst, 0, nullptr, 3},
                              {"horizontalLockedSecond", &job.horizontalLockedSecond, 0, nullptr, 3},
                          });
  const char* const footNames[] = {"frontLeft", "frontRight", "rearLeft", "rearRight"};
  for (std::size_t foot = 0; foot < job.softFootReading.size(); ++foot)
    refs.push_back(
        {std::string("softFootReadingText[") + footNames[foot] + "]", &job.softFootReading[foot], kReadingWidth});
  refs.push_back({"runningSpeedText", &job.runningSpeed, kSpeedWidth});
  refs.push_back({"toleranceSource", &job.toleranceSource, kToleranceSourceWidth});
  refs.push_back({"softFootChecks", &job.softFootChecks, 0, nullptr, 2});
  for (std::size_t foot = 0; foot < job.softFootFound.size(); ++foot)
    refs.push_back(
        {std::string("softFootFoundText[") + footNames[foot] + "]", &job.softFootFound[foot], kReadingWidth});
  for (std::size_t s = 0; s < 2; ++s) {
    const std::string shaft = std::string("[") + kShaftNames[s] + "]";
    refs.push_back({"thermalHeightText" + shaft, &job.thermalHeightText[s], kThermalWidth});
    refs.push_back({"thermalMaterial" + shaft, &job.thermalMaterial[s], 0, nullptr, kMaterialCount});
    refs.push_back({"thermalCoefficientText" + shaft, &job.thermalCoefficientText[s], kThermalWidth});
    refs.push_back({"thermalAmbientText" + shaft, &job.thermalAmbientText[s], kThermalWidth});
    refs.push_back({"thermalRunningText" + shaft, &job.thermalRunningText[s], kThermalWidth});
  }
  refs.push_back({"thermalRearRunningText", &job.thermalRearRunningText, kThermalWidth});
  refs.push_back({"couplingKind", &job.couplingKind, 0, nullptr, 1});
  refs.push_back({"spacerLength", &job.spacerLength, 0, kDimensionMask, 0, kUnitsDimension});
  refs.push_back({"spacerAngleTolerance", &job.spacerAngleTolerance, 0, kToleranceMask});
  for (std::size_t s = 0; s < 2; ++s) {
    const std::string shaft = std::string("[") + kShaftNames[s] + "]";
    refs.push_back({"computedReadingPosition" + shaft, &job.computedReadingPosition[s], 0, nullptr, 4});
    refs.push_back({"computedReadingText" + shaft, &job.computedReadingText[s], kReadingWidth});
  }
  // A result is its exact value, named as the exact text beside its double was once; the
  // double is its nearest.
  const std::pair<const char*, PlaneResults*> planes[] = {{"vertical", &job.results.vertical},
                                                          {"horizontal", &job.results.horizontal}};
  for (const auto& [plane, results] : planes) {
    const std::string p = plane;
    refs.push_back({p + "FrontFootMove.exact", &results->frontFootMove});
    refs.push_back({p + "RearFootMove.exact", &results->rearFootMove});
    refs.push_back({p + "ShaftEndOffset.exact", &results->shaftEndOffset});
    refs.push_back({p + "Slope.exact", &results->slope});
  }
  for (const auto& [name, result] : {std::pair{"plannedVerticalFrontMove.exact", &job.plannedVerticalFrontMove},
                                     std::pair{"plannedVerticalRearMove.exact", &job.plannedVerticalRearMove},
                                     std::pair{"plannedHorizontalFrontMove.exact", &job.plannedHorizontalFrontMove},
                                     std::pair{"plannedHorizontalRearMove.exact", &job.plannedHorizontalRearMove}})
    refs.push_back({name, result});
  // The centre lines the graph draws, as the computation left them.
  for (const auto& [plane, results] : planes) {
    const std::string p = plane;
    refs.push_back({p + "MeasuredLine.at0", &results->measured.at0});
    refs.push_back({p + "MeasuredLine.perInch", &results->measured.perInch});
    refs.push_back({p + "TargetLine.at0", &results->target.at0});
    refs.push_back({p + "TargetLine.perInch", &results->target.perInch});
    refs.push_back({p + "TargetLine.drawn", &results->hasTarget});
  }
  return refs;
}

std::vector<JobValueRef> JobValueRefs(const AlignmentJob& job) {
  // The references are only read through: the record itself is not changed.
  return JobValueRefs(const_cast<AlignmentJob&>(job));
}

bool SameValue(const JobValueRef& a, const JobValueRef& b) {
  return std::visit(
      [&](auto* left) {
        using Pointer = std::decay_t<decltype(left)>;
        const auto* right = std::get_if<Pointer>(&b.field);
        return right != nullptr && *left == **right;
      },
      a.field);
}

}  // namespace korva
