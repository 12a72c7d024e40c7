#include "app/command_line.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, NoArgumentsRunWithTheDefaults) {
  const CommandLine c = ParseCommandLine({});
  EXPECT_EQ(c.action, Action::Run);
  EXPECT_EQ(c.options.printer, "");  // the default destination, chosen at each print
  EXPECT_EQ(c.options.paper, PaperSize::Letter);
}

TEST(CommandLine, OptionsInBothSpellingsAreKept) {
  struct Case {
    std::vector<std::string> args;
    std::string printer;
    PaperSize paper;
  };
  // The paper name is taken in either case, A4 or a4. Only the first equals sign separates name
  // from value, so --printer=a=b gives a=b. Cases without --paper expect Letter, the default.
  const Case cases[] = {
      {{"--printer", "/dev/usb/lp0"}, "/dev/usb/lp0", PaperSize::Letter},
      {{"--printer=report.pdf", "--paper=a4"}, "report.pdf", PaperSize::A4},
      {{"--paper", "A4", "--printer", "|lp -o raw"}, "|lp -o raw", PaperSize::A4},
      {{"--paper", "a4", "--paper", "letter"}, "", PaperSize::Letter},  // last wins
      {{"--printer=cups:office"}, "cups:office", PaperSize::Letter},
      {{"--printer", "--paper"}, "--paper", PaperSize::Letter},  // a value may look like an option
      {{"--printer=a=b"}, "a=b", PaperSize::Letter},
  };
  for (const Case& c : cases) {
    const CommandLine parsed = ParseCommandLine(c.args);
    // On a failure the parser's own message is printed, to show which argument it refused.
    EXPECT_EQ(parsed.action, Action::Run) << parsed.error;
    EXPECT_EQ(parsed.options.printer, c.printer);
    EXPECT_EQ(parsed.options.paper, c.paper);
  }
}

TEST(CommandLine, JobFileResumeAndHistory) {
  const CommandLine job = ParseCommandLine({"--job", "pump7.korva", "--printer", "/dev/null"});
  EXPECT_EQ(job.action, Action::Run);
  EXPECT_EQ(job.options.jobFile, "pump7.korva");
  EXPECT_FALSE(job.options.resume);
  EXPECT_EQ(ParseCommandLine({"--job=a.korva"}).options.jobFile, "a.korva");
  const CommandLine resume = ParseCommandLine({"--resume"});
  EXPECT_EQ(resume.action, Action::Run);
  EXPECT_TRUE(resume.options.resume);
  EXPECT_TRUE(resume.options.jobFile.empty());
  const CommandLine history = ParseCommandLine({"--history", "pump7.korva"});
  EXPECT_EQ(history.action, Action::History);
  EXPECT_EQ(history.historyFile, "pump7.korva");
  EXPECT_FALSE(history.csv);
  // --csv is accepted ahead of the --history it belongs to, though alone it is an error, so the
  // pairing can be judged only once the whole list is read.
  const CommandLine csv = ParseCommandLine({"--csv", "--history=pump7.korva"});
  EXPECT_EQ(csv.action, Action::History);
  EXPECT_TRUE(csv.csv);
  const CommandLine json = ParseCommandLine({"--history", "pump7.korva", "--json"});
  EXPECT_EQ(json.action, Action::History);
  EXPECT_TRUE(json.json);
  EXPECT_FALSE(json.csv);
  // Help takes over from an action already chosen.
  EXPECT_EQ(ParseCommandLine({"--history", "x", "--help"}).action, Action::Help);
}

TEST(CommandLine, UnitsOfANewJob) {
  // Without the option there is no value at all, rather than inch, so a caller can tell a choice
  // from a default.
  EXPECT_FALSE(ParseCommandLine({}).options.units.has_value());
  EXPECT_EQ(ParseCommandLine({"--units", "mm"}).options.units, JobUnits::mm);
  EXPECT_EQ(ParseCommandLine({"--job", "a.korva", "--units=inch"}).options.units, JobUnits::inch);
  EXPECT_EQ(ParseCommandLine({"--units=inch", "--resume", "--units", "mm"}).options.units, JobUnits::mm);  // last wins
}

TEST(CommandLine, MethodOfANewJob) {
  EXPECT_FALSE(ParseCommandLine({}).options.method.has_value());
  EXPECT_EQ(ParseCommandLine({"--method", "rim-face"}).options.method, JobMethod::rimFace);
  EXPECT_EQ(ParseCommandLine({"--job", "a.korva", "--method=reverse"}).options.method, JobMethod::reverse);
}

