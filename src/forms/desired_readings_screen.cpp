#include "forms/desired_readings_screen.h"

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

void DesiredReadingsScreen(Program& program) {
  AlignmentJob& job = program.state.job;
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  program.state.help =
      job.method == JobMethod::rimFace ? HelpContext::kRimFaceDesiredReadings : HelpContext::kDesiredReadings;
  SetSoftKeyLine(true);

  OpenWindow(5, 1, 15, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Desired Indicator Readings ");
  DrawDialDiagram(MethodOf(job.method).dialNames[0], MethodOf(job.method).dialNames[1]);
  ShowReadingTexts(job.desiredReading);

  // Its top frame line covers the bottom one of the readings window.
  OpenWindow(19, 1, 6, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  const auto& help = UnitsOf(job.units).desiredReadingsHelp;
  for (std::size_t i = 0; i < help.size(); ++i) WindowText(1 + static_cast<int>(i), 3, help[i]);

  EditReadingFields(program, job.desiredReading);

  CloseWindow();
  CloseWindow();
}

}  // namespace korva
