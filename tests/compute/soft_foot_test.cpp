#include "compute/soft_foot.h"

#include <gtest/gtest.h>

#include "support/exact_values.h"

#include "job/job.h"
#include "job/units.h"

namespace korva::test {
namespace {

TEST(SoftFootTest, AFootIsSoftOnlyAboveTheLimit) {
  struct Case {
    const char* reading;
    FootVerdict verdict;
    double amount;
  };
  const Case cases[] = {
      {"2", FootVerdict::kSound, 2},         {"2.00", FootVerdict::kSound, 2},
      {"2.01", FootVerdict::kSoft, 2.01},    {"-3", FootVerdict::kSoft, 3},  // a dial mounted the other way
      {" 0 ", FootVerdict::kSound, 0},       {"", FootVerdict::kNotRead, 0},
      {"   ", FootVerdict::kNotRead, 0},     {"abc", FootVerdict::kNotANumber, 0},
      {"3x", FootVerdict::kNotANumber, 0},   {"1e400", FootVerdict::kNotANumber, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading);
    const SoftFootCheck check = CheckSoftFoot({c.reading, "", "", ""}, TextDecimal(UnitsOf(JobUnits::inch).softFootLimit));
    EXPECT_EQ(check.verdict[frontLeft], c.verdict);
    EXPECT_EQ(check.amount[frontLeft], Dec(c.amount));
  }
}

TEST(SoftFootTest, TheWorstFootMovedTheMostAndTheFirstOfEqualsIsNamed) {
  EXPECT_EQ(CheckSoftFoot({"0.5", "2", "3", "2.01"}, Dec(2)).worst, rearLeft);
  EXPECT_EQ(CheckSoftFoot({"1", "-3", "3", ""}, Dec(2)).worst, frontRight);
  EXPECT_EQ(CheckSoftFoot({"0", "", "abc", "0"}, Dec(2)).worst, -1);  // nothing moved
  EXPECT_EQ(CheckSoftFoot({"", "", "", ""}, Dec(2)).worst, -1);
}

TEST(SoftFootTest, TheSummaryNamesTheFeetReadTheSoftOnesAndTheWorst) {
  EXPECT_EQ(SoftFootSummary({"0.5", "", "3", "x"}, Dec(2)),
            "Front Left 0.5, Rear Left 3 SOFT FOOT (shim 3.00), Rear Right x (not a number); worst Rear Left");
  EXPECT_EQ(SoftFootSummary({"", "", "", ""}, Dec(2)), "");
}

}  // namespace
}  // namespace korva::test
