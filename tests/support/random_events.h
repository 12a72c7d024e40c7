#pragma once
// The random-event driver: plays seeded random keys, mouse reports and terminal resizes
// into the whole program (RunProgram on a scripted console, a fixed clock, a printer that
// fails at random, at a byte or at the close of a page, with keys typed while it prints,
// and a job store whose saves fail at random) and checks, at every wait for input, what
// must always hold: nothing escapes, nothing hangs, every function-key handler leaves the
// window stack and the screen as it found them, a printer fault leaves the job as it was,
// what is shown is what the grid holds, and from wherever the program stands Esc, F10 and
// "y" still lead out of it. Shared by the CI test and the long run of
// bench/random_events.sh. A run is reproduced exactly by its seed.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace korva::test {

struct RandomEventsOptions {
  std::uint64_t seed = 1;
  std::uint64_t events = 20000;  // the run ends after this many events
  // The way out is tried after a random stretch of about this many events.
  std::uint64_t exitCheckEvery = 3000;
  // A run that asks for no event for this long has hung: the driver reports it and aborts.
  int hangSeconds = 120;
  double printerFaultRate = 0.001;  // per byte sent
  double saveFaultRate = 0.01;      // per save of the job, a pass or a print note
  // Stop at the first failure (the long run) or collect up to maxFailures (the test).
  std::size_t maxFailures = 20;
};

struct RandomEventsReport {
  std::uint64_t events = 0;        // events played
  std::uint64_t programStarts = 0;  // RunProgram calls
  std::uint64_t quits = 0;          // RunProgram ended by F10 and "y"
  std::uint64_t exitChecks = 0;     // times the way out was taken on purpose
  std::uint64_t handlerCalls = 0;   // function-key handlers that returned and were checked
  std::uint64_t printedBytes = 0;
  std::uint64_t printerFaults = 0;
  std::uint64_t saves = 0;  // saves the job store was asked for
  std::uint64_t saveFaults = 0;
  std::uint64_t printFaultsChecked = 0;  // prints after whose fault the job was compared
  std::uint64_t keysWhilePrinting = 0;
  std::uint64_t resizes = 0;
  int deepestWindowLevel = 0;
  std::set<std::string> reached;  // screens and windows seen while the program waited
  std::vector<std::string> failures;
};

// Plays one run on a Program of its own, the program-wide state reset before and after.
RandomEventsReport PlayRandomEvents(const RandomEventsOptions& options);

// Adds one run's counts and landmarks to total (the deepest stack is the deeper of the
// two); the run's failures are left for the caller to report.
void AddRunCounts(RandomEventsReport& total, const RandomEventsReport& run);

// The names PlayRandomEvents puts in RandomEventsReport::reached, found by the texts
// that each screen or window shows.
const std::vector<std::string>& RandomEventsLandmarks();

}  // namespace korva::test
