// The report page as a picture: a pure function of the job and its results, the same
// lines whatever job is in hand.
#include <gtest/gtest.h>

#include <string>

#include "compute/compute_alignment.h"
#include "job/cp437.h"
#include "job/text_to_number.h"
#include "report/report_page.h"
#include "support/example_job.h"
#include "support/render.h"

namespace korva::test {
namespace {

std::string Picture(const TextPage& page) {
  std::string picture;
  for (const std::string& line : page) picture += Cp437ToUtf8(line) + "\n";
  return picture;
}

// The rim-and-face example with a second FACE dial that cancels a slide of 1 mil: the
// page names the dials and the face diameter, and shows the moves of the FACE dial alone.
TEST(ReportPagePicture, ARimAndFaceJobWithASecondFaceDial) {
  AlignmentJob job;
  SetExampleProject(job);
  job.method = JobMethod::rimFace;
  job.alignmentCriteria = 2;
  job.d2HubToFrontFoot = "8";
  job.d3FootToFoot = "20";
  job.faceDiameter = "5";
  job.actualReading[stationary] = {"0", "-5", "-6", "-1"};
  job.actualReading[moveable] = {"0", "-0.25", "0", "0.25"};
  job.secondFace = {"0", "0.25", "2", "1.75"};
  for (TypedNumber* text : {&job.bracketSag, &job.frontFootOffset, &job.rearFootOffset}) *text = "0";
  job.offsetTolerance = "2";
  job.angularTolerance = "0.5";
  const AlignmentResults results = ComputeAlignment(InputsOf(job));
  EXPECT_EQ(Picture(ReportPage(job, results)), R"(         ┌────────────────────────────────────────────────────────────────────┐
         │          KORVA, Rim and Face Shaft Alignment                       │
         │                                                                    │
         │  COMP:  Northfield Paper Mill    STAT:  Feed Pump P-301            │
         │  ENGR:  J. Ostrander             MOVE:  Motor M-301                │
         │  PROJ:  Boiler feed line 3       DATE:  03-14-2024                 │
         └────────────────────────────────────────────────────────────────────┘
         ┌────────────────────────────────────────────────────────────────────┐
         │                                                                    │
         │  Equipment Dimensions [in]:                                        │
         │      Face Diameter:          5.00                                  │
         │      Rim - Front Foot, D2:   8.00                                  │
         │      Foot - Foot, D3:       20.00                                  │
         │                                                                    │
         │  Measured Bracket Sag [mils]:    0                                 │
         │  Desired Front Foot Offset:      0                                 │
         │  Desired Rear Foot Offset:       0                                 │
         │                                                                    │
         │  Actual Alignment Readings:                                        │
         │      Dial:                Rim          Face         2nd Face       │
         │          Top:              0            0            0             │
         │          Right:            -5           -0.25        0.25          │
         │          Bottom:           -6           0            2             │
         │          Left:             -1           0.25         1.75          │
         │                                                                    │
         │  Alignment Tolerances:                                             │
         │      Off-Set [mil]:       2.00                                     │
         │      Angular [mil/in]:    0.50                                     │
         │                                                                    │
         │  Current Misalignment:                                             │
         │      Vertical Shaft End:     -3       NOT ACCEPTABLE               │
         │      Vertical Slope:     -0.0002                                   │
         │                                                                    │
         │      Horizontal Shaft End:    2       ACCEPTABLE                   │
         │      Horizontal Slope:  -0.0001                                    │
         │                                                                    │
         │  Required Movements:                                               │
         │      Vertical [mils], Up = (+)                                     │
         │          Front Foot:   -5                                          │
         │          Rear Foor:    -9                                          │
         │                                                                    │
         │      Horizontal [mils], Right = (+)                                │
         │          Front Foot:    1                                          │
         │          Rear Foor:    -1                                          │
         │                                                                    │
         │                                                                    │
         │                                  _____________________  _______    │
         │                                  Signed                 Date       │
         │                                                                    │
         └────────────────────────────────────────────────────────────────────┘
         KORVA Shaft Alignment Program - Copyright (C) Vosk Engineering
)");
}

}  // namespace
}  // namespace korva::test
