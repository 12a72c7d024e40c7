#include "store/job_values.h"

#include <utility>

namespace korva {

namespace {

const char* const kShaftNames[] = {"stationary", "moveable"};
const char* const kPositionNames[] = {"top", "right", "bottom", "left"};

template <typename T>
void AddTable(std::vector<JobValueRef>& refs, const char* name, DialTable<T>& table) {
  for (int s = 0; s < 2; ++s) {
    for (int p = 0; p < 4; ++p) {
      refs.push_back({std::string(name) + "[" + kShaftNames[s] + "][" + kPositionNames[p] + "]",
                      &table[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)]});
    }
  }
}

}  // namespace

std::vector<JobValueRef> JobValueRefs(AlignmentJob& job) {
  std::vector<JobValueRef> refs{
      {"company", &job.company},
      {"engineer", &job.engineer},
      {"projectTitle", &job.projectTitle},
      {"stationaryEquipment", &job.stationaryEquipment},
      {"moveableEquipment", &job.moveableEquipment},
      {"date", &job.date},
      {"alignmentCriteria", &job.alignmentCriteria},
      {"d1CouplingSpan", &job.d1CouplingSpan},
      {"d2HubToFrontFoot", &job.d2HubToFrontFoot},
      {"d3FootToFoot", &job.d3FootToFoot},
  };
  AddTable(refs, "actualReadingText", job.actualReadingText);
  AddTable(refs, "actualReading", job.actualReading);
  AddTable(refs, "desiredReadingText", job.desiredReadingText);
  AddTable(refs, "desiredReading", job.desiredReading);
  refs.insert(refs.end(), {
                              {"bracketSagText", &job.bracketSagText},
                              {"frontFootOffsetText", &job.frontFootOffsetText},
                              {"rearFootOffsetText", &job.rearFootOffsetText},
                              {"bracketSag", &job.bracketSag},
                              {"frontFootOffset", &job.frontFootOffset},
                              {"rearFootOffset", &job.rearFootOffset},
                              {"offsetTolerance", &job.offsetTolerance},
                              {"angularTolerance", &job.angularTolerance},
                          });
  // A result is its double and the exact value the decisions are taken on.
  const std::pair<const char*, ResultValue*> results[] = {
      {"verticalFrontFootMove", &job.verticalFrontFootMove},
      {"verticalRearFootMove", &job.verticalRearFootMove},
      {"verticalShaftEndOffset", &job.verticalShaftEndOffset},
      {"verticalSlope", &job.verticalSlope},
      {"horizontalFrontFootMove", &job.horizontalFrontFootMove},
      {"horizontalRearFootMove", &job.horizontalRearFootMove},
      {"horizontalShaftEndOffset", &job.horizontalShaftEndOffset},
      {"horizontalSlope", &job.horizontalSlope},
  };
  for (const auto& [name, result] : results) {
    refs.push_back({name, &result->value});
    refs.push_back({std::string(name) + ".exact", &result->exact});
  }
  return refs;
}

std::vector<JobValueRef> JobValueRefs(const AlignmentJob& job) {
  // The references are only read through: the record itself is not changed.
  return JobValueRefs(const_cast<AlignmentJob&>(job));
}

bool SameValue(const JobValueRef& a, const JobValueRef& b) {
  return std::visit(
      [&](auto* left) {
        using Pointer = std::decay_t<decltype(left)>;
        const auto* right = std::get_if<Pointer>(&b.field);
        return right != nullptr && *left == **right;
      },
      a.field);
}

}  // namespace korva
