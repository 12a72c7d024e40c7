// The long run of the random-event driver: seed after seed until the events asked for
// have been played, then how many ran. Exit status 1 on the first failing seed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/random_events.h"

namespace {

void Usage() {
  std::fputs("usage: korva_random_events [--events N] [--seed S] [--per-seed N]\n", stderr);
  std::exit(2);
}

// Reads a whole argument as a decimal count. Text with no number leaves end at text, and anything
// after the digits leaves end short of the terminator, so "10k" goes to Usage. Usage exits with
// status 2 and does not come back, so the return is reached only with a number.
std::uint64_t Number(const char* text) {
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0') Usage();
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t events = 1000000;
  // Without --seed the clock picks a start below 1000000, so runs differ; each seed is printed,
  // which lets a run be repeated.
  std::uint64_t seed = static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count() % 1000000);
  std::uint64_t perSeed = 100000;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so a last argument with nothing after it is refused before its
    // name is looked at.
    if (i + 1 >= argc) Usage();
    if (arg == "--events") events = Number(argv[++i]);
    else if (arg == "--seed") seed = Number(argv[++i]);
    else if (arg == "--per-seed") perSeed = Number(argv[++i]);
    else Usage();
  }
  // With zero events per seed, played would not grow and the loop below would not end.
  if (perSeed == 0) Usage();

  const auto started = std::chrono::steady_clock::now();
  std::uint64_t played = 0;
  korva::test::RandomEventsReport total;
  // Progress counts the events a run reports, not those asked for. With 250000 events and 100000
  // per seed, starting at seed 7, full runs give 7 and 8 100000 each and 9 the remaining 50000.
  for (std::uint64_t s = seed; played < events; ++s) {
    korva::test::RandomEventsOptions options;
    options.seed = s;
    options.events = std::min(perSeed, events - played);
    options.maxFailures = 1;
    const korva::test::RandomEventsReport r = korva::test::PlayRandomEvents(options);
    played += r.events;
    korva::test::AddRunCounts(total, r);
    std::printf("seed %llu: %llu events, %llu program ends, %llu ways out checked, %llu handlers checked, "
                "%llu printer faults, deepest window stack %d\n",
                static_cast<unsigned long long>(s), static_cast<unsigned long long>(r.events),
                static_cast<unsigned long long>(r.quits), static_cast<unsigned long long>(r.exitChecks),
                static_cast<unsigned long long>(r.handlerCalls),
                static_cast<unsigned long long>(r.printerFaults), r.deepestWindowLevel);
    // Pushes the line out before the next seed starts, so progress shows even when the output is a
    // pipe or a file.
    std::fflush(stdout);
    if (!r.failures.empty()) {
      // Both counts are this seed's own, so the repeat plays one seed at the same length, even if
      // it was the shortened last one.
      std::printf("FAILED (reproduce with --seed %llu --per-seed %llu --events %llu):\n%s\n",
                  static_cast<unsigned long long>(s), static_cast<unsigned long long>(options.events),
                  static_cast<unsigned long long>(options.events), r.failures.front().c_str());
      return 1;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The "0 failures" can be fixed text because a failing seed has already returned 1.
  std::printf("random events: %llu events played in %.1f s, %llu program ends, %llu ways out checked, "
              "%llu handlers checked, %llu bytes printed, %llu printer faults (%llu with the job compared), "
              "%llu keys typed while printing, %llu failed saves, %llu resizes, 0 failures\n",
              static_cast<unsigned long long>(played), seconds, static_cast<unsigned long long>(total.quits),
              static_cast<unsigned long long>(total.exitChecks),
              static_cast<unsigned long long>(total.handlerCalls),
              static_cast<unsigned long long>(total.printedBytes),
              static_cast<unsigned long long>(total.printerFaults),
              static_cast<unsigned long long>(total.printFaultsChecked),
              static_cast<unsigned long long>(total.keysWhilePrinting),
              static_cast<unsigned long long>(total.saveFaults),
              static_cast<unsigned long long>(total.resizes));
  // Landmarks that no seed reached are only listed; the exit status stays 0.
  std::string missing;
  for (const std::string& name : korva::test::RandomEventsLandmarks())
    if (!total.reached.count(name)) missing += " '" + name + "'";
  if (!missing.empty()) std::printf("never reached:%s\n", missing.c_str());
  return 0;
}
