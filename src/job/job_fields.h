#pragma once
// The job record described once: one row for each member of AlignmentJob (job/job.h), its
// name in the job file, how to reach it, what a value of it must obey (its field's spec,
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

// What a value must obey, as the field that edits it does: a text (a typed number's too)
// is cut to its field's width (0: any length), a number field's number fits its mask (the
// units' mask when unitsMask is given), an integer lies within 0 to largest.
struct FieldSpec {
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
  FieldSpec spec;
  bool clearedByF2 = false;
};

// Every field of the record, in the record's order.
std::span<const JobField> JobFields();

}  // namespace korva
