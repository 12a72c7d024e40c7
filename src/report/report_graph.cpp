#include "report/report_graph.h"

#include "compute/result_digits.h"
#include "job/job.h"
#include "job/units.h"
#include "report/report_tool_notes.h"
#include "report/report_tools.h"

namespace korva {

namespace {

GraphLine LineOf(const CentreLine& line) { return {line.at0, line.perInch}; }

// The graph page labels each move with the text it is given (the exact result's digits)
// and draws and points its arrow by the double (DrawnDouble: of the exact value's sign).
GraphPlane PlaneOf(const PlaneResults& plane, const char* moveMask) {
  GraphPlane graph;
  graph.measured = LineOf(plane.measured);
  graph.target = LineOf(plane.target);
  graph.hasTarget = plane.hasTarget;
  graph.frontMove = DrawnDouble(plane.frontFootMove);
  graph.rearMove = DrawnDouble(plane.rearFootMove);
  graph.frontMoveLabel = GraphMoveLabel(moveMask, plane.frontFootMove);
  graph.rearMoveLabel = GraphMoveLabel(moveMask, plane.rearFootMove);
  return graph;
}

}  // namespace

AlignmentGraph ReportGraph(const AlignmentJob& job, const AlignmentResults& results) {
  AlignmentGraph graph;
  graph.d1 = NearestDouble(DialSpan(job));
  graph.rimFace = job.method == JobMethod::rimFace;
  graph.d2 = NearestDouble(job.d2HubToFrontFoot);
  graph.d3 = NearestDouble(job.d3FootToFoot);
  const UnitsTable& units = UnitsOf(job.units);
  const char* moveMask = units.moveMask;
  graph.vertical = PlaneOf(results.vertical, moveMask);
  graph.horizontal = PlaneOf(results.horizontal, moveMask);
  graph.company = job.company;
  graph.engineer = job.engineer;
  graph.project = job.projectTitle;
  graph.stationary = job.stationaryEquipment;
  graph.moveable = job.moveableEquipment;
  graph.date = job.date;
  graph.notes = ToolNotes(job);
  AddToolsToGraph(job, graph);
  graph.distanceAxisTitle = units.graphDistanceAxis;
  graph.moveLegend = units.graphMoveLegend;
  graph.verticalTitle = units.graphVerticalTitle;
  graph.horizontalTitle = units.graphHorizontalTitle;
  graph.smallestSpan = units.graphSmallestSpan;
  return graph;
}

}  // namespace korva
