#include "app/command_line.h"

#include <charconv>
#include <optional>
#include <system_error>
#include <string_view>

namespace korva {

namespace {

// Starts from a fresh CommandLine, so options gathered before the error are dropped. The message
// gets the program's name in front and the hint behind, and has no line end of its own.
CommandLine Fail(std::string message) {
  CommandLine c;
  c.action = CommandLine::Action::Error;
  c.error = "korva: " + std::move(message) + " (try 'korva --help')";
  return c;
}

// Takes just the spellings listed; another mix of cases, such as "LETTer", gives nullopt, which
// the caller reports as an unknown size.
std::optional<PaperSize> PaperFromName(std::string_view name) {
  if (name == "letter" || name == "Letter" || name == "LETTER") return PaperSize::Letter;
  if (name == "a4" || name == "A4") return PaperSize::A4;
  return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  bool help = false;
  bool version = false;
  bool history = false;
  bool print = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string> value;
    if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = std::string(arg.substr(eq + 1));
    }
    if (name == "--help" || name == "--version" || name == "--resume" || name == "--csv" ||
        name == "--json" || name == "--check" || name == "--whole-history") {
      if (value) return Fail("option '" + std::string(name) + "' takes no value");
      if (name == "--help") help = true;
      if (name == "--version") version = true;
      if (name == "--resume") result.options.resume = true;
      if (name == "--csv") result.csv = true;
      if (name == "--json") result.json = true;
      if (name == "--check") result.options.wholeCheck = true;
      if (name == "--whole-history") result.wholeHistory = true;
    } else if (name == "--job" || name == "--history" || name == "--print") {
      if (!value) {
        if (i + 1 >= args.size()) return Fail("option '" + std::string(name) + "' needs a file");
        value = args[++i];
      }
      if (value->empty()) return Fail("option '" + std::string(name) + "' needs a file");
      if (name == "--job") {
        result.options.jobFile = *value;
      } else if (name == "--print") {
        print = true;
        result.printFile = *value;
      } else {
        history = true;
        result.historyFile = *value;
      }
    } else if (name == "--pass") {
      if (!value) {
        if (i + 1 >= args.size()) return Fail("option '--pass' needs a pass number");
        value = args[++i];
      }
      std::size_t number = 0;
      const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
      if (error != std::errc() || end != value->data() + value->size() || number == 0) {
        return Fail("'" + *value + "' is not a pass number (1 is the first, as --history numbers them)");
      }
      result.passNumber = number;
    } else if (name == "--printer" || name == "--paper" || name == "--units" ||
               name == "--method") {
      if (!value) {
        if (i + 1 >= args.size()) return Fail("option '" + std::string(name) + "' needs a value");
        value = args[++i];
      }
      if (name == "--printer") {
        if (value->empty()) return Fail("option '--printer' needs a destination");
        result.options.printer = *value;
      } else if (name == "--units") {
        result.options.units = UnitsFromName(*value);
        if (!result.options.units) return Fail("unknown units '" + *value + "' (inch or mm)");
      } else if (name == "--method") {
        result.options.method = MethodFromName(*value);
        if (!result.options.method) return Fail("unknown method '" + *value + "' (reverse or rim-face)");
      } else {
        std::optional<PaperSize> paper = PaperFromName(*value);
        if (!paper) return Fail("unknown paper size '" + *value + "' (letter or a4)");
        result.options.paper = *paper;
      }
    } else if (arg.starts_with("-") && arg != "-") {
      return Fail("unknown option '" + std::string(arg) + "'");
    } else {
      return Fail("unexpected argument '" + std::string(arg) + "'");
    }
  }
  if (help) {
    result.action = CommandLine::Action::Help;
  } else if (version) {
    result.action = CommandLine::Action::Version;
  } else if (!result.options.jobFile.empty() && result.options.resume) {
    return Fail("--job and --resume each choose the job file: give one of them");
  } else if (print && (history || !result.options.jobFile.empty() || result.options.resume)) {
    return Fail("--print prints a pass of a job file: it takes no --history, --job or --resume");
  } else if (print && (result.csv || result.json)) {
    return Fail(std::string(result.csv ? "--csv" : "--json") + " goes with --history FILE, not --print");
  } else if (result.passNumber != 0 && !print) {
    return Fail("--pass goes with --print FILE");
  } else if (result.wholeHistory && !print) {
    return Fail("--whole-history goes with --print FILE");
  } else if (result.options.wholeCheck && result.options.jobFile.empty() && !result.options.resume) {
    return Fail("--check goes with --job FILE or --resume");
  } else if (history && (!result.options.jobFile.empty() || result.options.resume)) {
    return Fail("--history prints a job file's passes: it takes no --job or --resume");
  } else if (history && result.options.units) {
    return Fail("--history shows each job in its own units: it takes no --units");
  } else if (history && result.options.method) {
    return Fail("--history shows each job by its own method: it takes no --method");
  } else if ((result.csv || result.json) && !history) {
    return Fail(std::string(result.csv ? "--csv" : "--json") + " goes with --history FILE");
  } else if (result.csv && result.json) {
    return Fail("--csv and --json each choose the history's form: give one of them");
  } else if (history) {
    result.action = CommandLine::Action::History;
  } else if (print) {
    result.action = CommandLine::Action::Print;
  }
  return result;
}

