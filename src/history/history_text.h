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

// The same a piece at a time, for a history streamed pass by pass: the head (the number
// of passes and the last of them, which names the units and the project), then each pass
// numbered index (0 the oldest) of count.
std::string HistoryTableHead(const std::string& file, std::size_t count, const PassRecord& last);
std::string HistoryTableRow(const PassRecord& pass, std::size_t index, std::size_t count);
std::string HistoryCsvHead();
std::string HistoryCsvRow(const PassRecord& pass, std::size_t index, std::size_t count);

}  // namespace korva
