#pragma once
// The columns of --history's CSV and JSON, the same for both: one row per pass, every
// value of the job record in the job's units (a result as its double, its exact decimal
// and its rational), both verdicts, the units and the prints.
#include <string>
#include <vector>

#include "store/pass_record.h"

namespace korva {

struct HistoryCell {
  enum class Kind {
    Text,     // a text the program made: a time, a verdict, a unit, an exact decimal (a number
              // when it ends, else ending "...") or fraction ("-7/400")
    Typed,    // a text the user typed (company, machines, readings as typed), which the CSV
              // keeps from being taken as a formula
    Number,   // a double as its shortest text that reads back the same; empty when not finite
    Integer,  // a whole number
    Prints,   // the pass's prints: text in CSV, a list of objects in JSON
  };
  std::string name;
  Kind kind = Kind::Text;
  std::string text;
};

// The column names, in order: those of every row.
std::vector<std::string> HistoryColumnNames();
// The row of passes[index] (its record as found or as left taken from its place).
std::vector<HistoryCell> HistoryRow(const std::vector<PassRecord>& passes, std::size_t index);
// The row of pass, numbered index (0 the oldest) of count.
std::vector<HistoryCell> HistoryRow(const PassRecord& pass, std::size_t index, std::size_t count);

// "as found", "as left", "as found and left" or empty.
std::string PassRecordText(std::size_t index, std::size_t count);
// "printed" or "print error 27".
std::string PrintOutcomeText(const PrintNote& note);

}  // namespace korva
