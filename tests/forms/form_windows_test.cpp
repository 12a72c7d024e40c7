// Every data entry screen closes each window it opened, whether it is left with Esc or by
// a transfer of control raised under it (run-time fault, program end).
#include <gtest/gtest.h>

#include "forms/actual_readings_screen.h"
#include "forms/desired_readings_screen.h"
#include "forms/dimensions_screen.h"
#include "forms/growth_and_sag_screen.h"
#include "forms/project_info_screen.h"
#include "forms_fixture.h"
#include "job/fault.h"

namespace korva::test {
namespace {

enum class Ending { Esc, Fault, Exit };

Ending raised = Ending::Esc;

Changed RaisingHandler(Program&) {
  switch (raised) {
    case Ending::Fault: throw ProgramFault(kFaultOverflow);
    case Ending::Exit: throw ProgramExit{0};
    case Ending::Esc: break;
  }
  return Changed::nothing;
}

class FormWindowsTest : public FormsTest {};

TEST_F(FormWindowsTest, EveryScreenLeavesTheScreenAndTheStackAsItFoundThem) {
  struct FormScreen {
    const char* name;
    void (*run)(Program&);
  };
  const FormScreen screens[] = {
      {"project information", ProjectInfoScreen},   {"dimensions", DimensionsScreen},
      {"desired readings", DesiredReadingsScreen},  {"growth and sag", GrowthAndSagScreen},
      {"actual readings", ActualReadingsScreen},
  };
  const std::pair<Ending, const char*> endings[] = {
      {Ending::Esc, "Esc"}, {Ending::Fault, "fault"}, {Ending::Exit, "exit"}};
  SetFunctionKeyHandler(10, RaisingHandler);
  SetFunctionKeyTrapping(10, true);
  SetSoftKeyLine(true);  // the screens switch it on; drawn already, it changes nothing
  LocateCursor(3, 7);
  const ScreenState before = ScreenState::Capture();

  for (const FormScreen& screen : screens) {
    for (const auto& [ending, endingName] : endings) {
      SCOPED_TRACE(std::string(screen.name) + ", " + endingName);
      raised = ending;
      Down();  // the second field, so that a field has been left and redrawn
      Type("1");
      if (ending == Ending::Esc) {
        Esc();
      } else {
        console.PressExtended(kScanF10);
      }
      bool transferred = false;
      try {
        screen.run(program);
      } catch (const ProgramFault&) {
        transferred = ending == Ending::Fault;
      } catch (const ProgramExit&) {
        transferred = ending == Ending::Exit;
      }
      EXPECT_EQ(transferred, ending != Ending::Esc);
      EXPECT_EQ(WindowLevel(), 0);
      ScreenState after = ScreenState::Capture();
      after.image.cursorVisible = before.image.cursorVisible;  // the field editor shows the cursor
      EXPECT_TRUE(after == before);
      program.state.job = AlignmentJob{};
    }
  }
}

}  // namespace
}  // namespace korva::test
