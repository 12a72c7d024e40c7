#pragma once
// The few command-line options: where printed reports go, the paper size, the job file,
// and the history of a job file.
#include <optional>
#include <string>
#include <vector>

#include "job/job_method.h"
#include "job/units.h"
#include "printer/paper_size.h"

namespace korva {

struct Options {
  // Empty for the default destination (/dev/lp0 when it exists, else the CUPS default
  // when there is one, else /dev/lp0), "cups" or "cups:NAME" for CUPS, a device file,
  // "|COMMAND" for a pipe into a spooler, a name ending in .pdf for a PDF, any other path
  // a plain file.
  std::string printer;
  PaperSize paper = PaperSize::Letter;
  std::string jobFile;  // --job FILE; empty: the last-job file, started afresh
  bool resume = false;  // --resume: the last-job file, as it was left
  // --units inch|mm: the units of a new job; a job file's own job keeps its units, and
  // one in other units is refused.
  std::optional<JobUnits> units;
  // --method reverse|rim-face: the method of a new job, kept as the units are.
  std::optional<JobMethod> method;
  // --check: every page of the job file of --job or --resume read and checked before the
  // first screen, as it is where a killed run's log was found beside it.
  bool wholeCheck = false;
};

struct CommandLine {
  enum class Action { Run, Help, Version, History, Print, Error };
  Action action = Action::Run;
  Options options;
  std::string historyFile;  // for Action::History
  bool csv = false;         // --csv: the history as CSV
  bool json = false;        // --json: the history as JSON
  std::string printFile;    // for Action::Print
  std::size_t passNumber = 0;  // --pass N, counted from 1 as --history counts; 0 the last
  bool wholeHistory = false;   // --whole-history: every pass on the history pages of --print
  std::string error;  // one line, for Action::Error
};

// args are the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();    // for --help
std::string VersionText();  // for --version

}  // namespace korva
