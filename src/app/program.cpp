#include "app/program.h"

#include <exception>
#include <new>
#include <utility>

#include "app/function_key_table.h"
#include "app/main_cycle.h"
#include "dialogs/banner.h"
#include "dialogs/error_window.h"
#include "input/function_keys.h"
#include "input/key_codes.h"
#include "job/fault.h"
#include "job/job.h"
#include "job/job_keeper.h"
#include "job/program_state.h"
#include "job/units.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

struct FaultTrap {
  // Whether a fault that reaches the top goes to the error window (from start-up step 5 on).
  bool armed = false;
};

bool& FaultTrapArmed() { return ProgramPart<FaultTrap>().armed; }


struct TrappedFault {
  int number = 0;
  int place = 0;
};

// The error window, then every window closed; the caller restarts. A fault raised while
// the window is up is not caught here: it leaves the program.
void ErrorHandler(const TrappedFault& fault) {
  FaultTrapArmed() = false;
  ShowErrorWindow(fault.number, fault.place);
  CloseAllWindows();
}

int EndProgram(int status) {
  SetPrintColours(kLightGrey, kBlue, kBlue);
  ClearScreen();
  FlushScreen();
  return status;
}

}  // namespace

void SetupFunctionKeys(const ProgramContext& context) {
  SetPrintColours(kLightGrey, kBlue, kBlue);
  InstallFunctionKeys(kFunctionKeyTable, context);
}

void RestartPoint(const ProgramContext& context, const std::function<void()>& atTitle) {
  ResetProgramState();
  TheJob().units = NewJobUnits();
  TheJob().method = NewJobMethod();
  NoteJobEmptied(TheJob());  // a job kept in a file comes back
  SetPrintColours(kLightGrey, kBlue, kBlue);
  // Cleared in the start-up colours: the cell under the cursor gives the bare screen's
  // attribute, which the print colours return to whenever the last window closes.
  ClearScreen();
  InitScreenLibrary();
  FaultTrapArmed() = true;
  TheProgramState().programName = "KORVA";
  TheProgramState().programTitle = "Reverse Indicator Shaft Alignment";
  FillBox(1, 1, kScreenRows, kScreenCols, 0, MakeAttr(kLightGrey, kBlue));
  ShowTitleBanner(atTitle);
  SetupFunctionKeys(context);
  MainCycle();
}

// Every transfer of control lands here, in a loop, so that nothing of the abandoned work
// stays on the stack. The fault is taken out of its catch block before the error window
// opens, so that its memory (after an allocation failure) is free again.
int RunProgram(PrinterPort& printer, const std::function<void()>& atFirstTitle) {
  // What the handlers work on: the one job and the values beside it, and the printer.
  const ProgramContext context{TheProgramState(), TheJob(), printer};
  std::function<void()> once = atFirstTitle;
  for (;;) {
    TrappedFault fault;
    try {
      RestartPoint(context, [&once] {
        if (!once) return;
        const std::function<void()> work = std::exchange(once, nullptr);
        work();
      });
    } catch (const ProgramExit& exit) {
      return EndProgram(exit.status);
    } catch (const ProgramFault& e) {
      if (!FaultTrapArmed()) throw;
      fault = {e.number(), e.line()};
    } catch (const std::bad_alloc&) {
      if (!FaultTrapArmed()) throw;
      fault = {kFaultOutOfMemory, 0};
    } catch (const std::exception&) {
      if (!FaultTrapArmed()) throw;
      fault = {kFaultInternal, 0};
    }
    ErrorHandler(fault);
  }
}

}  // namespace korva
