#include "forms/actual_readings_screen.h"

#include <cstddef>

#include "forms/dial_diagram.h"
#include "forms/reading_fields.h"
#include "input/function_keys.h"
#include "job/job.h"
#include "job/program.h"
#include "job/units.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

void ActualReadingsScreen(Program& program) {
  AlignmentJob& job = program.state.job;
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  program.state.help = HelpContext::kActualReadings;

  OpenWindow(5, 1, 15, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Actual Indicator Readings ");
  DrawDialDiagram();
  ShowReadingTexts(job.actualReading);

  // Its top frame line covers the bottom one of the readings window.
  OpenWindow(19, 1, 6, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  const auto& help = UnitsOf(job.units).actualReadingsHelp;
  for (std::size_t i = 0; i < help.size(); ++i) WindowText(1 + static_cast<int>(i), 3, help[i]);

  EditReadingFields(program, job.actualReading);

  CloseWindow();
  CloseWindow();
}

}  // namespace korva