TEST(CommandLine, PrintAStoredPass) {
  const CommandLine last = ParseCommandLine({"--print", "pump7.korva", "--printer", "out.pdf", "--paper=a4"});
  EXPECT_EQ(last.action, Action::Print);
  EXPECT_EQ(last.printFile, "pump7.korva");
  // 0 is free for this meaning because a typed --pass 0 is refused as a mistake.
  EXPECT_EQ(last.passNumber, 0u);  // the last pass
  EXPECT_EQ(last.options.printer, "out.pdf");
  EXPECT_EQ(last.options.paper, PaperSize::A4);
  // The pass number may come before the file it applies to.
  const CommandLine second = ParseCommandLine({"--pass=2", "--print=pump7.korva"});
  EXPECT_EQ(second.action, Action::Print);
  EXPECT_EQ(second.passNumber, 2u);
}

TEST(CommandLine, HelpAndVersion) {
  EXPECT_EQ(ParseCommandLine({"--help"}).action, Action::Help);
  EXPECT_EQ(ParseCommandLine({"--version"}).action, Action::Version);
  EXPECT_EQ(ParseCommandLine({"--printer", "x", "--help"}).action, Action::Help);
  EXPECT_EQ(VersionText(), std::string("korva ") + KORVA_VERSION + "\n");
  const std::string usage = UsageText();
  // Fragments are looked for, not the whole text, so the wording around them can change without
  // breaking the test. A new option needs its own entry here to be covered.
  for (const char* part : {"Usage: korva", "--printer DEST", "/dev/lp0", "cups:NAME", "|COMMAND", ".pdf", "--paper", "letter",
                           "a4", "--help", "--version", "reverse-indicator", "--job FILE", "--resume",
                           "--history FILE", "--csv", "--json", "--print FILE", "--pass N", "$XDG_STATE_HOME/korva/last.korva",
                           "~/.local/state/korva/last.korva"})
    EXPECT_NE(usage.find(part), std::string::npos) << part;
}

TEST(CommandLine, MistakesGiveOneLineErrors) {
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  };
  const Case cases[] = {
      {{"--bogus"}, "'--bogus'"},
      {{"-x"}, "'-x'"},
      {{"job.txt"}, "'job.txt'"},
      {{"--printer"}, "'--printer'"},
      {{"--printer="}, "--printer"},
      {{"--paper"}, "'--paper'"},
      {{"--paper", "legal"}, "'legal'"},
      {{"--paper="}, "''"},
      {{"--help=yes"}, "'--help'"},
      {{"--help", "--bogus"}, "'--bogus'"},
      {{"--job"}, "'--job'"},
      {{"--job="}, "'--job'"},
      {{"--history"}, "'--history'"},
      {{"--resume=yes"}, "'--resume'"},
      {{"--job", "a.korva", "--resume"}, "--resume"},
      {{"--history", "a.korva", "--job", "b.korva"}, "--history"},
      {{"--history", "a.korva", "--resume"}, "--history"},
      {{"--csv"}, "--csv"},
      {{"--csv", "--job", "a.korva"}, "--csv"},
      {{"--json"}, "--json"},
      {{"--json=yes", "--history", "a.korva"}, "'--json'"},
      {{"--history", "a.korva", "--csv", "--json"}, "--json"},
      {{"--print"}, "'--print'"},
      {{"--print", "a.korva", "--pass"}, "'--pass'"},
      {{"--print", "a.korva", "--pass", "0"}, "'0'"},
      {{"--print", "a.korva", "--pass", "-1"}, "'-1'"},
      {{"--print", "a.korva", "--pass", "2x"}, "'2x'"},
      {{"--print", "a.korva", "--pass", "99999999999999999999999"}, "'99999999999999999999999'"},
      {{"--pass", "2"}, "--pass"},
      {{"--print", "a.korva", "--history", "a.korva"}, "--print"},
      {{"--print", "a.korva", "--job", "b.korva"}, "--print"},
      {{"--print", "a.korva", "--resume"}, "--print"},
      {{"--print", "a.korva", "--csv"}, "--csv"},
      {{"--units"}, "'--units'"},
      {{"--units", "cm"}, "'cm' (inch or mm)"},
      {{"--units=MM"}, "'MM'"},
      {{"--history", "a.korva", "--units", "mm"}, "--units"},
      {{"--method"}, "'--method'"},
      {{"--method", "rim"}, "'rim' (reverse or rim-face)"},
      {{"--history", "a.korva", "--method", "rim-face"}, "--method"},
  };
  for (const Case& c : cases) {
    const CommandLine parsed = ParseCommandLine(c.args);
    EXPECT_EQ(parsed.action, Action::Error) << c.mentions;
    EXPECT_TRUE(parsed.error.starts_with("korva: ")) << parsed.error;
    EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
  }
}

}  // namespace
}  // namespace korva
