#include "forms/project_info_screen.h"

#include <gtest/gtest.h>

#include "forms_fixture.h"

namespace korva::test {
namespace {

class ProjectInfoScreenTest : public FormsTest {};

const std::uint8_t kForm = MakeAttr(7, 1);
const std::uint8_t kEdit = MakeAttr(1, 7);

TEST_F(ProjectInfoScreenTest, FirstCallShowsEmptyFieldsTodaysDateAndCriterionZero) {
  std::string picture;
  Run(ProjectInfoScreen, {[&] {
        picture = Picture(5, 1, 20, 80);
        EXPECT_EQ(program.state.help, HelpContext::kProjectInformation);
        EXPECT_EQ(SoftKeyLine(), kUnlabelledSoftKeyLine);
        EXPECT_EQ(AttrAt(5, 16), MakeAttr(15, 1));  // title
        EXPECT_EQ(AttrAt(14, 14), MakeAttr(31, 1));  // blinking way out
        EXPECT_EQ(AttrAt(5, 60), MakeAttr(15, 1));  // help window title
        // The company field is edited first: 25 cells in the editing colours.
        EXPECT_EQ(AttrAt(6, 23), kForm);
        for (int col = 24; col <= 48; ++col) EXPECT_EQ(AttrAt(6, col), kEdit) << col;
        EXPECT_EQ(AttrAt(6, 49), kForm);
        EXPECT_EQ(Screen().cursorRow, 6);
        EXPECT_EQ(Screen().cursorCol, 24);
      }});
  EXPECT_EQ(picture, R"(╔══════════════ Project Information ═════════════╗╔════════ Help Window ═══════╗
║  Company                                       ║║ This information is not    ║
║  Engineer                                      ║║ required.  Press [ESC] to  ║
║  Project Title                                 ║║ continue to next screen.   ║
║  Stationary Equip                              ║║                            ║
║  Moveable Equip                                ║║                            ║
║  Date                03-15-1990                ║║                            ║
║                                                ║║                            ║
║  Alignment Criteria     0                      ║║                            ║
╚════════════ Press [ESC] to Continue ═══════════╝╚════════════════════════════╝
┌──────────────────────────────────────────────────────────────────────────────┐
│                                                                              │
│             ┌───────────────────┐            ┌─────────────────┐             │
│             │                   │   █    █   │                 │             │
│             │   Stationary      ├───█    █───┤   Moveable      │             │
│             │   Equipment       ├───█    █───┤   Equipment     │             │
│             │                   │   █    █   │                 │             │
│             └─┬─┬───────────┬─┬─┘            └─┬─┬─────────┬─┬─┘             │
│               └─┘           └─┘                └─┘         └─┘               │
└──────────────────────────────────────────────────────────────────────────────┘)");
  EXPECT_EQ(program.state.job.date, "03-15-1990");
  EXPECT_EQ(program.state.job.alignmentCriteria, 0);
}

TEST_F(ProjectInfoScreenTest, SecondPassShowsTheTextsAndCriterionOfTheFirst) {
  AlignmentJob& job = program.state.job;
  job.company = "Acme Pulp & Paper Company";  // the full 25 characters
  job.moveableEquipment = "Motor M-2";
  job.alignmentCriteria = 2;
  std::string picture;
  Run(ProjectInfoScreen, {[&] { picture = Picture(6, 2, 8, 48); }});
  EXPECT_EQ(picture, R"(  Company             Acme Pulp & Paper Company
  Engineer
  Project Title
  Stationary Equip
  Moveable Equip      Motor M-2
  Date                03-15-1990

  Alignment Criteria     2)");
}

TEST_F(ProjectInfoScreenTest, DateIsTodaysOnEveryCallAndAgainWhenLeftEmpty) {
  struct Case {
    const char* name;
    const char* previousDate;
    int backspaces;  // in the date field, before typing
    const char* typed;
    const char* date;
    int beeps;
  };
  const Case cases[] = {
      {"typed in the last pass, not edited", "12-25-89", 0, "", "03-15-1990", 0},
      {"erased", "", 10, "", "03-15-1990", 0},
      {"retyped", "", 10, "1/2/90", "1/2/90", 0},
      {"ten characters at most", "", 1, "12", "03-15-1991", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    program.state.job.date = c.previousDate;
    console.beeps = 0;
    std::string shownDate;
    Run(ProjectInfoScreen, {[&] {
          shownDate = Span(11, 24, 10);
          Down(5);
          Backspace(c.backspaces);
          Type(c.typed);
        }});
    EXPECT_EQ(shownDate, "03-15-1990");
    EXPECT_EQ(program.state.job.date, c.date);
    EXPECT_EQ(console.beeps, c.beeps);
  }
}

// A millimetre job's date of the day is YYYY-MM-DD, and its help names that form beside
// the system's; what the user types stays as typed.
TEST_F(ProjectInfoScreenTest, AMillimetreJobsDateIsYearMonthDay) {
  program.state.job.units = JobUnits::mm;
  std::string shownDate;
  std::string help;
  Run(ProjectInfoScreen, {[&] {
                            shownDate = Span(11, 24, 10);
                            Down(5);
                          },
                          [&] { help = Picture(6, 52, 8, 28); }});
  EXPECT_EQ(shownDate, "1990-03-15");
  EXPECT_EQ(program.state.job.date, "1990-03-15");
  EXPECT_EQ(help, R"( Enter date in one of the
 following formats:
 YYYY-MM-DD
 MM-DD-YY
 MM/DD/YY
 MM-DD-YYYY
 MM/DD/YYYY
 Default = Computer Date)");
  program.state.job.date = "";
  Run(ProjectInfoScreen, {[&] {
    Down(5);
    Backspace(10);
    Type("03/15/1990");
  }});
  EXPECT_EQ(program.state.job.date, "03/15/1990");
}

TEST_F(ProjectInfoScreenTest, TextFieldsInOrderTakeTwentyFiveCharacters) {
  Type(std::string(26, 'x'));  // the 26th beeps and is refused
  Down();
  Type("Eng");
  Enter();
  Type("Title");
  Down();
  Type("Pump P-1");
  Up();  // back to the project title
  Backspace(5);
  Type("T2");
  Down(2);
  Type("Motor");
  Run(ProjectInfoScreen);
  const AlignmentJob& job = program.state.job;
  EXPECT_EQ(job.company, std::string(25, 'x'));
  EXPECT_EQ(job.engineer, "Eng");
  EXPECT_EQ(job.projectTitle, "T2");
  EXPECT_EQ(job.stationaryEquipment, "Pump P-1");
  EXPECT_EQ(job.moveableEquipment, "Motor");
  EXPECT_EQ(console.beeps, 1);
}

TEST_F(ProjectInfoScreenTest, HelpWindowFollowsTheField) {
  // First window row of the three note lines, for fields 1 to 5.
  const int firstRow[] = {1, 1, 3, 4, 5};
  std::vector<std::function<void()>> stages;
  for (int field = 1; field <= 5; ++field) {
    // The field number is captured by value because the functions run only after this loop has
    // ended; a reference to it would dangle.
    stages.push_back([&, field] {
      const int first = firstRow[field - 1];
      for (int row = 1; row <= 8; ++row) {
        // For field 3 the note fills window rows 3 to 5, which are screen rows 8 to 10. The other
        // five rows must be blank, which shows that the note of the field before was erased.
        const bool note = row >= first && row < first + 3;
        EXPECT_EQ(Span(5 + row, 53, 27).find_first_not_of(' ') == std::string::npos, !note)
            << "field " << field << " row " << row;
      }
      EXPECT_EQ(Picture(5 + first, 53, 3, 27), "This information is not\nrequired.  Press [ESC] to\ncontinue to next screen.")
          << "field " << field;
      // Takes the screen to the field the next function expects; the fifth Down reaches the date.
      Down();
    });
  }
  stages.push_back([&] {
    EXPECT_EQ(Picture(6, 52, 8, 28), R"(
 Enter date in one of the
 following formats:
 MM-DD-YY
 MM/DD/YY
 MM-DD-YYYY
 MM/DD/YYYY
 Default = Computer Date)");
  });
  Run(ProjectInfoScreen, stages);
}

TEST_F(ProjectInfoScreenTest, DownFromTheDateOpensTheCriterionListWithTheBarOnItemOne) {
  program.state.job.alignmentCriteria = 2;  // the bar starts on item 1 all the same
  Down(5);
  std::string underList;
  Run(ProjectInfoScreen,
      {[&] {
         underList = Picture(13, 21, 5, 32);
         Down();
       },
       [&] {
         EXPECT_EQ(Picture(13, 23, 4, 30), R"(╔═════Alignment Criteria═════╗
║   Desired Readings Known   ║
║   Grownth & Sag Known      ║
╚════════════════════════════╝)");
         EXPECT_EQ(Attrs(13, 21, 5, 32, {{kForm, '.'}, {kEdit, 'e'}, {MakeAttr(7, 4), 'F'}, {0, 'S'}}),
                   "..FFFFFF..................FFFFFF\n"
                   "SSFeeeeeeeeeeeeeeeeeeeeeeeeeeeeF\n"
                   "SSF............................F\n"
                   "SSFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\n"
                   "SSSSSSSSSSSSSSSSSSSSSSSSSSSSSS..");
         // Column 52 of the last rows is under the list window's frame.
         EXPECT_EQ(Picture(6, 53, 8, 27), R"(    Alignment Criteria
Choose 'Desired Readings
Known' if you want to
align to known readings.
Choose 'Growth and Sag
Known' if you know the
thermal growth of the
equipment and bracket sag.)");
         Down();
         Enter();
       },
       [&] {
         // Item 2 chosen, written after the label, and the loop goes on to field 1.
         EXPECT_EQ(program.state.job.alignmentCriteria, 2);
         EXPECT_EQ(Span(13, 26, 3), " 2 ");
         EXPECT_EQ(AttrAt(13, 27), kForm);
         EXPECT_EQ(Picture(13, 21, 5, 32), underList);  // the list window is gone
         EXPECT_EQ(Screen().cursorRow, 6);
         EXPECT_EQ(Screen().cursorCol, 24);
         Type("A");
       }});
  EXPECT_EQ(program.state.job.company, "A");
}

TEST_F(ProjectInfoScreenTest, UpFromTheCompanyGoesThroughTheListToTheDate) {
  Up();
  Run(ProjectInfoScreen, {[&] {
                            Enter();  // item 1
                          },
                          [&] {
                            EXPECT_EQ(program.state.job.alignmentCriteria, 1);
                            EXPECT_EQ(CharAt(13, 27), '1');
                            EXPECT_EQ(Screen().cursorRow, 11);
                            EXPECT_EQ(Screen().cursorCol, 34);  // after the ten characters of the date
                            EXPECT_EQ(Span(7, 53, 24), "Enter date in one of the");
                            Backspace(10);
                            Type("4/1/90");
                          }});
  EXPECT_EQ(program.state.job.date, "4/1/90");
}

TEST_F(ProjectInfoScreenTest, EscInTheCriterionListStoresZeroAndStays) {
  program.state.job.alignmentCriteria = 2;
  Down(6);
  Run(ProjectInfoScreen, {[&] { Esc(); },
                          [&] {
                            EXPECT_EQ(program.state.job.alignmentCriteria, 0);
                            EXPECT_EQ(CharAt(13, 27), '0');
                            Type("Still here");  // in the company field
                          }});
  EXPECT_EQ(program.state.job.company, "Still here");
  EXPECT_EQ(program.state.job.alignmentCriteria, 0);
}

}  // namespace
}  // namespace korva::test
