#pragma once
// The few command-line options: where printed reports go and the paper size.
#include <string>
#include <vector>

namespace korva {

enum class PaperSize { Letter, A4 };

struct Options {
  // A device file, "|COMMAND" for a pipe into a spooler, a name ending in .pdf for a PDF,
  // any other path a plain file.
  std::string printer = "/dev/lp0";
  PaperSize paper = PaperSize::Letter;
};

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  Options options;
  std::string error;  // one line, for Action::Error
};

// args are the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();    // for --help
std::string VersionText();  // for --version

}  // namespace korva
