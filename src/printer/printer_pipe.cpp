#include "printer/printer_pipe.h"

#include "printer/child_signals.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace korva {

namespace {


// Starts /bin/sh -c command with stdin from input and stdout, stderr to /dev/null.
pid_t StartCommand(const std::string& command, int input) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return -1;
  }
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  sigset_t none;
  sigset_t defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  for (int sig : kChildDefaultSignals) sigaddset(&defaults, sig);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF));

  std::string shell = "/bin/sh";
  std::string dashC = "-c";
  std::string commandLine = command;
  char* argv[] = {shell.data(), dashC.data(), commandLine.data(), nullptr};
  pid_t pid = -1;
  const int result = posix_spawn(&pid, "/bin/sh", &actions, &attr, argv, environ);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return result == 0 ? pid : -1;
}

// A descriptor that becomes readable when the process ends, or -1 (kernels before 5.3).
int ProcessDescriptor(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Whether the process has ended, without reaping it.
bool Ended(pid_t pid) {
  siginfo_t info{};
  return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
}

PrinterStatus StatusOfExit(int status) {
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? PrinterStatus::Ok : PrinterStatus::IOError;
}

}  // namespace

PipePrinterPort::PipePrinterPort(std::string command, int timeoutMs)
    : command_(std::move(command)), timeoutMs_(timeoutMs) {}

PipePrinterPort::~PipePrinterPort() {
  (void)Close();
  ReapStragglers();
}

PrinterStatus PipePrinterPort::Open() {
  (void)Close();
  ReapStragglers();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return PrinterStatus::IOError;
  // Only our end waits against the deadline; the command reads as it always does.
  if (fcntl(ends[1], F_SETFL, O_NONBLOCK) != 0) {
    close(ends[0]);
    close(ends[1]);
    return PrinterStatus::IOError;
  }
  child_ = StartCommand(command_, ends[0]);
  if (child_ < 0) {
    close(ends[0]);
    close(ends[1]);
    return PrinterStatus::IOError;
  }
  // Our copy of the reading end stays open: a command that ends early then leaves its
  // unread bytes in the pipe, where Close finds them, instead of a write failing with
  // EPIPE or not depending on how far the page had got.
  readEnd_ = ends[0];
  fd_ = ends[1];
  pidfd_ = ProcessDescriptor(child_);
  sigpipe_.emplace();
  return PrinterStatus::Ok;
}

PrinterStatus PipePrinterPort::Send(std::uint8_t byte) {
  if (fd_ < 0) return PrinterStatus::IOError;
  if (Ended(child_)) return PrinterStatus::IOError;  // gone before the whole page
  return WriteByteWithin(fd_, byte, timeoutMs_, false, pidfd_);
}

PrinterStatus PipePrinterPort::Close() {
  if (fd_ >= 0) {
    close(fd_);  // the command sees the end of the page
    fd_ = -1;
  }
  sigpipe_.reset();
  PrinterStatus status = PrinterStatus::Ok;
  if (child_ >= 0) status = AwaitCommand();
  if (readEnd_ >= 0) {
    // A command that ended without reading the whole page did not print it.
    int unread = 0;
    if (status == PrinterStatus::Ok && ioctl(readEnd_, FIONREAD, &unread) == 0 && unread > 0)
      status = PrinterStatus::IOError;
    close(readEnd_);
    readEnd_ = -1;
  }
  if (pidfd_ >= 0) {
    close(pidfd_);
    pidfd_ = -1;
  }
  return status;
}

PrinterStatus PipePrinterPort::AwaitCommand() {
  const pid_t pid = child_;
  child_ = -1;
  if (pidfd_ >= 0) {
    // A deadline from the start of the wait: a signal (a resize) does not start it again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs_);
    pollfd ended{pidfd_, POLLIN, 0};
    int answer = 0;
    do {
      answer = poll(&ended, 1, MillisecondsLeft(deadline));
    } while (answer < 0 && errno == EINTR);
    if (answer == 0) {
      stragglers_.push_back(pid);  // still at work: not killed, reaped when it ends
      return PrinterStatus::TimeOut;
    }
  }
  int status = 0;
  pid_t reaped = 0;
  do {
    reaped = waitpid(pid, &status, 0);
  } while (reaped < 0 && errno == EINTR);
  if (reaped != pid) return PrinterStatus::IOError;
  return StatusOfExit(status);
}

void PipePrinterPort::ReapStragglers() {
  std::erase_if(stragglers_, [](pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace korva