std::string UsageText() {
  return "Usage: korva [--job FILE | --resume] [--check] [--units inch|mm]\n"
         "             [--method reverse|rim-face] [--printer DEST] [--paper letter|a4]\n"
         "       korva --history FILE [--csv | --json]\n"
         "       korva --print FILE [--pass N] [--whole-history] [--printer DEST]\n"
         "             [--paper letter|a4]\n"
         "       korva --help | --version\n"
         "\n"
         "Shaft alignment by the reverse-indicator method: enter the dial readings and the\n"
         "machine distances, and KORVA shows how many mils to shim or push the moveable\n"
         "machine's front and rear feet, whether the alignment is acceptable, and prints a\n"
         "one-page report (F7 on a result screen).\n"
         "\n"
         "Options:\n"
         "  --job FILE      keep the job in FILE (created when missing): every value is\n"
         "                    saved as you leave its field, every pass that reaches the\n"
         "                    result screens is added to FILE's history, and the next\n"
         "                    korva --job FILE goes on where this one stopped\n"
         "  --resume        go on with the job of the last run without --job; such a run\n"
         "                    keeps its job in $XDG_STATE_HOME/korva/last.korva\n"
         "                    (~/.local/state/korva/last.korva when XDG_STATE_HOME is\n"
         "                    unset), started afresh at each start\n"
         "  --check         with --job or --resume: read and check every page of the job\n"
         "                    file before the first screen (done anyway when a log of\n"
         "                    a killed run is found beside it)\n"
         "  --units UNITS   inch (the default) or mm: the units of a new job (a new job\n"
         "                    file, the job of a run without --job, the job a restart\n"
         "                    begins); a job file's job keeps the units it was made in,\n"
         "                    and other --units refuse the file\n"
         "  --method METHOD reverse (reverse indicators, the default) or rim-face (a rim\n"
         "                    dial and a face dial on one bracket): the method of a new\n"
         "                    job, kept with it as its units are; other --method refuse\n"
         "                    a job file whose job has its own\n"
         "  --history FILE  print the passes of the job in FILE, one line each, the first\n"
         "                    as found and the last as left, and exit\n"
         "  --csv           with --history: the passes as CSV, with a header line: every\n"
         "                    value of each pass, results also exact\n"
         "  --json          with --history: the passes as JSON, one object per pass with\n"
         "                    the CSV's columns\n"
         "  --print FILE    print the report of a pass of the job in FILE, without a\n"
         "                    terminal: the page F7 printed or would have printed then,\n"
         "                    with its graph page and the history page where DEST takes\n"
         "                    PDF; noted in the pass's history. Exit status 0 printed,\n"
         "                    3 a printer fault (its number on standard error), 2 a file\n"
         "                    without such a pass\n"
         "  --pass N        with --print: the pass numbered N by --history (the last one\n"
         "                    when not given)\n"
         "  --whole-history with --print: every pass up to the one printed on the history\n"
         "                    pages, over as many pages as they take (without it, one\n"
         "                    page: the first pass, the latest that fit, and how many\n"
         "                    are left out)\n"
         "  --printer DEST  where F7 and --print print the report:\n"
         "                    a printer device file such as /dev/lp0 or /dev/usb/lp0;\n"
         "                    cups for the default CUPS destination, cups:NAME for a\n"
         "                      named one (each report goes as a PDF job);\n"
         "                    '|COMMAND' to pipe each page into a spooler command,\n"
         "                      for example --printer '|lp -o raw';\n"
         "                    a file name ending in .pdf for a PDF of the pages;\n"
         "                    any other path: a plain file that each print appends to.\n"
         "                  The default is /dev/lp0 when that device exists, otherwise\n"
         "                  the CUPS default destination when there is one, otherwise\n"
         "                  /dev/lp0.\n"
         "  --paper SIZE    paper size of PDF and CUPS pages: letter (the default) or a4\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "\n"
         "KORVA needs a terminal of at least 80 columns by 25 rows. Set NO_COLOR to any\n"
         "text to see the screens in monochrome. Alt+1 .. Alt+0 act as F1 .. F10.\n";
}

// Starting from a std::string makes each + join text, which two bare string literals could not do.
std::string VersionText() { return std::string("korva ") + KORVA_VERSION + "\n"; }

}  // namespace korva
