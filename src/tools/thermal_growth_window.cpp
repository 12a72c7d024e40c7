#include "tools/thermal_growth_window.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "compute/thermal_growth.h"
#include "dialogs/menu.h"
#include "input/field_editor.h"
#include "input/key_wait.h"
#include "job/cp437.h"
#include "job/job.h"
#include "job/job_fields.h"
#include "job/job_keeper.h"
#include "job/text_to_number.h"
#include "job/units.h"
#include "platform/console.h"
#include "platform/key.h"
#include "screen/primitives.h"
#include "screen/screen.h"
#include "screen/window.h"
#include "tools/thermal_materials.h"
#include "tools/tool_scope.h"

namespace korva {

namespace {

constexpr int kTop = 5;
constexpr std::array<int, 2> kColumn = {36, 54};  // screen columns, by Shaft
constexpr int kFirstRow = 3;       // window rows: height, material, coefficient, ambient, running
constexpr int kRearRow = 8;        // the moveable machine's rear running temperature
constexpr int kGrowthRow = 10;
constexpr int kRearGrowthRow = 11;
constexpr int kOffsetRow = 12;
constexpr int kSetRow = 14;
constexpr int kMessageRow = 15;
constexpr int kOffsetFieldWidth = 6;  // the growth and sag screen's foot offset fields

// The fields in order: five of the stationary machine, six of the moveable, then Set.
constexpr int kFieldsPerMachine = 5;
constexpr int kRearField = 11;
constexpr int kSetField = 12;

constexpr const char* kHelpLines[] = {
    "For each machine type the height of its shaft centre above the base, its",
    "material (Enter on the field opens the list) or a coefficient of your own,",
    "and the casing temperatures cold (ambient) and running. A machine left",
    "empty stays as it is. The moveable machine's rear foot may run at another",
    "temperature: type it, or leave it empty for the same as the front.",
    "",
    "Growth = coefficient x height x (running - ambient). The cold offset of",
    "each moveable foot is the stationary machine's growth less the moveable",
    "machine's there: (+) sets the moveable foot that much higher, as the growth",
    "and sag screen's picture shows. [CR] on Set puts both offsets into that",
    "screen's fields, signed, as if typed (rounded only where the field is too",
    "short, and then said so); they count under Grownth & Sag Known.",
    "",
    "Calculated growth is a starting point: measured off-line-to-running figures",
    "are better where they exist. F2 empties these figures.",
};
constexpr HelpPage kHelp{" Thermal Growth Help ", kHelpLines};

enum class Kind { kHeight, kMaterial, kCoefficient, kAmbient, kRunning, kRearRunning, kSet };

struct Field {
  Kind kind;
  std::size_t shaft;
};

Field FieldOf(int field) {
  if (field == kSetField) return {Kind::kSet, 1};
  if (field == kRearField) return {Kind::kRearRunning, 1};
  const auto shaft = static_cast<std::size_t>((field - 1) / kFieldsPerMachine);
  return {static_cast<Kind>((field - 1) % kFieldsPerMachine), shaft};
}

int RowOf(const Field& field) {
  if (field.kind == Kind::kSet) return kSetRow;
  if (field.kind == Kind::kRearRunning) return kRearRow;
  return kFirstRow + static_cast<int>(field.kind);
}

// The text of a typed field (the material and Set have none).
std::string& TextOf(AlignmentJob& job, const Field& field) {
  switch (field.kind) {
    case Kind::kHeight: return job.thermalHeightText[field.shaft];
    case Kind::kCoefficient: return job.thermalCoefficientText[field.shaft];
    case Kind::kAmbient: return job.thermalAmbientText[field.shaft];
    case Kind::kRunning: return job.thermalRunningText[field.shaft];
    default: return job.thermalRearRunningText;
  }
}

MachineHeat HeatOf(const AlignmentJob& job, std::size_t shaft, bool rear) {
  const std::string& running =
      rear && job.thermalRearRunningText.find_first_not_of(' ') != std::string::npos ? job.thermalRearRunningText
                                                                                     : job.thermalRunningText[shaft];
  return {job.thermalHeightText[shaft], job.thermalCoefficientText[shaft], job.thermalAmbientText[shaft], running};
}

struct Growths {
  MachineGrowth stationary, front, rear;  // the moveable machine's at its front and rear feet
};

Growths GrowthsOf(const AlignmentJob& job) {
  const int divisor = UnitsOf(job.units).thermalGrowthDivisor;
  return {GrowthOf(HeatOf(job, 0, false), divisor), GrowthOf(HeatOf(job, 1, false), divisor),
          GrowthOf(HeatOf(job, 1, true), divisor)};
}

std::string MaterialName(const AlignmentJob& job, std::size_t shaft) {
  const auto materials = ThermalMaterials();
  const int material = job.thermalMaterial[shaft];
  if (material >= 1 && material <= static_cast<int>(materials.size()))
    return materials[static_cast<std::size_t>(material - 1)].name;
  return job.thermalCoefficientText[shaft].find_first_not_of(' ') == std::string::npos ? "" : "Typed";
}

std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

void PutRow(int row, int column, const std::string& text, std::size_t width) {
  PutText(kTop + row, column, Padded(text, width), PrintAttr());
}

void DrawField(const AlignmentJob& job, const Field& field, std::uint8_t attr) {
  const int row = kTop + RowOf(field);
  if (field.kind == Kind::kSet) {
    PutText(row, kColumn[0], " Set the Foot Offsets ", attr);
  } else if (field.kind == Kind::kMaterial) {
    PutText(row, kColumn[field.shaft], Padded(MaterialName(job, field.shaft), 12), attr);
  } else {
    const std::string& text = TextOf(const_cast<AlignmentJob&>(job), field);
    PutText(row, kColumn[field.shaft], Padded(text, static_cast<std::size_t>(RuleOf(job, text).width)), attr);
  }
}

std::string GrowthText(const MachineGrowth& growth) {
  switch (growth.state) {
    case HeatState::kNone: return "none";
    case HeatState::kIncomplete: return "incomplete";
    case HeatState::kNotANumber: return "not a number";
    case HeatState::kGrowth: return SignedExact(growth.growth);
  }
  return "";
}

bool Usable(const MachineGrowth& growth) {
  return growth.state == HeatState::kNone || growth.state == HeatState::kGrowth;
}

// The growths and the cold offsets, from the job as it stands.
void DrawFigures(const AlignmentJob& job) {
  const Growths g = GrowthsOf(job);
  PutRow(kGrowthRow, kColumn[0], GrowthText(g.stationary), 18);
  PutRow(kGrowthRow, kColumn[1], GrowthText(g.front), 26);
  const bool rearOwn = job.thermalRearRunningText.find_first_not_of(' ') != std::string::npos;
  PutRow(kRearGrowthRow, 4, rearOwn ? "  at the rear foot" : "", 30);
  PutRow(kRearGrowthRow, kColumn[1], rearOwn ? GrowthText(g.rear) : "", 26);
  std::string front, rear;
  if (Usable(g.stationary) && Usable(g.front) && Usable(g.rear)) {
    front = SignedExact(ColdOffset(g.stationary.growth, g.front.growth));
    rear = SignedExact(ColdOffset(g.stationary.growth, g.rear.growth));
  }
  PutRow(kOffsetRow, kColumn[1], front, 26);
  PutRow(kOffsetRow + 1, kColumn[1], rear, 26);
}

void DrawFrame(const AlignmentJob& job) {
  OpenWindow(kTop, 1, 20, 80, kFormWindow);
  WindowCaption(2, kFormCaption, " Thermal Growth ");
  WindowCaption(5, kFormPrompt, " Press [ESC] to Continue ");
  const UnitsTable& units = UnitsOf(job.units);
  const std::string degrees = Cp437Text(units.temperatureUnit);
  WindowText(2, kColumn[0] - 1, "Stationary");
  WindowText(2, kColumn[1] - 1, "Moveable");
  WindowText(3, 3, std::string("Shaft Height [") + units.distanceUnit + "]");
  WindowText(4, 3, "Material");
  WindowText(5, 3, "Coefficient [" + Cp437Text(units.coefficientUnit) + "]");
  WindowText(6, 3, "Ambient Temperature [" + degrees + "]");
  WindowText(7, 3, "Running Temperature [" + degrees + "]");
  WindowText(8, 3, "Rear Foot Running [" + degrees + "]");
  WindowText(kGrowthRow, 3, std::string("Growth [") + units.amountUnit + "]");
  WindowText(kOffsetRow, 3, std::string("Cold Offset, Front Foot [") + units.amountUnit + "]");
  WindowText(kOffsetRow + 1, 3, std::string("Cold Offset, Rear Foot [") + units.amountUnit + "]");
  WindowText(17, 3, "Calculated growth is a starting point: measured off-line-to-running");
  WindowText(18, 3, "figures are better where they exist.");
  for (int field = 1; field <= kSetField; ++field) DrawField(job, FieldOf(field), PrintAttr());
  DrawFigures(job);
}

void Message(const std::string& text) { PutRow(kMessageRow, 4, text, 76); }

// Over the material field: the table in the job's units, and a coefficient of one's own.
void ChooseMaterial(Program& program, AlignmentJob& job, std::size_t shaft) {
  const UnitsTable& units = UnitsOf(job.units);
  std::vector<std::string> items;
  for (const ThermalMaterial& row : ThermalMaterials())
    items.push_back(Padded(std::string("  ") + row.name, 16) + row.*units.materialCoefficient);
  items.emplace_back("  Typed Coefficient");
  const bool typed = job.thermalCoefficientText[shaft].find_first_not_of(' ') != std::string::npos;
  const int start = job.thermalMaterial[shaft] >= 1 ? job.thermalMaterial[shaft]
                    : typed                         ? static_cast<int>(items.size())
                                                    : 1;
  OpenWindow(kTop + kFirstRow + 2, kColumn[shaft] - 2, static_cast<int>(items.size()) + 2, 26, kChoiceMenuWindow);
  WindowCaption(2, kChoiceMenuCaption, "Material");
  const int chosen = ChooseFromList(items, start, kChoiceMenuBar);
  CloseWindow();
  SetPrintColours(kLightGrey, kBlue, kBlue);
  if (chosen == 0) return;
  if (const char* coefficient = MaterialCoefficient(chosen, units)) {
    job.thermalMaterial[shaft] = chosen;
    job.thermalCoefficientText[shaft] = coefficient;
  } else {
    job.thermalMaterial[shaft] = 0;
  }
  NoteFieldStored(program);
  DrawField(job, {Kind::kMaterial, shaft}, PrintAttr());
  DrawField(job, {Kind::kCoefficient, shaft}, PrintAttr());
}

// Set: both offsets into the growth and sag screen's fields, as if typed there.
void SetOffsets(Program& program, AlignmentJob& job) {
  const Growths g = GrowthsOf(job);
  const UnitsTable& units = UnitsOf(job.units);
  if (!Usable(g.stationary) || !Usable(g.front) || !Usable(g.rear)) {
    program.console.Beep();
    Message("Refused: complete or empty each machine's figures; each must be a number.");
    return;
  }
  if (g.stationary.state == HeatState::kNone && g.front.state == HeatState::kNone) {
    program.console.Beep();
    Message("Refused: type the figures of at least one machine.");
    return;
  }
  const ResultValue front = ColdOffset(g.stationary.growth, g.front.growth);
  const ResultValue rear = ColdOffset(g.stationary.growth, g.rear.growth);
  const FieldFigure frontText = FieldFigureOf(front, kOffsetFieldWidth);
  const FieldFigure rearText = FieldFigureOf(rear, kOffsetFieldWidth);
  if (!frontText.fits || !rearText.fits) {
    program.console.Beep();
    Message("Refused: an offset this large does not fit the foot offset fields.");
    return;
  }
  job.frontFootOffset = TypedNumber(frontText.text);
  job.rearFootOffset = TypedNumber(rearText.text);
  NoteFieldStored(program);
  std::string said = "Set: front foot " + frontText.text + ", rear foot " + rearText.text + " " + units.amountUnit;
  said += frontText.rounded || rearText.rounded ? " (rounded to fit the fields)." : ", exactly.";
  Message(said);
}

int NextField(int field, Key key) {
  if (key == KeyUp) return field == 1 ? kSetField : field - 1;
  if (key == KeyLeft || key == KeyRight) {
    if (field <= kFieldsPerMachine) return field + kFieldsPerMachine;
    if (field <= 2 * kFieldsPerMachine) return field - kFieldsPerMachine;
    return field;
  }
  return field == kSetField ? 1 : field + 1;
}

}  // namespace

const HelpPage& ThermalGrowthHelp() { return kHelp; }

void ThermalGrowthWindow(Program& program) {
  const ToolScope tool(program, kHelp);
  AlignmentJob& job = program.state.job;
  DrawFrame(job);

  constexpr KeySet exitKeys = KeyUp | KeyDown | KeyEnter | KeyEsc | KeyLeft | KeyRight;
  int current = 1;
  Key lastKey;
  while (lastKey != KeyEsc) {
    const Field field = FieldOf(current);
    if (field.kind == Kind::kMaterial || field.kind == Kind::kSet) {
      lastKey = WaitOnBar([&](std::uint8_t attr) { DrawField(job, field, attr); });
      if (lastKey == KeyEnter) {
        if (field.kind == Kind::kMaterial) {
          ChooseMaterial(program, job, field.shaft);
          DrawField(job, field, PrintAttr());
        } else {
          SetOffsets(program, job);
          continue;  // the bar stays on Set
        }
      }
    } else {
      std::string& text = TextOf(job, field);
      const std::string before = text;
      lastKey = EditTextField(program, exitKeys, RuleOf(job, text).width, kColumn[field.shaft], kTop + RowOf(field),
                              "#", text,
                              FieldType::text);
      if (text != before) {
        // A coefficient typed over a material's is one's own.
        if (field.kind == Kind::kCoefficient) {
          const char* table = MaterialCoefficient(job.thermalMaterial[field.shaft], UnitsOf(job.units));
          if (table == nullptr || text != table) job.thermalMaterial[field.shaft] = 0;
          DrawField(job, {Kind::kMaterial, field.shaft}, PrintAttr());
        }
        NoteFieldStored(program);
      }
    }
    DrawFigures(job);
    current = NextField(current, lastKey);
  }
  CloseWindow();
}

}  // namespace korva
