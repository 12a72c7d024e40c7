#pragma once
// The printed report: one page recording the job, its misalignment and the moves, in two
// frames drawn with the code page 437 box characters (the printer's graphics table).
#include <string>

#include "job/job.h"

namespace korva {

// The header frame: program name, the project texts of job.
void PrintReportHeader(const AlignmentJob& job);
// The framed lines of the body, between the rules PrintReport draws around them.
void PrintReportBody(const AlignmentJob& job);

// The rules above and below a frame, from column 10 to column 79.
void PrintTopRule();
void PrintBottomRule();

// The ownership notice printed under the body.
extern const char* const kReportNotice;

}  // namespace korva
