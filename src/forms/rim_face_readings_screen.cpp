#include "forms/rim_face_readings_screen.h"

#include <cstddef>
#include <string>
#include <vector>

#include "forms/dial_diagram.h"
#include "forms/reading_fields.h"
#include "input/function_keys.h"
#include "job/job.h"
#include "job/program.h"
#include "job/units.h"
#include "screen/screen.h"
#include "screen/window.h"

namespace korva {

namespace {

// The face diameter's field, on the notes window's first row (screen row 20).
constexpr int kDiameterRow = 20;
constexpr int kDiameterColumn = 24;

// The optional second FACE dial, beside the first one's Top box: T and R on screen row 7,
// B and L on row 8, each a reading's five characters.
constexpr int kSecondFaceLabelColumn = 62;
constexpr int kSecondFaceRows[4] = {7, 7, 8, 8};
constexpr int kSecondFaceColumns[4] = {65, 73, 65, 73};
constexpr const char* kSecondFaceLabels[4] = {"T", "R", "B", "L"};

}  // namespace

void RimFaceReadingsScreen(Program& program) {
  const WindowScope scope;  // closes our windows if a transfer or fault passes through
  SetPrintColours(kLightGrey, kBlue, kBlue);
  SetSoftKeyLine(true);
  program.state.help = HelpContext::kRimFaceReadings;
  AlignmentJob& job = program.state.job;
  const MethodTable& method = MethodOf(job.method);

  OpenWindow(5, 1, 15, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Rim and Face Readings ");
  DrawDialDiagram(method.dialNames[0], method.dialNames[1]);
  ShowReadingTexts(job.actualReading);
  WindowText(1, kSecondFaceLabelColumn, "2nd FACE (opt.)");
  for (std::size_t p = 0; p < 4; ++p)
    WindowText(kSecondFaceRows[p] - 5, kSecondFaceColumns[p] - 3, kSecondFaceLabels[p]);
  for (std::size_t p = 0; p < 4; ++p) PrintAt(kSecondFaceRows[p], kSecondFaceColumns[p], job.secondFace[p].text);

  // D2 and D3 of the dimensions screen serve: they run from the rim dial's plane.
  OpenWindow(19, 1, 6, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Help Window ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  const UnitsTable& units = UnitsOf(job.units);
  WindowText(1, 3, std::string("Face Diameter [") + units.distanceUnit + "]:");
  WindowText(1, 32, "the circle the FACE dial's tip traces");
  WindowText(2, 3, "D2 (Dimensions screen) runs from the RIM dial to the front foot, D3 from");
  WindowText(3, 3, "the front foot to the rear foot; D1 takes no part.  Sag: RIM dial only.");
  WindowText(4, 3, std::string("Readings in ") + units.amountUnit + ", + when the plunger goes in.  [F1]: the dials.");
  PrintAt(kDiameterRow, kDiameterColumn, job.faceDiameter.text);

  std::vector<ExtraTextField> extras{{&job.faceDiameter, kDiameterRow, kDiameterColumn}};
  for (std::size_t p = 0; p < 4; ++p)
    extras.push_back({&job.secondFace[p], kSecondFaceRows[p], kSecondFaceColumns[p]});
  EditReadingFields(program, job.actualReading, extras);

  CloseWindow();
  CloseWindow();
}

}  // namespace korva
