#include "dialogs/screen_help.h"

#include "job/text_words.h"

namespace korva {

namespace {

// A paragraph: its first line starts `indent` columns in, the lines after it `hang`
// columns in. A '~' is a blank the lines are not broken at; a sentence ends in two
// blanks, as in the other help texts.
struct Paragraph {
  int indent;
  int hang;
  std::string text;
};

void Flow(const Paragraph& paragraph, std::vector<std::string>& lines) {
  std::string line(static_cast<std::size_t>(paragraph.indent), ' ');
  bool lineHasWord = false;
  std::size_t gap = 1;
  for (std::string word : TextWords(paragraph.text)) {
    for (char& c : word)
      if (c == '~') c = ' ';
    if (lineHasWord && line.size() + gap + word.size() > kScreenHelpWidth) {
      lines.push_back(line);
      line.assign(static_cast<std::size_t>(paragraph.hang), ' ');
      lineHasWord = false;
    }
    if (lineHasWord) line.append(gap, ' ');
    line += word;
    lineHasWord = true;
    gap = word.back() == '.' ? 2 : 1;
  }
  lines.push_back(line);
}

std::vector<std::string> Flowed(const std::vector<Paragraph>& paragraphs) {
  std::vector<std::string> lines;
  for (const Paragraph& paragraph : paragraphs) Flow(paragraph, lines);
  return lines;
}

// A limit of the units table as the help writes it: 2, 0.05, 99, 2.5.
std::string Figure(const char* value) { return value; }

// The conventions below follow the arithmetic (compute/compute_alignment.cpp) and the
// screens: a reading is + when the plunger goes in, so the STAT dial's Top - Bottom is
// minus twice the moveable shaft's height at the stationary hub and the MOVE dial's plus
// twice it at the moveable hub; the moves are minus that line at the feet (vertical, + =
// up) and the Left - Right line itself (horizontal, + = Right, up the top view).

const Paragraph kGap{0, 0, ""};

std::vector<std::string> ActualReadingsHelp(const UnitsTable& units) {
  const std::string unit = units.amountUnit;
  return Flowed({
      {0, 0, "The two dials, one on each side of the coupling:"},
      {2, 8, "STAT~~clamped to the moveable shaft, its plunger on the stationary hub."},
      {2, 8, "MOVE~~clamped to the stationary shaft, its plunger on the moveable hub."},
      {2, 8, "D1~~~~the distance between the two plungers."},
      kGap,
      {0, 0, "Zero each dial at Top, turn both shafts together and read each dial at Right, Bottom and Left in [" +
                 unit +
                 "]: + when the plunger goes in, - when it comes out.  Type each reading as its dial shows it: the "
                 "bracket sag of the growth and sag screen is taken off each dial's Top~-~Bottom here."},
      {0, 0, "Left and Right as seen standing behind the moveable machine, looking along the shafts at the stationary "
             "one: the Left and Right of the horizontal results and of the soft foot check."},
      kGap,
      {0, 0, "On each dial Top + Bottom must equal Left + Right within " + Figure(units.dialSumLimit) + " " + unit +
                 ", or the pass stops with an Input Error: read the dials again."},
      kGap,
      {0, 0, "[LEFT-ARROW] and [RIGHT-ARROW] jump to the same box of the other dial."},
  });
}

// Rim and face (compute_alignment.cpp): half the RIM dial's Top - Bottom, less the sag, is
// the moveable shaft's height at the rim dial, and the FACE dial's Top - Bottom over the
// face diameter its slope, rising towards the moveable feet.
std::vector<std::string> RimFaceReadingsHelp(const UnitsTable& units) {
  const std::string unit = units.amountUnit;
  return Flowed({
      {0, 0, "One bracket clamped to the stationary shaft carries both dials:"},
      {2, 8, "RIM~~~its plunger on the moveable hub's rim: it reads the moveable shaft's height and side offset "
             "at its plane."},
      {2, 8, "FACE~~its plunger on the moveable hub's face, pointing along the shafts at the moveable machine, its "
             "tip tracing a circle of the Face Diameter: it reads the angle between the shafts."},
      {0, 0, "Zero both dials at Top, turn both shafts together, read Right, Bottom and Left in [" + unit +
                 "]: + when the plunger goes in.  RIM Top~-~Bottom +: the moveable shaft sits high (by half); "
                 "FACE Top~-~Bottom +: it rises to its feet.  Right~-~Left +: to the Right (from behind "
                 "the moveable machine)."},
      {0, 0, "The bracket sag (growth and sag screen) comes off the RIM dial's Top~-~Bottom only.  D2 runs from "
             "the RIM dial's plane, where the offset is judged, to the front foot; D3 on to the rear foot."},
      {0, 0, "2nd FACE (optional): a face dial 180 degrees from FACE, zeroed with it at Top; each box: its "
             "reading with FACE at that position.  Used: (FACE~-~2nd~FACE) / 2, which cancels end float.  "
             "All empty: none."},
      {0, 0, "On each dial Top + Bottom must equal Left + Right within " + Figure(units.dialSumLimit) + " " + unit +
                 ", or the pass stops with an Input Error."},
  });
}

std::vector<std::string> RimFaceDesiredReadingsHelp(const UnitsTable& units) {
  const std::string unit = units.amountUnit;
  return Flowed({
      {0, 0, "The readings the RIM and FACE dials should show when the machines stand as they must when cold, so "
             "that growth brings the shafts in line when hot.  The moves put the moveable machine where the dials "
             "would read them."},
      kGap,
      {0, 0, "Take them as the rim and face readings: zeroed at Top, + when the plunger goes in, Left and Right seen "
             "from behind the moveable machine.  Leave the bracket sag out: it is taken off the actual RIM readings "
             "only."},
      kGap,
      {0, 0, "For a moveable shaft that must sit h higher than the stationary one at the RIM dial, RIM Top~-~Bottom "
             "is +2h; for one h to the Right, RIM Right~-~Left is +2h.  For one that must rise by a per unit of "
             "length towards its feet, FACE Top~-~Bottom is a times the Face Diameter; turned to the Right, FACE "
             "Right~-~Left is the same."},
      kGap,
      {0, 0, "On each dial Top + Bottom must equal Left + Right within " + Figure(units.dialSumLimit) + " " + unit +
                 ", and each reading lie between -" + Figure(units.desiredReadingLimit) + " and " +
                 Figure(units.desiredReadingLimit) + " " + unit + "."},
  });
}

std::vector<std::string> DesiredReadingsHelp(const UnitsTable& units) {
  const std::string unit = units.amountUnit;
  return Flowed({
      {0, 0, "The readings the dials should show when the machines stand as they must when cold, so that growth "
             "brings the shafts in line when hot.  The moves put the moveable machine where the dials would read "
             "them."},
      kGap,
      {0, 0, "Take them as the actual readings: the same STAT dial (plunger on the stationary hub) and MOVE dial "
             "(plunger on the moveable hub), zeroed at Top, + when the plunger goes in, Left and Right seen from "
             "behind the moveable machine, looking at the stationary one.  Leave the bracket sag out: the sag of "
             "the growth and sag screen is taken off the actual readings only, under this criterion too."},
      kGap,
      {0, 0, "For a moveable shaft that must sit h higher than the stationary one at a dial, that dial's Top~-~Bottom "
             "is: STAT -2h, MOVE +2h.  For one h to the Right, Left~-~Right is: STAT +2h, MOVE -2h."},
      kGap,
      {0, 0, "On each dial Top + Bottom must equal Left + Right within " + Figure(units.dialSumLimit) + " " + unit +
                 ", and each reading lie between -" + Figure(units.desiredReadingLimit) + " and " +
                 Figure(units.desiredReadingLimit) + " " + unit + "."},
  });
}

std::vector<std::string> GrowthAndSagHelp(const UnitsTable& units) {
  const std::string unit = units.amountUnit;
  return Flowed({
      {0, 0, "Bracket Sag: a dial's bracket bends under its weight.  Clamp the bracket and its dial to a stiff bar as "
             "they sit on the shafts, zero the dial at Top and turn the bar to Bottom: the dial reads minus the "
             "total indicator sag (twice the true sag), its plunger having come out."},
      {0, 0, "Type the size of that reading, without its minus sign, in [" + unit +
                 "].  It is taken off each dial's Top~-~Bottom, under every criterion.  A sag below 0 is kept, with "
                 "a notice under the fields."},
      kGap,
      {0, 0, "Front and Rear Foot Vert Offset (Growth and Sag Known only): how much higher than the stationary "
             "machine's shaft line that foot of the moveable machine must sit when cold, in [" +
                 unit + "]: the stationary machine's thermal rise minus the moveable machine's at that foot."},
      {0, 0, "A positive offset raises the foot's target, as the (+) of the picture shows; type a - before it for a "
             "foot that must sit lower (a moveable machine that grows more).  Each offset is added to its foot's "
             "vertical move."},
  });
}

// What the result screens show below the moves, with the sense of + in the plane.
std::vector<Paragraph> MisalignmentParagraphs(const UnitsTable& units, const std::string& positive) {
  return {
      kGap,
      {0, 0, "Shaft End Misalignment: the offset to correct at the coupling centre, midway between the dials.  "
             "Shaft Misalignment Slope: the angularity to correct, (rear move - front move) / D3.  Both carry the "
             "sign of the correction, as the moves do (" +
                 positive + ")."},
      {0, 0, "ACCEPTABLE when the offset is within the offset tolerance (F3, " + std::string(units.amountUnit) +
                 ") and the angularity within the angular tolerance (F3, " + units.angularUnit + ")."},
      kGap,
  };
}

std::vector<std::string> VerticalResultsHelp(const UnitsTable& units) {
  std::vector<Paragraph> paragraphs{
      {0, 0, "Under each foot of the moveable machine, its vertical move in [" + std::string(units.amountUnit) + "]:"},
      {2, 4, "ADD SHIMS (arrows up, the amount +): raise that foot by the amount, adding that much shim under it."},
      {2, 4, "REMOVE SHIMS (arrows down, the amount -): lower it, taking that much shim out.  A move of 0 shows "
             "REMOVE."},
      {0, 0, "Under Growth and Sag Known the moves include the foot offsets, so that each foot goes to its cold "
             "target; otherwise they bring the dials to the desired readings."},
  };
  for (Paragraph& paragraph : MisalignmentParagraphs(units, "+ = the moveable shaft must come up"))
    paragraphs.push_back(paragraph);
  paragraphs.push_back({0, 0, "[F7] prints the report, [F6] opens the tools (Foot Lock, Planned Move); any other key "
                              "shows the horizontal results."});
  return Flowed(paragraphs);
}

std::vector<std::string> HorizontalResultsHelp(const UnitsTable& units) {
  std::vector<Paragraph> paragraphs{
      {0, 0, "Seen from above, up the screen is Right: the right-hand side of one who stands behind the moveable "
             "machine and looks at the stationary one, as for the readings and the soft foot check.  Under each "
             "foot of the moveable machine, its horizontal move in [" +
                 std::string(units.amountUnit) + "]:"},
      {2, 4, "Arrows up (the amount +): push that foot to the Right by the amount."},
      {2, 4, "Arrows down (the amount -): push it to the Left.  A move of 0 shows arrows down."},
  };
  for (Paragraph& paragraph : MisalignmentParagraphs(units, "+ = to the Right")) paragraphs.push_back(paragraph);
  paragraphs.push_back({0, 0, "[F7] prints the report, [F6] opens the tools (Foot Lock, Planned Move); any other key "
                              "ends the pass; the next starts with every value kept."});
  return Flowed(paragraphs);
}

}  // namespace

std::vector<std::string> ScreenHelpLines(HelpContext context, const UnitsTable& units) {
  switch (context) {
    case HelpContext::kDesiredReadings: return DesiredReadingsHelp(units);
    case HelpContext::kGrowthAndSag: return GrowthAndSagHelp(units);
    case HelpContext::kActualReadings: return ActualReadingsHelp(units);
    case HelpContext::kRimFaceReadings: return RimFaceReadingsHelp(units);
    case HelpContext::kRimFaceDesiredReadings: return RimFaceDesiredReadingsHelp(units);
    case HelpContext::kVerticalResults: return VerticalResultsHelp(units);
    case HelpContext::kHorizontalResults: return HorizontalResultsHelp(units);
    default: return {};
  }
}

}  // namespace korva
