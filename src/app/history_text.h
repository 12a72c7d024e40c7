#pragma once
// The passes of a job file as --history prints them: a table a person reads, or CSV for
// spreadsheets and maintenance systems. The first pass is the job as found, the last as
// left. Texts come out in UTF-8.
#include <string>
#include <vector>

#include "store/pass_record.h"

namespace korva {

std::string HistoryTable(const std::string& file, const std::vector<PassRecord>& passes);
std::string HistoryCsv(const std::vector<PassRecord>& passes);

}  // namespace korva
