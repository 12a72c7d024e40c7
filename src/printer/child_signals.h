#pragma once
// The signals that a child process of a printer (a spooler command, the process that asks
// CUPS) takes at their defaults, not with the program's handlers, which would give back a
// terminal that is not the child's and stop or end the child as they stop the program.
#include <array>
#include <csignal>

namespace korva {

inline constexpr std::array<int, 10> kChildDefaultSignals = {SIGPIPE, SIGXFSZ, SIGINT,  SIGQUIT, SIGHUP,
                                                             SIGTERM, SIGTSTP, SIGTTIN, SIGTTOU, SIGCHLD};

}  // namespace korva
