#include "app/print_command.h"

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "app/job_keeping.h"
#include "job/fault.h"
#include "job/job.h"
#include "printer/printer_factory.h"
#include "report/history_page.h"
#include "report/print_page.h"
#include "store/job_file.h"

namespace korva {

namespace {

constexpr int kExitUnusable = 2;

int Refuse(const std::string& line) {
  std::fprintf(stderr, "korva: %s\n", line.c_str());
  return kExitUnusable;
}

}  // namespace

const char* PrinterFaultText(int number) {
  switch (number) {
    case kFaultOutOfPaper: return "out of paper";
    case kFaultDeviceIO: return "device I/O error";
    case kFaultDeviceTimeout: return "device time-out";
    default: return "printer fault";
  }
}

int PrintStoredPass(const CommandLine& commandLine) {
  const std::string& path = commandLine.printFile;
  // As for a terminal run: a write past the file-size limit or into a closed pipe fails
  // and is a printer fault, rather than ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  // Only the passes that the history page shows are read, unless the whole history is
  // asked for.
  std::vector<PassRecord> passes;
  PassExcerpt excerpt;
  std::size_t count = 0;
  try {
    if (commandLine.wholeHistory) {
      passes = ReadHistory(path);
      count = passes.size();
    } else {
      excerpt = ReadHistoryExcerpt(path, SIZE_MAX, kHistoryPageLatest);
      count = excerpt.count;
    }
  } catch (const JobFileError& e) {
    return Refuse(e.what());
  }
  if (count == 0) return Refuse(path + ": no pass to print (no pass of the job has reached the result screens)");
  const std::size_t number = commandLine.passNumber == 0 ? count : commandLine.passNumber;
  if (number > count) {
    return Refuse(path + ": no pass " + std::to_string(number) + " (the job has " + std::to_string(count) +
                  (count == 1 ? " pass)" : " passes)"));
  }
  if (!commandLine.wholeHistory && number < count) {
    try {
      excerpt = ReadHistoryExcerpt(path, number, kHistoryPageLatest);
    } catch (const JobFileError& e) {
      return Refuse(e.what());
    }
  }

  // The file is held as a running KORVA holds it, so that the note can be written. The
  // passes the page shows were judged as they were read; the others are not read.
  std::unique_ptr<JobFile> file;
  try {
    file = JobFile::Open(path, JobFile::Start::Keep, JobFile::Owner::User, std::nullopt,
                         commandLine.wholeHistory ? JobFile::Check::Passes : JobFile::Check::Job);
  } catch (const JobFileError& e) {
    return Refuse(e.what());
  }
  // A log of another file's, left out of the page and set aside, is said as --job says it.
  if (!file->Notice().empty()) std::fprintf(stderr, "korva: %s\n", file->Notice().c_str());

  const std::unique_ptr<PrinterPort> printer = MakePrinterPort(commandLine.options.printer, commandLine.options.paper);
  // The page is the pass's as the report prints the job in hand; the history page shows
  // the passes up to this one, as a print made at that pass did.
  std::vector<TextPage> history;
  AlignmentJob job;
  if (commandLine.wholeHistory) {
    job = passes[number - 1].job;
    history = HistoryPages(std::vector<PassRecord>(passes.begin(), passes.begin() + static_cast<std::ptrdiff_t>(number)));
  } else {
    job = excerpt.passes.back().second.job;
    history = HistoryPage(excerpt);
  }
  if (printer->Destination() == DestinationKind::NotSetUp) {
    std::fprintf(stderr, "korva: pass %zu of %s not printed: no printer is set up: use --printer DEST\n", number,
                 path.c_str());
    return kExitNotPrinted;
  }
  int status = kExitPrinted;
  try {
    PrintJobReport(*printer, job, history);
  } catch (const PrinterFault& fault) {
    std::fprintf(stderr, "korva: pass %zu of %s not printed to %s: error %d, %s\n", number, path.c_str(),
                 printer->Name().c_str(), fault.number(), PrinterFaultText(fault.number()));
    status = kExitNotPrinted;
  }
  const std::string note = printer->EndOfRunNote();
  if (!note.empty()) std::fprintf(stderr, "%s\n", note.c_str());
  if (status != kExitPrinted) return status;

  const SaveResult saved = file->AddPrintNoteToPass(number, {LocalTimeText(std::time(nullptr)), printer->Name(), 0});
  if (!saved.saved) {
    std::fprintf(stderr, "korva: %s: printed, but the print could not be noted in the file: %s\n", path.c_str(),
                 saved.why.c_str());
  }
  return kExitPrinted;
}

}  // namespace korva
