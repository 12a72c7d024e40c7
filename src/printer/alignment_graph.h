#pragma once
// What the graph page of a print shows: the two shaft centre lines of each plane along the
// machine, to scale, and the moves at the moveable machine's feet. x is the distance along
// the shafts in the job's distance unit (inches or mm), 0 at the stationary dial's plane,
// D1 at the moveable dial's, the front foot at D1 + D2 and the rear foot at D1 + D2 + D3.
// Values are in the job's reading unit (mils or mm) in the plane's own sense (Up = (+),
// Right = (+)), relative to the stationary centre line. (The names say mils and inches,
// the units of the first jobs.) Every text comes formatted in the job's units: the page
// draws what it is given and knows no units.
#include <array>
#include <string>

namespace korva {

struct GraphLine {
  double at0 = 0;      // mils at x = 0
  double perInch = 0;  // mils per inch along x
  double At(double x) const { return at0 + perInch * x; }
};

struct GraphPlane {
  GraphLine measured;      // the moveable shaft's centre line as the dials read it
  bool hasTarget = false;  // desired readings or foot offsets put the target off zero
  GraphLine target;        // where the moveable centre line is to be
  double frontMove = 0;    // the result fields, as the result screens show them
  double rearMove = 0;
  std::string frontMoveLabel;  // their amounts as the result screens show them
  std::string rearMoveLabel;
  // A foot lock of the pass (AlignmentGraph::footLocked): by foot pair (stationary
  // outboard, stationary inboard, moveable front, moveable rear) whether it is locked and
  // its move, and where the stationary shaft's centre line ends up; the moveable one ends
  // on that line plus the target.
  std::array<bool, 4> locked{};
  std::array<double, 4> lockedMove{};
  std::array<std::string, 4> lockedMoveLabel;
  GraphLine finalLine;
  // A planned move of the pass, in words: what it is and what it would leave; "" if none.
  std::string plannedNote;
};

struct AlignmentGraph {
  double d1 = 0;
  double d2 = 0;
  double d3 = 0;
  GraphPlane vertical;
  GraphPlane horizontal;
  // The project texts for the page's heading, code page 437 as the job holds them.
  std::string company;
  std::string engineer;
  std::string project;
  std::string stationary;
  std::string moveable;
  std::string date;
  // Lines printed under the graphs, one per '\n' (the tools' figures: the running speed,
  // the soft-foot table), code page 437; empty for none.
  std::string notes;
  // With a foot lock the stationary machine's feet are drawn too, before the stationary
  // dial's plane: x of its inboard and outboard feet (negative).
  bool footLocked = false;
  double stationaryInboard = 0;
  double stationaryOutboard = 0;
  // The words of the job's units: the distance axis's title, the legend of the moves, the
  // planes' titles; and the least height of the value axis either way, so that rounding
  // noise never looks like misalignment.
  std::string distanceAxisTitle;
  std::string moveLegend;
  std::string verticalTitle;
  std::string horizontalTitle;
  double smallestSpan = 1;
  // A rim-and-face job: both dials read at x = 0 (the rim dial's plane, d1 0), which is
  // drawn as one station.
  bool rimFace = false;
};

}  // namespace korva
