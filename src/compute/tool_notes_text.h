#pragma once
// What the tools added to a pass, in words, for --history and the printed pages: the
// thermal growth figures, a spacer coupling's flex-plane angles and verdicts, and the
// readings computed from the other three of their dial. Texts in code page 437, as the
// job holds them.
#include <optional>
#include <string>

#include "compute/spacer_angles.h"
#include "job/job.h"

namespace korva {

// "stationary 24 high, 5.9, 70 to 170 °F: +14.16; moveable none; cold offsets front
// +14.16, rear +14.16" (heights in the distance unit, growths in the reading unit); empty
// when nothing was typed.
std::string ThermalGrowthText(const AlignmentJob& job);

struct SpacerJudgement {
  FlexPlaneAngles vertical;
  FlexPlaneAngles horizontal;
};
// One plane's flex-plane angles of the job's last computation, whatever its coupling kind;
// nothing for a job with no line to judge.
std::optional<FlexPlaneAngles> SpacerPlaneAngles(const AlignmentJob& job, bool vertical);
// A spacer coupling's angles of the job's last computation; nothing for a short flexible
// coupling or a job with no line to judge.
std::optional<SpacerJudgement> SpacerJudgementOf(const AlignmentJob& job);

// "vertical 0.700, 0.500 ACCEPTABLE; horizontal -0.100, -0.100 ACCEPTABLE; limit 1.00,
// spacer 10.00 (D1)": the angles at the stationary and moveable flex planes; empty as above.
std::string SpacerText(const AlignmentJob& job);

// The readings computed from the other three and still in their boxes: "STAT Left 10";
// empty for none.
std::string ComputedReadingsText(const AlignmentJob& job);

}  // namespace korva
