#include "printer/printer_pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

extern char** environ;

namespace korva {

namespace {

// Signals the command gets back at their defaults, whatever the program does with them.
constexpr std::array<int, 10> kDefaultSignals = {SIGPIPE, SIGXFSZ, SIGINT,  SIGQUIT, SIGHUP,
                                                 SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD};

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
  for (int sig : kDefaultSignals) sigaddset(&defaults, sig);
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
  close(ends[0]);
  if (child_ < 0) {
    close(ends[1]);
    return PrinterStatus::IOError;
  }
  fd_ = ends[1];
  sigpipe_.emplace();
  return PrinterStatus::Ok;
}

PrinterStatus PipePrinterPort::Send(std::uint8_t byte) {
  if (fd_ < 0) return PrinterStatus::IOError;
  return WriteByteWithin(fd_, byte, timeoutMs_, false);
}

PrinterStatus PipePrinterPort::Close() {
  if (fd_ >= 0) {
    close(fd_);  // the command sees the end of the page
    fd_ = -1;
  }
  sigpipe_.reset();
  if (child_ < 0) return PrinterStatus::Ok;
  return AwaitCommand();
}

PrinterStatus PipePrinterPort::AwaitCommand() {
  const pid_t pid = child_;
  child_ = -1;
  const int pidfd = ProcessDescriptor(pid);
  if (pidfd >= 0) {
    pollfd ended{pidfd, POLLIN, 0};
    int answer = 0;
    do {
      answer = poll(&ended, 1, timeoutMs_);
    } while (answer < 0 && errno == EINTR);
    close(pidfd);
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
