#pragma once
// Gives the terminal back on the ways out that skip every destructor: any signal whose
// default action ends the program (SIGTERM, SIGHUP, SIGINT, SIGUSR1, SIGALRM, the
// real-time signals and the rest) or a crash (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL).
// The handler only writes a reset string prepared beforehand, restores the saved tty
// modes and re-raises the signal with its default action, so that it stays
// async-signal-safe. SIGPIPE and SIGXFSZ are ignored, so that the write fails instead. A
// stop from outside (SIGTSTP, SIGTTIN, SIGTTOU) gives the terminal back in the same way
// while the program is stopped; a resize or a continue is noted and wakes the console's
// wait.
#include <string_view>

namespace korva {

// Saves the tty modes of fd and installs the handlers. Call before the terminal library
// starts, so that the library leaves these signals to us. Signals that are ignored (as
// under nohup) stay ignored.
void ArmTerminalRestore(int fd);

// The bytes that switch the terminal's modes back (mouse, keypad, attributes, cursor,
// alternate screen). Longer strings are cut at an internal limit.
void SetTerminalResetSequence(std::string_view bytes);

// Whether the program has been continued (SIGCONT) since the last call. After a stop the
// terminal library gives the terminal back and redraws on its own, but modes it does not
// keep (the keypad, any-motion mouse tracking) must be switched on again.
bool TakeContinued();

// Whether the terminal has been resized (SIGWINCH) since the last call.
bool TakeResized();

// Readable once a resize or a continue has been noted, so that a wait for input that
// polls it never misses one; DrainSignalWake empties it.
int SignalWakeFd();
void DrainSignalWake();

// Whether the program is in the terminal's foreground process group (a terminal that is
// not the controlling one counts as foreground).
bool InForeground();

// Puts the previous signal dispositions back; the terminal has been given back by the
// normal path.
void DisarmTerminalRestore();

}  // namespace korva
