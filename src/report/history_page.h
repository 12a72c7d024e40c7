#pragma once
// The "Alignment History" page of a PDF print: one row per pass of the job, the first as
// found and the last as left, each with its date and time, both planes' moves, shaft-end
// offsets, slopes and verdicts (and its soft-foot check when it has one), and at the foot
// the lines for the engineer's signature and date. A job of more passes than a page holds
// goes on over further pages, the signature on the last. Printers of bytes never see it.
#include <string>
#include <vector>

#include "printer/text_page.h"
#include "store/pass_record.h"

namespace korva {

// Each page as its lines of code page 437 text, from column 1 (the printer's columns);
// the header and the frames as the report draws them. No page when there are fewer than
// two passes.
std::vector<TextPage> HistoryPages(const std::vector<PassRecord>& passes);
// One page, whatever the job's length: the first pass (as found), the latest passes that
// fit below it, and between them a line that says how many are left out. Its cost does
// not grow with the job: excerpt needs only kHistoryPageLatest latest passes.
std::vector<TextPage> HistoryPage(const PassExcerpt& excerpt);

// The lines a page takes at most (the 60 of Letter paper at 6 lines per inch, A4 has 64).
constexpr std::size_t kHistoryPageLines = 60;
// The most passes that one page can show (a pass takes three lines at least).
constexpr std::size_t kHistoryPageLatest = kHistoryPageLines / 3;

}  // namespace korva
