// --history's table names what the tools added to a pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/history_text.h"

namespace korva::test {
namespace {

TEST(HistoryTools, APassNotesItsFootLockAndPlannedMove) {
  std::vector<PassRecord> passes(3);
  passes[1].job.passTools = kToolFootLock;
  passes[2].job.passTools = kToolFootLock + kToolPlannedMove;
  passes[2].prints = {{"2026-12-22T05:20:00+01:00", "/dev/lp0", 0}};
  const std::string table = HistoryTable("pump7.korva", passes);
  EXPECT_NE(table.find("as found\n"), std::string::npos) << table;
  EXPECT_NE(table.find("ACCEPTABLE  foot lock\n"), std::string::npos) << table;
  EXPECT_NE(table.find("as left, foot lock, planned move, printed\n"), std::string::npos) << table;
}

}  // namespace
}  // namespace korva::test
