#include "job/program_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "job/program.h"
#include "support/test_program.h"

namespace korva::test {
namespace {

struct CounterPart {
  int count = 3;
  std::vector<std::string> seen;
};

struct LatePart {
  std::string text = "start";
};

// A part is reset with the record whenever it was first used: before the first reset,
// or only after one.
TEST(ProgramStateTest, ResetBringsTheRecordAndEveryPartBackToItsInitialisers) {
  TestProgram test;
  Program& program = test.program;
  program.state.help = HelpContext::kGrowthAndSag;
  program.state.inputErrorLines[2] = "left over";
  ProgramPart<CounterPart>().count = 9;
  ProgramPart<CounterPart>().seen.push_back("x");
  ResetProgram(program);
  EXPECT_EQ(program.state.help, HelpContext::kNone);
  EXPECT_EQ(program.state.inputErrorLines[2], "");
  EXPECT_EQ(ProgramPart<CounterPart>().count, 3);
  EXPECT_TRUE(ProgramPart<CounterPart>().seen.empty());

  ProgramPart<LatePart>().text = "changed";
  ResetProgram(program);
  EXPECT_EQ(ProgramPart<LatePart>().text, "start");
  EXPECT_EQ(&ProgramPart<LatePart>(), &ProgramPart<LatePart>()) << "one instance";
}

}  // namespace
}  // namespace korva::test
