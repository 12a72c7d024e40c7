#include "report/report_graph.h"

#include "job/job.h"

namespace korva {

namespace {

// The straight line through (x0, v0) and (x1, v1); flat when the two x coincide (D1 or
// D3 0, which the page then reports instead of drawing).
GraphLine Through(double x0, double v0, double x1, double v1) {
  GraphLine line;
  line.perInch = x1 > x0 ? (v1 - v0) / (x1 - x0) : 0;
  line.at0 = v0 - line.perInch * x0;
  return line;
}

bool OffZero(const GraphLine& line) { return line.at0 != 0 || line.perInch != 0; }

// Half the difference of two opposite readings of a dial.
double Half(const DialTable<double>& readings, Shaft shaft, DialPosition first, DialPosition second) {
  return (readings[shaft][first] - readings[shaft][second]) / 2;
}

}  // namespace

AlignmentGraph ReportGraph() {
  const AlignmentJob& job = TheJob();
  AlignmentGraph graph;
  graph.d1 = job.d1CouplingSpan;
  graph.d2 = job.d2HubToFrontFoot;
  graph.d3 = job.d3FootToFoot;
  const double d1 = graph.d1, front = graph.d1 + graph.d2, rear = front + graph.d3;
  const auto& a = job.actualReading;
  // Under the growth and sag criterion the desired readings take no part.
  DialTable<double> d{};
  if (job.alignmentCriteria != 2) d = job.desiredReading;

  const double sag = job.bracketSag / 2;
  GraphPlane& v = graph.vertical;
  v.measured = Through(0, -(Half(a, stationary, top, bottom) - sag), d1, Half(a, moveable, top, bottom) - sag);
  if (job.alignmentCriteria == 2) {
    v.target = Through(front, -job.frontFootOffset, rear, -job.rearFootOffset);
  } else {
    v.target = Through(0, -Half(d, stationary, top, bottom), d1, Half(d, moveable, top, bottom));
  }
  v.hasTarget = OffZero(v.target);
  v.frontMove = job.verticalFrontFootMove;
  v.rearMove = job.verticalRearFootMove;

  // The horizontal moves are the half-reading line's own values, so the shaft stands on
  // the other side of the target from it.
  GraphPlane& h = graph.horizontal;
  h.measured = Through(0, Half(a, stationary, left, right), d1, -Half(a, moveable, left, right));
  h.target = Through(0, Half(d, stationary, left, right), d1, -Half(d, moveable, left, right));
  h.hasTarget = OffZero(h.target);
  h.frontMove = job.horizontalFrontFootMove;
  h.rearMove = job.horizontalRearFootMove;

  graph.company = job.company;
  graph.engineer = job.engineer;
  graph.project = job.projectTitle;
  graph.stationary = job.stationaryEquipment;
  graph.moveable = job.moveableEquipment;
  graph.date = job.date;
  return graph;
}

}  // namespace korva
