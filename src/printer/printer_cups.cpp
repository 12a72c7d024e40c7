/*
 * Renders a print to a PDF in memory, then forks a child that talks to the scheduler through
 * libcups and sends its result back over a pipe. The parent waits for the pipe until the deadline,
 * and kills the child if the result is not complete by then. Since the child works on a copy of
 * the process, changes it makes to libcups settings or to members never reach the parent. The
 * failure count and the last reason are therefore kept by the parent, from the answer it receives.
 */
#include "printer/printer_cups.h"

#include "job/write_all.h"
#include "printer/child_signals.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

namespace korva {

namespace {

constexpr const char* kJobTitle = "KORVA alignment report";

// Crosses the pipe as one byte of status followed by the text of why, up to the end of the stream.
struct Answer {
  PrinterStatus status;
  std::string why;
};


// Runs exchange in a child process and takes its answer if it comes within timeoutMs.
// libcups has waits of its own (a minute for a scheduler that accepts the connection and
// then says nothing, again on each of its retries), so the deadline is only kept by not
// waiting for it: a child that has not answered in time is killed.
Answer AskWithin(int timeoutMs, const std::function<Answer()>& exchange) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return {PrinterStatus::IOError, std::strerror(errno)};
  const pid_t child = fork();
  if (child < 0) {
    const int error = errno;
    close(ends[0]);
    close(ends[1]);
    return {PrinterStatus::IOError, std::strerror(error)};
  }
  // The child inherits the program's signal setup, so the listed signals go back to their defaults
  // before libcups runs.
  if (child == 0) {
    close(ends[0]);
    for (int sig : kChildDefaultSignals) std::signal(sig, SIG_DFL);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);  // nothing reaches the screen
    if (null >= 0) dup2(null, STDERR_FILENO);
    // Made before the exchange, so that an exception still leaves a valid failure status to send.
    std::string message(1, static_cast<char>(PrinterStatus::IOError));
    try {
      const Answer answer = exchange();
      message = std::string(1, static_cast<char>(answer.status)) + answer.why;
    } catch (...) {
      message += "out of memory";
    }
    (void)WriteAll(ends[1], message.data(), message.size());
    // Leaves without running exit handlers or flushing stdio buffers copied from the parent, whose
    // pending output would otherwise appear twice.
    _exit(0);
  }
  // While the parent held its own write end, the read below would never see the end of the stream.
  close(ends[1]);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string message;
  bool ended = false;
  while (!ended) {
    pollfd answer{ends[0], POLLIN, 0};
    // Waits for what is left of the one deadline, so an answer that arrives in pieces cannot
    // extend it.
    const int ready = poll(&answer, 1, MillisecondsLeft(deadline));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[512];
    const ssize_t got = read(ends[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    // Zero means that the child has closed its end, whether it answered or died; a read error ends
    // the wait as well.
    if (got <= 0) ended = true;
    else message.append(buffer, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  if (!ended) kill(child, SIGKILL);
  // Reaps the child in both cases, so that no zombie is left behind.
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  if (!ended) return {PrinterStatus::TimeOut, "the scheduler did not answer within " + std::to_string(timeoutMs / 1000) + " s"};
  // A child that died before writing leaves an empty message, which becomes -1 and fails the range
  // check below. That check relies on Ok being the lowest status and TimeOut the highest.
  const int status = message.empty() ? -1 : static_cast<unsigned char>(message[0]);
  if (status < static_cast<int>(PrinterStatus::Ok) || status > static_cast<int>(PrinterStatus::TimeOut))
    return {PrinterStatus::IOError, "the CUPS client ended without an answer"};
  return {static_cast<PrinterStatus>(status), message.substr(1)};
}

struct Connection {
  explicit Connection(int timeoutMs)
      : http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, timeoutMs, nullptr)) {}
  // http is null when the connection failed, and callers test for that before using it.
  ~Connection() {
    if (http != nullptr) httpClose(http);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  http_t* http;
};

// cupsGetNamedDest returns a single destination, which is freed as an array of one.
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct InfoFree {
  void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Dest = std::unique_ptr<cups_dest_t, DestFree>;

// Falls back to the text of the status code when libcups has no message, so a failure is not
// reported with an empty reason.
std::string LastError() {
  const char* text = cupsLastErrorString();
  return text != nullptr && *text != '\0' ? text : ippErrorString(cupsLastError());
}

// The destination by name (an instance after a "/"), or the default for an empty name.
Dest FindDestination(http_t* http, const std::string& destination) {
  if (destination.empty()) return Dest(cupsGetNamedDest(http, nullptr, nullptr));
  // "lp/draft" gives the name "lp" and the instance "draft"; "lp" and "lp/" both ask for "lp" with
  // a null instance.
  const std::size_t slash = destination.find('/');
  const std::string name = destination.substr(0, slash);
  const std::string instance = slash == std::string::npos ? "" : destination.substr(slash + 1);
  return Dest(cupsGetNamedDest(http, name.c_str(), instance.empty() ? nullptr : instance.c_str()));
}

// cupsSetServer changes a libcups setting, so this is called inside the child and before the
// connection is made. An empty name keeps the server libcups finds itself.
void UseServer(const std::string& server) {
  if (!server.empty()) cupsSetServer(server.c_str());
}

// The job, in the asking process.
Answer Submit(const std::string& destination, const std::string& pdf, int timeoutMs) {
  // Declared first so that it is destroyed last, after the destination and its info are freed.
  const Connection connection(timeoutMs);
  http_t* http = connection.http;
  if (http == nullptr) return {PrinterStatus::TimeOut, std::string("no scheduler at ") + cupsServer()};
  const Dest dest = FindDestination(http, destination);
  if (dest == nullptr)
    return {PrinterStatus::TimeOut, destination.empty() ? "there is no default destination" : "there is no such destination"};
  const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
  // State 5 is a stopped printer. A destination that reports no state is tried all the same.
  if (state != nullptr && std::strcmp(state, "5") == 0) return {PrinterStatus::IOError, "the printer is stopped"};

  const std::unique_ptr<cups_dinfo_t, InfoFree> info(cupsCopyDestInfo(http, dest.get()));
  if (info == nullptr) return {PrinterStatus::IOError, LastError()};
  int job = 0;
  // The success codes run up to IPP_STATUS_OK_CONFLICTING, so a job accepted with some attributes
  // ignored or replaced is not a failure.
  if (cupsCreateDestJob(http, dest.get(), info.get(), &job, kJobTitle, 0, nullptr) > IPP_STATUS_OK_CONFLICTING)
    return {PrinterStatus::IOError, LastError()};
  if (cupsStartDestDocument(http, dest.get(), info.get(), job, kJobTitle, CUPS_FORMAT_PDF, 0, nullptr, 1) !=
          HTTP_STATUS_CONTINUE ||
      cupsWriteRequestData(http, pdf.data(), pdf.size()) != HTTP_STATUS_CONTINUE) {
    // Copied before the cleanup calls, which can replace the last error with their own. Cancelling
    // then keeps a job without its document from staying in the queue.
    const std::string why = LastError();
    (void)cupsFinishDestDocument(http, dest.get(), info.get());
    (void)cupsCancelDestJob(http, dest.get(), job);
    return {PrinterStatus::IOError, why};
  }
  // The scheduler's verdict on the document arrives here, so the print is not Ok until this
  // succeeds.
  if (cupsFinishDestDocument(http, dest.get(), info.get()) > IPP_STATUS_OK_CONFLICTING)
    return {PrinterStatus::IOError, LastError()};
  return {PrinterStatus::Ok, ""};
}

}  // namespace

CupsPrinterPort::CupsPrinterPort(std::string destination, PdfPaper paper, int timeoutMs, std::string server)
    : destination_(std::move(destination)), paper_(paper), timeoutMs_(timeoutMs), server_(std::move(server)) {}

CupsPrinterPort::~CupsPrinterPort() {
  if (drewPages_) ReleasePdfFonts();
}

PrinterStatus CupsPrinterPort::Deliver(PdfPrint print) {
  std::string pdf;
  // Set before drawing, because even a failed drawing may leave fonts cached for the destructor to
  // release.
  drewPages_ = true;
  // Drawing happens in the parent before the deadline starts, so timeoutMs_ covers the exchange
  // with the scheduler alone.
  const bool drawn = WritePdfDocument({std::move(print)}, paper_, [&pdf](const unsigned char* data, std::size_t length) {
    pdf.append(reinterpret_cast<const char*>(data), length);
    return true;
  });
  Answer answer{PrinterStatus::IOError, "the page could not be drawn"};
  if (drawn) {
    answer = AskWithin(timeoutMs_, [&] {
      UseServer(server_);
      return Submit(destination_, pdf, timeoutMs_);
    });
  }
  if (answer.status != PrinterStatus::Ok) {
    ++failures_;
    lastFailure_ = answer.why;
  }
  return answer.status;
}

std::string CupsPrinterPort::EndOfRunNote() const {
  if (failures_ == 0) return "";
  const std::string name = destination_.empty() ? "the default CUPS destination" : "CUPS destination " + destination_;
  return "korva: " + name + ": " + std::to_string(failures_) + " print(s) failed, the last because " + lastFailure_;
}

// A time-out, an unreachable scheduler and a child that died all count as no default destination.
bool CupsHasDefaultDestination(int timeoutMs, const std::string& server) {
  const Answer answer = AskWithin(timeoutMs, [&] {
    UseServer(server);
    const Connection connection(timeoutMs);
    if (connection.http == nullptr) return Answer{PrinterStatus::TimeOut, ""};
    const Dest dest = FindDestination(connection.http, "");
    return Answer{dest != nullptr ? PrinterStatus::Ok : PrinterStatus::TimeOut, ""};
  });
  return answer.status == PrinterStatus::Ok;
}

}  // namespace korva
