#include "app/command_line.h"

#include <optional>
#include <string_view>

namespace korva {

namespace {

CommandLine Fail(std::string message) {
  CommandLine c;
  c.action = CommandLine::Action::Error;
  c.error = "korva: " + std::move(message) + " (try 'korva --help')";
  return c;
}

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
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view name = arg;
    std::optional<std::string> value;
    if (std::size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
      name = arg.substr(0, eq);
      value = std::string(arg.substr(eq + 1));
    }
    if (name == "--help" || name == "--version") {
      if (value) return Fail("option '" + std::string(name) + "' takes no value");
      (name == "--help" ? help : version) = true;
    } else if (name == "--printer" || name == "--paper") {
      if (!value) {
        if (i + 1 >= args.size()) return Fail("option '" + std::string(name) + "' needs a value");
        value = args[++i];
      }
      if (name == "--printer") {
        if (value->empty()) return Fail("option '--printer' needs a destination");
        result.options.printer = *value;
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
  if (help) result.action = CommandLine::Action::Help;
  else if (version) result.action = CommandLine::Action::Version;
  return result;
}

std::string UsageText() {
  return "Usage: korva [--printer DEST] [--paper letter|a4]\n"
         "       korva --help | --version\n"
         "\n"
         "Shaft alignment by the reverse-indicator method: enter the dial readings and the\n"
         "machine distances, and KORVA shows how many mils to shim or push the moveable\n"
         "machine's front and rear feet, whether the alignment is acceptable, and prints a\n"
         "one-page report (F7 on a result screen).\n"
         "\n"
         "Options:\n"
         "  --printer DEST  where F7 prints the report (default /dev/lp0):\n"
         "                    a printer device file such as /dev/lp0 or /dev/usb/lp0;\n"
         "                    '|COMMAND' to pipe each page into a spooler command,\n"
         "                      for example --printer '|lp -o raw';\n"
         "                    a file name ending in .pdf for a PDF of the pages;\n"
         "                    any other path: a plain file that each print appends to\n"
         "  --paper SIZE    paper size of PDF pages: letter (the default) or a4\n"
         "  --help          show this help and exit\n"
         "  --version       show the version and exit\n"
         "\n"
         "KORVA needs a terminal of at least 80 columns by 25 rows. Set NO_COLOR to any\n"
         "text to see the screens in monochrome. Alt+1 .. Alt+0 act as F1 .. F10.\n";
}

std::string VersionText() { return std::string("korva ") + KORVA_VERSION + "\n"; }

}  // namespace korva
