#pragma once
// The job record described once: one row for each member of AlignmentJob (job/job.h), its
// name in the job file, how to reach it, what a value of it must obey (its field's rule,
// the units' own where the units decide it) and whether the clear key (F2) empties it. The
// job file, the history's columns and the clear key all go through this table.
#include <cstddef>
#include <span>
#include <string>
#include <variant>

#include "job/job.h"
#include "job/typed_number.h"
#include "job/units.h"

namespace korva {

// What a value must obey, as the field that edits it does: the field has width cells (0: no
// field of its own) and a text (an unmasked typed number's too) is cut to them, a number
// field's number fits its mask (the units' mask when unitsMask is given), an integer lies
// within 0 to largest.
struct FieldRule {
  int width = 0;
  const char* mask = nullptr;
  const char* UnitsTable::*unitsMask = nullptr;
  int largest = 0;
};

// A member, or its element `index` of an array member.
template <typename T>
using MemberAt = T& (*)(AlignmentJob& job, std::size_t index);
using JobMember = std::variant<MemberAt<std::string>, MemberAt<TypedNumber>, MemberAt<ResultValue>, MemberAt<double>,
                               MemberAt<bool>, MemberAt<int>, MemberAt<JobUnits>, MemberAt<JobMethod>>;

struct JobField {
  const char* name;
  // The names of its elements, added to the name ("[stationary][top]"); one empty name
  // for a single value.
  std::span<const char* const> elements;
  JobMember member;
  FieldRule rule;
  bool clearedByF2 = false;
};

// Every field of the record, in the record's order.
std::span<const JobField> JobFields();

// The rule of the row that reaches `member` of `job`: a screen's field takes its width and
// mask from here, so that what it lets be typed is what the job file lets be stored. A
// member no row reaches is a fault of the program (std::logic_error).
const FieldRule& RuleOfAddress(const AlignmentJob& job, const void* member);
template <typename T>
const FieldRule& RuleOf(const AlignmentJob& job, const T& member) {
  return RuleOfAddress(job, &member);
}

// The mask a number of this rule fits in a job of these units (nullptr: none).
const char* MaskOf(const FieldRule& rule, const UnitsTable& units);
// The digits a mask holds before and after its point ("####.#": 4 and 1).
FieldDigits DigitsOf(const char* mask);

}  // namespace korva
