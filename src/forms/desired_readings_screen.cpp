#include "forms/desired_readings_screen.h"

#include "forms/dial_diagram.h"
#include "forms/reading_fields.h"
#include "input/function_keys.h"
#include "job/job.h"
#include "job/program_state.h"
#include "job/units.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

void DesiredReadingsScreen() {
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  TheProgramState().helpContext = HelpContext::kDesiredReadings;
  SetSoftKeyLine(true);

  OpenWindow(5, 1, 15, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Desired Indicator Readings ");
  DrawDialDiagram();
  ShowReadingTexts(TheJob().desiredReadingText);

  // Its top frame line covers the bottom one of the readings window.
  OpenWindow(19, 1, 6, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  WindowText(1, 3, JobUnitsTable().desiredReadingsHelp);
  WindowText(2, 3, "is used to allow intentional misalignment to allow for thermal growth, etc.");
  WindowText(3, 3, "The sum of the top & bottom readings should equal the sum of the left and");
  WindowText(4, 3, "right readings.");

  EditReadingFields(TheJob().desiredReadingText);

  CloseWindow();
  CloseWindow();
}

}  // namespace korva
