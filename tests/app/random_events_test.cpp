// The whole program under random keys, mouse reports, resizes, printer faults and saves
// that fail: a short
// run of the driver that bench/random_events.sh runs for millions of events.
#include <gtest/gtest.h>

#include <string>

#include "support/random_events.h"

namespace korva::test {
namespace {

TEST(RandomEvents, WholeProgramSurvivesRandomInputAndCanAlwaysBeLeft) {
  RandomEventsReport total;
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    RandomEventsOptions options;
    options.seed = seed;
    options.events = 16000;  // enough for every landmark: texts that are not numbers stop many passes
    options.exitCheckEvery = 1500;
    options.printerFaultRate = 0.002;
    options.saveFaultRate = 0.02;
    const RandomEventsReport report = PlayRandomEvents(options);

    std::string failures;
    for (const std::string& f : report.failures) failures += f + "\n\n";
    EXPECT_TRUE(report.failures.empty()) << failures;
    EXPECT_EQ(report.events, options.events) << "seed " << seed;
    AddRunCounts(total, report);
  }

  // The input is random enough to matter only if it went everywhere.
  for (const std::string& name : RandomEventsLandmarks()) EXPECT_TRUE(total.reached.count(name)) << "never reached: " << name;
  EXPECT_GE(total.exitChecks, 6u);
  EXPECT_GT(total.handlerCalls, 100u);
  EXPECT_GT(total.printedBytes, 0u);
  EXPECT_GT(total.printerFaults, 0u);
  EXPECT_GT(total.saveFaults, 0u);
  EXPECT_GT(total.printFaultsChecked, 0u);
  EXPECT_GT(total.keysWhilePrinting, 0u);
}

}  // namespace
}  // namespace korva::test
