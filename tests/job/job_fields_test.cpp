// The field table reaches each member of the record through a row of its own, and the
// clear key empties exactly the rows it marks.
#include "job/job_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

#include "support/exact_values.h"

namespace korva::test {
namespace {

// A value of its own for the n-th element of the table.
template <typename T>
void SetDistinct(T& value, int n) {
  if constexpr (std::is_same_v<T, std::string>) {
    value = "v" + std::to_string(n);
  } else if constexpr (std::is_same_v<T, TypedNumber>) {
    value = TypedNumber(std::to_string(n) + ".5");
  } else if constexpr (std::is_same_v<T, ResultValue>) {
    value = Result(std::to_string(n) + "/7");
  } else if constexpr (std::is_same_v<T, double>) {
    value = n + 0.25;
  } else if constexpr (std::is_same_v<T, int>) {
    value = n;
  } else if constexpr (std::is_same_v<T, bool>) {
    value = true;
  } else if constexpr (std::is_same_v<T, JobUnits>) {
    value = JobUnits::mm;
  } else {
    value = JobMethod::rimFace;
  }
}

template <typename T>
bool IsDistinct(const T& value, int n) {
  T expected{};
  SetDistinct(expected, n);
  return value == expected;
}

TEST(JobFields, EachElementReachesAMemberOfItsOwn) {
  AlignmentJob job;
  std::set<std::string> names;
  int n = 0;
  for (const JobField& field : JobFields())
    for (std::size_t i = 0; i < field.elements.size(); ++i) {
      EXPECT_TRUE(names.insert(std::string(field.name) + field.elements[i]).second) << field.name << " twice";
      std::visit([&](auto member) { SetDistinct(member(job, i), ++n); }, field.member);
    }
  // Read back in the same order: a row that reached another row's member shows here.
  n = 0;
  for (const JobField& field : JobFields())
    for (std::size_t i = 0; i < field.elements.size(); ++i)
      std::visit([&](auto member) { EXPECT_TRUE(IsDistinct(member(job, i), ++n)) << field.name << field.elements[i]; },
                 field.member);
}

TEST(JobFields, TheClearKeyEmptiesTheRowsItMarksAndKeepsTheOthers) {
  AlignmentJob job;
  int n = 0;
  for (const JobField& field : JobFields())
    for (std::size_t i = 0; i < field.elements.size(); ++i)
      std::visit([&](auto member) { SetDistinct(member(job, i), ++n); }, field.member);
  job.ClearEntries();
  n = 0;
  for (const JobField& field : JobFields())
    for (std::size_t i = 0; i < field.elements.size(); ++i)
      std::visit(
          [&](auto member) {
            ++n;
            const auto& value = member(job, i);
            if (field.clearedByF2) {
              EXPECT_TRUE(value == std::remove_cvref_t<decltype(value)>{}) << field.name << field.elements[i] << " kept";
            } else {
              EXPECT_TRUE(IsDistinct(value, n)) << field.name << field.elements[i] << " cleared";
            }
          },
          field.member);
}

// A screen's field finds its rule through the member it edits; the units decide a
// dimension's digits and a mask's digits are counted as the number field takes them.
TEST(JobFields, AFieldTakesTheRuleOfTheRowOfItsMember) {
  AlignmentJob job;
  EXPECT_EQ(RuleOf(job, job.actualReading[1][3]).width, 5);
  EXPECT_EQ(RuleOf(job, job.bracketSag).width, 6);
  EXPECT_EQ(RuleOf(job, job.thermalRunningText[1]).width, 7);
  const FieldRule& span = RuleOf(job, job.d1CouplingSpan);
  EXPECT_STREQ(MaskOf(span, UnitsOf(JobUnits::inch)), "####.##");
  EXPECT_STREQ(MaskOf(span, UnitsOf(JobUnits::mm)), "####.#");
  EXPECT_STREQ(MaskOf(RuleOf(job, job.offsetTolerance), UnitsOf(JobUnits::mm)), "##.##");
  EXPECT_EQ(MaskOf(RuleOf(job, job.bracketSag), UnitsOf(JobUnits::inch)), nullptr);
  const AlignmentJob other;
  EXPECT_THROW(RuleOf(job, other.d1CouplingSpan), std::logic_error);  // another record's member

  struct Case {
    const char* mask;
    int integer;
    int decimals;
  };
  for (const Case& c : {Case{"####.##", 4, 2}, Case{"####.#", 4, 1}, Case{"##.##", 2, 2}, Case{"#####", 5, 0}}) {
    EXPECT_EQ(DigitsOf(c.mask).integer, c.integer) << c.mask;
    EXPECT_EQ(DigitsOf(c.mask).decimals, c.decimals) << c.mask;
  }
}

}  // namespace
}  // namespace korva::test
