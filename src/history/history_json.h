#pragma once
// The passes of a job file as JSON for scripts and maintenance systems: an array with one
// object per pass, its members the columns of the CSV (history/history_columns.h), numbers as
// JSON numbers, texts and exact decimals as strings, the prints as a list of objects.
#include <string>
#include <vector>

#include "store/pass_record.h"

namespace korva {

std::string HistoryJson(const std::vector<PassRecord>& passes);

// The same a piece at a time, for a history streamed pass by pass: the head, each pass
// numbered index (0 the oldest) of count, the foot.
std::string HistoryJsonHead(std::size_t count);
std::string HistoryJsonRow(const PassRecord& pass, std::size_t index, std::size_t count);
std::string HistoryJsonFoot(std::size_t count);

}  // namespace korva
