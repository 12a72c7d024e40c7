// The program's entry: the command line, the job file, the platform objects, the program,
// and the terminal given back on every way out.
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/job_keeping.h"
#include "app/print_command.h"
#include "app/program.h"
#include "app/result_rule_of_program.h"
#include "history/history_json.h"
#include "history/history_text.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/program.h"
#include "job/units.h"
#include "platform/clock.h"
#include "platform/ncurses_console.h"
#include "platform/standard_files.h"
#include "printer/printer_factory.h"
#include "printer/printer_port.h"
#include "store/job_file.h"
#include "store/result_rule.h"

namespace {

constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

// What a run on the terminal leaves to be said on standard error once the terminal has
// been given back.
struct EndOfRun {
  std::string fault;    // a fault that escaped the program
  std::string unsaved;  // why what no field stored could not be saved
  // What the printer destination has to say (a PDF's unread bytes).
  std::string destinationNote;
  // Why the job file of --job or --resume is refused, when the judgement of its passes,
  // made while the first screen was drawn, refuses it.
  std::string refusedFile;
};

// Standard output as cat writes it: a write that fails (a full disk, standard output
// closed) is a line on standard error and exit status 1.
int Output(const std::string& text) {
  if (korva::WriteStandardOutput(text)) return 0;
  std::perror("korva: standard output");
  return kExitFault;
}

// --history: the passes of a job file on standard output, written as they are read, so that
// memory does not grow with the history; no terminal needed. A log left out (another
// file's) is said on standard error. A write that fails, or a standard output closed at the
// start, is told as Output tells it.
int PrintHistory(const korva::CommandLine& commandLine) {
  bool written = !korva::StandardOutputClosedAtStart();
  int writeError = written ? 0 : EBADF;
  std::string notice;
  const auto put = [&](const std::string& text) {
    if (written && std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
      written = false;
      writeError = errno;
    }
  };
  std::size_t passes = 0;
  try {
    korva::StreamHistory(
        commandLine.historyFile,
        [&](std::size_t count, const korva::PassRecord& last) {
          passes = count;
          put(commandLine.csv    ? korva::HistoryCsvHead()
              : commandLine.json ? korva::HistoryJsonHead(count)
                                 : korva::HistoryTableHead(commandLine.historyFile, count, last));
        },
        [&](const korva::PassRecord& pass, std::size_t number) {
          put(commandLine.csv    ? korva::HistoryCsvRow(pass, number, passes)
              : commandLine.json ? korva::HistoryJsonRow(pass, number, passes)
                                 : korva::HistoryTableRow(pass, number, passes));
        },
        &notice);
  } catch (const korva::JobFileError& e) {
    std::fprintf(stderr, "korva: %s\n", e.what());
    return kExitUsage;
  }
  if (!notice.empty()) std::fprintf(stderr, "korva: %s\n", notice.c_str());
  if (commandLine.json) put(korva::HistoryJsonFoot(passes));
  if (!written || std::fflush(stdout) != 0) {
    if (!written) errno = writeError;
    std::perror("korva: standard output");
    return kExitFault;
  }
  return 0;
}

// Runs the program on the real terminal. A fault that escapes it is returned as text, so
// that it is printed only after the console has given the terminal back.
int RunOnTerminal(const korva::Options& options, korva::KeptJob& kept, EndOfRun& end) {
  korva::NcursesConsole console;
  korva::SystemClock clock;

  const std::unique_ptr<korva::PrinterPort> printer = korva::MakePrinterPort(options.printer, options.paper);
  korva::Program program({.console = console,
                          .clock = clock,
                          .printer = *printer,
                          .newJobUnits = options.units.value_or(korva::JobUnits::inch),
                          .newJobMethod = options.method.value_or(korva::JobMethod::reverse)});

  std::unique_ptr<korva::JobStoreKeeper> keeper;
  const auto keep = [&] {
    // Without --job, the last-job file is started afresh only now that the terminal is
    // known to work: a start that fails keeps the last job for --resume.
    if (!kept.file) kept = korva::OpenLastJob(program.newJobUnits, program.newJobMethod);
    if (!kept.file || keeper) return;
    keeper = std::make_unique<korva::JobStoreKeeper>(*kept.file, printer->Name(), kept.reloadAtRestart);
    program.keeper = keeper.get();
  };
  // The job of --job or --resume is there for the first start-up to load; the last-job
  // file is emptied once the first title screen has its key: the first screen needs
  // nothing of the store, so neither its time nor its memory carries the file's.
  if (kept.file) keep();

  // The passes of --job's file are judged on another thread while the first screen is
  // drawn; the program goes on only with a file that the judgement keeps.
  korva::FirstTitleWork atFirstTitle;
  atFirstTitle.whileShown = [&](korva::Program&) {
    if (!kept.file) return;
    end.refusedFile = kept.file->FinishOpening();
    if (!end.refusedFile.empty()) {
      program.keeper = nullptr;
      keeper.reset();
      throw korva::ProgramExit{kExitUsage};
    }
  };
  atFirstTitle.afterKey = [&](korva::Program&) { keep(); };

  int status = kExitFault;
  try {
    status = korva::RunProgram(program, atFirstTitle);
  } catch (const korva::ProgramExit& e) {
    status = e.status;
  } catch (const std::exception& e) {
    end.fault = e.what();
  } catch (...) {
    end.fault = "internal error";
  }
  // Every stored value is committed already; this is what no field stored (a value
  // converted on leaving a screen).
  if (keeper) end.unsaved = keeper->SaveAtEnd(program.state.job);
  end.destinationNote = printer->EndOfRunNote();
  program.keeper = nullptr;
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  korva::OpenClosedStandardFiles();
  std::setlocale(LC_ALL, "");
  korva::SetResultRule(korva::RejudgeByTheProgram);  // for job files of an older rule
  const korva::CommandLine commandLine =
      korva::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (commandLine.action) {
    case korva::CommandLine::Action::Help:
      return Output(korva::UsageText());
    case korva::CommandLine::Action::Version:
      return Output(korva::VersionText());
    case korva::CommandLine::Action::Error:
      std::fprintf(stderr, "%s\n", commandLine.error.c_str());
      return kExitUsage;
    case korva::CommandLine::Action::History:
      return PrintHistory(commandLine);
    case korva::CommandLine::Action::Print:
      return korva::PrintStoredPass(commandLine);
    case korva::CommandLine::Action::Run:
      break;
  }

  // The job file of --job or --resume is opened before the terminal is taken, so that a
  // refusal is a plain line on standard error. A file-size limit makes its write fail, as
  // it does for the printer's later on, rather than end the program.
  std::signal(SIGXFSZ, SIG_IGN);
  korva::KeptJob kept;
  try {
    kept = korva::OpenKeptJob(commandLine.options);
  } catch (const korva::JobFileError& e) {
    std::fprintf(stderr, "korva: %s\n", e.what());
    return kExitUsage;
  }

  EndOfRun end;
  int status = kExitFault;
  try {
    status = RunOnTerminal(commandLine.options, kept, end);
  } catch (const korva::TerminalUnavailable& e) {
    // A refused job file is said before a terminal that does not work.
    const std::string why = kept.file ? kept.file->FinishOpening() : std::string();
    std::fprintf(stderr, "%s\n", why.empty() ? e.what() : ("korva: " + why).c_str());
    return kExitUsage;
  } catch (const std::exception& e) {
    end.fault = e.what();
  }
  if (!end.refusedFile.empty()) {
    std::fprintf(stderr, "korva: %s\n", end.refusedFile.c_str());
    return kExitUsage;
  }
  if (!end.unsaved.empty()) std::fprintf(stderr, "korva: %s\n", end.unsaved.c_str());
  if (!kept.notice.empty()) std::fprintf(stderr, "korva: %s\n", kept.notice.c_str());
  if (!end.destinationNote.empty()) std::fprintf(stderr, "%s\n", end.destinationNote.c_str());
  if (!end.fault.empty()) {
    std::fprintf(stderr, "korva: stopped by a fault the program could not recover from: %s\n",
                 end.fault.c_str());
    return kExitFault;
  }
  return status;
}
