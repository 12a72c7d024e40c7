#pragma once
// The printed report: one page recording the job, its misalignment and the moves, in two
// frames drawn with the code page 437 box characters (the printer's graphics table).
#include "job/alignment_values.h"
#include "job/job.h"
#include "printer/text_page.h"

namespace korva {

// The page's lines, code page 437 from column 1, as an 80-column printer lays them out
// (report/page_lines.h): the header frame with the project texts, the body frame with
// the job's figures and these results, and the ownership notice under it.
TextPage ReportPage(const AlignmentJob& job, const AlignmentResults& results);

// The ownership notice printed under the body.
extern const char* const kReportNotice;

}  // namespace korva
