#include "job/job_fields.h"

#include <stdexcept>

namespace korva {

namespace {

// A member reached by an expression of the job `j` and the element's index `i`.
#define KORVA_MEMBER(Type, expr) \
  MemberAt<Type>([](AlignmentJob & j, [[maybe_unused]] std::size_t i) -> Type& { return expr; })

constexpr const char* kOne[] = {""};
constexpr const char* kDial[] = {"[stationary][top]", "[stationary][right]", "[stationary][bottom]",
                                 "[stationary][left]", "[moveable][top]",    "[moveable][right]",
                                 "[moveable][bottom]", "[moveable][left]"};
constexpr const char* kPosition[] = {"[top]", "[right]", "[bottom]", "[left]"};
constexpr const char* kFoot[] = {"[frontLeft]", "[frontRight]", "[rearLeft]", "[rearRight]"};
constexpr const char* kStationary[] = {"[stationary]"};
constexpr const char* kMoveable[] = {"[moveable]"};

// The widths of the text fields and the masks of the number fields.
constexpr FieldRule kProject{25};
constexpr FieldRule kDate{10};
constexpr FieldRule kReading{5};
constexpr FieldRule kSag{6};
constexpr FieldRule kSpeed{5};
constexpr FieldRule kToleranceSource{80};  // "1800 RPM row, short flexible coupling, acceptable figures"
constexpr FieldRule kThermal{7};           // the thermal growth window's fields
constexpr FieldRule kFaceDiameter{7};
// The fields edited with the units' dimension digits (a face diameter is a typed text).
constexpr FieldRule kDimension{7, "####.##", &UnitsTable::dimensionMask};
constexpr FieldRule kTolerance{5, "##.##"};
constexpr FieldRule kPair{0, nullptr, nullptr, 3};  // a foot pair, FootPair
constexpr FieldRule kAny{};

constexpr FieldRule Largest(int largest) { return {0, nullptr, nullptr, largest}; }

constexpr bool kCleared = true;
constexpr bool kKept = false;

constexpr JobField kFields[] = {
    {"company", kOne, KORVA_MEMBER(std::string, j.company), kProject, kKept},
    {"engineer", kOne, KORVA_MEMBER(std::string, j.engineer), kProject, kKept},
    {"projectTitle", kOne, KORVA_MEMBER(std::string, j.projectTitle), kProject, kKept},
    {"stationaryEquipment", kOne, KORVA_MEMBER(std::string, j.stationaryEquipment), kProject, kKept},
    {"moveableEquipment", kOne, KORVA_MEMBER(std::string, j.moveableEquipment), kProject, kKept},
    {"date", kOne, KORVA_MEMBER(std::string, j.date), kDate, kKept},
    {"units", kOne, KORVA_MEMBER(JobUnits, j.units), kAny, kKept},
    {"method", kOne, KORVA_MEMBER(JobMethod, j.method), kAny, kKept},
    {"alignmentCriteria", kOne, KORVA_MEMBER(int, j.alignmentCriteria), Largest(2), kKept},
    {"d1CouplingSpan", kOne, KORVA_MEMBER(TypedNumber, j.d1CouplingSpan), kDimension, kCleared},
    {"d2HubToFrontFoot", kOne, KORVA_MEMBER(TypedNumber, j.d2HubToFrontFoot), kDimension, kCleared},
    {"d3FootToFoot", kOne, KORVA_MEMBER(TypedNumber, j.d3FootToFoot), kDimension, kCleared},
    // A typed number is kept as its text, under the name it has had since it was kept
    // beside a double ("...Text"), so that every format reads alike.
    {"actualReadingText", kDial, KORVA_MEMBER(TypedNumber, j.actualReading[i / 4][i % 4]), kReading, kCleared},
    {"desiredReadingText", kDial, KORVA_MEMBER(TypedNumber, j.desiredReading[i / 4][i % 4]), kReading, kCleared},
    {"bracketSagText", kOne, KORVA_MEMBER(TypedNumber, j.bracketSag), kSag, kCleared},
    {"frontFootOffsetText", kOne, KORVA_MEMBER(TypedNumber, j.frontFootOffset), kSag, kCleared},
    {"rearFootOffsetText", kOne, KORVA_MEMBER(TypedNumber, j.rearFootOffset), kSag, kCleared},
    {"faceDiameterText", kOne, KORVA_MEMBER(TypedNumber, j.faceDiameter), kFaceDiameter, kCleared},
    {"secondFaceText", kPosition, KORVA_MEMBER(TypedNumber, j.secondFace[i]), kReading, kCleared},
    {"offsetTolerance", kOne, KORVA_MEMBER(TypedNumber, j.offsetTolerance), kTolerance, kKept},
    {"angularTolerance", kOne, KORVA_MEMBER(TypedNumber, j.angularTolerance), kTolerance, kKept},
    {"stationaryToInboardFeet", kOne, KORVA_MEMBER(TypedNumber, j.stationaryToInboardFeet), kDimension, kCleared},
    {"stationaryFootToFoot", kOne, KORVA_MEMBER(TypedNumber, j.stationaryFootToFoot), kDimension, kCleared},
    {"passTools", kOne, KORVA_MEMBER(int, j.passTools), Largest(kToolFootLock + kToolPlannedMove), kKept},
    {"verticalLockedFirst", kOne, KORVA_MEMBER(int, j.verticalLockedFirst), kPair, kKept},
    {"verticalLockedSecond", kOne, KORVA_MEMBER(int, j.verticalLockedSecond), kPair, kKept},
    {"horizontalLockedFirst", kOne, KORVA_MEMBER(int, j.horizontalLockedFirst), kPair, kKept},
    {"horizontalLockedSecond", kOne, KORVA_MEMBER(int, j.horizontalLockedSecond), kPair, kKept},
    {"softFootReadingText", kFoot, KORVA_MEMBER(TypedNumber, j.softFootReading[i]), kReading, kCleared},
    {"runningSpeedText", kOne, KORVA_MEMBER(TypedNumber, j.runningSpeed), kSpeed, kKept},
    {"toleranceSource", kOne, KORVA_MEMBER(std::string, j.toleranceSource), kToleranceSource, kKept},
    {"softFootChecks", kOne, KORVA_MEMBER(int, j.softFootChecks), Largest(2), kKept},
    {"softFootFoundText", kFoot, KORVA_MEMBER(TypedNumber, j.softFootFound[i]), kReading, kCleared},
    {"thermalHeightText", kStationary, KORVA_MEMBER(std::string, j.thermalHeightText[0]), kThermal, kCleared},
    {"thermalMaterial", kStationary, KORVA_MEMBER(int, j.thermalMaterial[0]), Largest(6), kCleared},
    {"thermalCoefficientText", kStationary, KORVA_MEMBER(std::string, j.thermalCoefficientText[0]), kThermal, kCleared},
    {"thermalAmbientText", kStationary, KORVA_MEMBER(std::string, j.thermalAmbientText[0]), kThermal, kCleared},
    {"thermalRunningText", kStationary, KORVA_MEMBER(std::string, j.thermalRunningText[0]), kThermal, kCleared},
    {"thermalHeightText", kMoveable, KORVA_MEMBER(std::string, j.thermalHeightText[1]), kThermal, kCleared},
    {"thermalMaterial", kMoveable, KORVA_MEMBER(int, j.thermalMaterial[1]), Largest(6), kCleared},
    {"thermalCoefficientText", kMoveable, KORVA_MEMBER(std::string, j.thermalCoefficientText[1]), kThermal, kCleared},
    {"thermalAmbientText", kMoveable, KORVA_MEMBER(std::string, j.thermalAmbientText[1]), kThermal, kCleared},
    {"thermalRunningText", kMoveable, KORVA_MEMBER(std::string, j.thermalRunningText[1]), kThermal, kCleared},
    {"thermalRearRunningText", kOne, KORVA_MEMBER(std::string, j.thermalRearRunningText), kThermal, kCleared},
    {"couplingKind", kOne, KORVA_MEMBER(int, j.couplingKind), Largest(1), kKept},
    {"spacerLength", kOne, KORVA_MEMBER(TypedNumber, j.spacerLength), kDimension, kKept},
    {"spacerAngleTolerance", kOne, KORVA_MEMBER(TypedNumber, j.spacerAngleTolerance), kTolerance, kKept},
    {"computedReadingPosition", kStationary, KORVA_MEMBER(int, j.computedReadingPosition[0]), Largest(4), kCleared},
    {"computedReadingText", kStationary, KORVA_MEMBER(std::string, j.computedReadingText[0]), kReading, kCleared},
    {"computedReadingPosition", kMoveable, KORVA_MEMBER(int, j.computedReadingPosition[1]), Largest(4), kCleared},
    {"computedReadingText", kMoveable, KORVA_MEMBER(std::string, j.computedReadingText[1]), kReading, kCleared},
    // A result is its exact value, named as the exact text beside its double was once.
    {"verticalFrontFootMove.exact", kOne, KORVA_MEMBER(ResultValue, j.results.vertical.frontFootMove), kAny, kKept},
    {"verticalRearFootMove.exact", kOne, KORVA_MEMBER(ResultValue, j.results.vertical.rearFootMove), kAny, kKept},
    {"verticalShaftEndOffset.exact", kOne, KORVA_MEMBER(ResultValue, j.results.vertical.shaftEndOffset), kAny, kKept},
    {"verticalSlope.exact", kOne, KORVA_MEMBER(ResultValue, j.results.vertical.slope), kAny, kKept},
    {"horizontalFrontFootMove.exact", kOne, KORVA_MEMBER(ResultValue, j.results.horizontal.frontFootMove), kAny,
     kKept},
    {"horizontalRearFootMove.exact", kOne, KORVA_MEMBER(ResultValue, j.results.horizontal.rearFootMove), kAny, kKept},
    {"horizontalShaftEndOffset.exact", kOne, KORVA_MEMBER(ResultValue, j.results.horizontal.shaftEndOffset), kAny,
     kKept},
    {"horizontalSlope.exact", kOne, KORVA_MEMBER(ResultValue, j.results.horizontal.slope), kAny, kKept},
    {"plannedVerticalFrontMove.exact", kOne, KORVA_MEMBER(ResultValue, j.plannedVerticalFrontMove), kAny, kKept},
    {"plannedVerticalRearMove.exact", kOne, KORVA_MEMBER(ResultValue, j.plannedVerticalRearMove), kAny, kKept},
    {"plannedHorizontalFrontMove.exact", kOne, KORVA_MEMBER(ResultValue, j.plannedHorizontalFrontMove), kAny, kKept},
    {"plannedHorizontalRearMove.exact", kOne, KORVA_MEMBER(ResultValue, j.plannedHorizontalRearMove), kAny, kKept},
    // The centre lines the graph draws, as the computation left them.
    {"verticalMeasuredLine.at0", kOne, KORVA_MEMBER(double, j.results.vertical.measured.at0), kAny, kKept},
    {"verticalMeasuredLine.perInch", kOne, KORVA_MEMBER(double, j.results.vertical.measured.perInch), kAny, kKept},
    {"verticalTargetLine.at0", kOne, KORVA_MEMBER(double, j.results.vertical.target.at0), kAny, kKept},
    {"verticalTargetLine.perInch", kOne, KORVA_MEMBER(double, j.results.vertical.target.perInch), kAny, kKept},
    {"verticalTargetLine.drawn", kOne, KORVA_MEMBER(bool, j.results.vertical.hasTarget), kAny, kKept},
    {"horizontalMeasuredLine.at0", kOne, KORVA_MEMBER(double, j.results.horizontal.measured.at0), kAny, kKept},
    {"horizontalMeasuredLine.perInch", kOne, KORVA_MEMBER(double, j.results.horizontal.measured.perInch), kAny, kKept},
    {"horizontalTargetLine.at0", kOne, KORVA_MEMBER(double, j.results.horizontal.target.at0), kAny, kKept},
    {"horizontalTargetLine.perInch", kOne, KORVA_MEMBER(double, j.results.horizontal.target.perInch), kAny, kKept},
    {"horizontalTargetLine.drawn", kOne, KORVA_MEMBER(bool, j.results.horizontal.hasTarget), kAny, kKept},
};

#undef KORVA_MEMBER

}  // namespace

std::span<const JobField> JobFields() { return kFields; }

const FieldRule& RuleOfAddress(const AlignmentJob& job, const void* member) {
  // Only addresses are compared: the record is not changed.
  AlignmentJob& record = const_cast<AlignmentJob&>(job);
  for (const JobField& field : kFields)
    for (std::size_t i = 0; i < field.elements.size(); ++i) {
      const void* reached = std::visit([&](auto at) -> const void* { return &at(record, i); }, field.member);
      if (reached == member) return field.rule;
    }
  throw std::logic_error("a field edits a member that the job's field table does not reach");
}

const char* MaskOf(const FieldRule& rule, const UnitsTable& units) {
  return rule.unitsMask != nullptr ? units.*rule.unitsMask : rule.mask;
}

FieldDigits DigitsOf(const char* mask) {
  FieldDigits digits{0, 0};
  bool afterPoint = false;
  for (const char* c = mask; *c != '\0'; ++c) {
    if (*c == '.') afterPoint = true;
    else if (*c == '#') ++(afterPoint ? digits.decimals : digits.integer);
  }
  return digits;
}

}  // namespace korva
