#pragma once
// The one job record: what the user typed, the values derived from it, the tolerances
// and the results of the last computation. Distances in inches; readings, sag, offsets
// and moves in mils; slopes in inches per inch.
#include <array>
#include <string>

#include "job/result_value.h"

namespace korva {

enum Shaft { stationary = 0, moveable = 1 };
enum DialPosition { top = 0, right = 1, bottom = 2, left = 3 };

template <typename T>
using DialTable = std::array<std::array<T, 4>, 2>;  // [Shaft][DialPosition]

struct AlignmentJob {
  // Project information (report header).
  std::string company;
  std::string engineer;
  std::string projectTitle;
  std::string stationaryEquipment;
  std::string moveableEquipment;
  std::string date;

  int alignmentCriteria = 0;  // 0 none chosen, 1 desired readings known, 2 growth and sag known

  double d1CouplingSpan = 0;
  double d2HubToFrontFoot = 0;
  double d3FootToFoot = 0;

  DialTable<std::string> actualReadingText{};
  DialTable<double> actualReading{};
  DialTable<std::string> desiredReadingText{};
  DialTable<double> desiredReading{};

  std::string bracketSagText;
  std::string frontFootOffsetText;
  std::string rearFootOffsetText;
  double bracketSag = 0;
  double frontFootOffset = 0;
  double rearFootOffset = 0;

  double offsetTolerance = 0;
  double angularTolerance = 0;  // mils per inch

  // The results of the last computation (see result_value.h).
  ResultValue verticalFrontFootMove;
  ResultValue verticalRearFootMove;
  ResultValue verticalShaftEndOffset;
  ResultValue verticalSlope;
  ResultValue horizontalFrontFootMove;
  ResultValue horizontalRearFootMove;
  ResultValue horizontalShaftEndOffset;
  ResultValue horizontalSlope;

  // The clear key: dimensions to 0, the reading texts and the growth and sag texts
  // emptied; everything else (numbers included) kept.
  void ClearEntries();

  friend bool operator==(const AlignmentJob&, const AlignmentJob&) = default;
};

// The job of the program-wide state (job/program_state.h): every text empty, every
// number 0 at start-up.
AlignmentJob& TheJob();

}  // namespace korva
