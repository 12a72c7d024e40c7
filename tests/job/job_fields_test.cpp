// The field table reaches each member of the record through a row of its own, and the
// clear key empties exactly the rows it marks.
#include "job/job_fields.h"

#include <gtest/gtest.h>

#include <set>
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

}  // namespace
}  // namespace korva::test
