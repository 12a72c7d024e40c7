#include "input/key_wait.h"

#include "input/field_editor.h"

#include <string>
#include <vector>

#include "input/input_fixture.h"
#include "job/fault.h"

namespace korva::test {
namespace {

std::vector<std::string> handlerLog;

// A handler that takes one key of its own, having moved the cursor and changed the
// print colours the way a window would.
void LoggingHandler(const std::string& name) {
  handlerLog.push_back(name);
  SetPrintColours(0, 3, 4);
  LocateCursor(7, 7);
  ShowCursor(false);
  const Key key = NextKey(WaitKind::Boundary);
  handlerLog.push_back(name + " got " + std::string(1, static_cast<char>(key.IsChar() ? key.Char() : '?')));
}
Changed F1Handler(Program&) {
  LoggingHandler("F1");
  return Changed::nothing;
}
Changed F3Handler(Program&) {
  LoggingHandler("F3");
  return Changed::tolerances;
}
Changed F4Handler(Program&) {
  handlerLog.push_back("F4");
  return Changed::job;
}
Changed ThrowingHandler(Program&) {
  handlerLog.push_back("F10");
  throw ProgramExit{0};
}

class KeyWaitTest : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    handlerLog.clear();
    InstallFunctionKeys(kKeys, program);
  }
  // Armed as the program arms its keys: F1-F3 are the calculator's own.
  static constexpr FunctionKeyDefinition kKeys[] = {
      {1, "", F1Handler, KeyArming::kAlwaysButCalculator}, {2, "", nullptr, KeyArming::kAlwaysButCalculator},
      {3, "", F3Handler, KeyArming::kAlwaysButCalculator}, {4, "", F4Handler, KeyArming::kAlways},
      {5, "", nullptr, KeyArming::kAlways},                {10, "", ThrowingHandler, KeyArming::kAlways},
  };
  TerminalInput Next(WaitKind kind = WaitKind::Boundary) { return NextInputEvent(kind); }
};

TEST_F(KeyWaitTest, UntrappedKeysReachTheReaderAsExtendedKeys) {
  ResetProgram(program);  // before the keys are armed F1 is an ordinary key too
  SetFunctionKeyTrapping(3, true);
  SetFunctionKeyHandler(3, F3Handler);
  for (std::uint8_t scan : {kScanF1, kScanF6, kScanF7, kScanF8, kScanF9, kScanHome}) console.PressExtended(scan);
  for (std::uint8_t scan : {kScanF1, kScanF6, kScanF7, kScanF8, kScanF9, kScanHome}) {
    const TerminalInput e = Next();
    EXPECT_EQ(e.key, Key::Scan(scan));
  }
  EXPECT_TRUE(handlerLog.empty());
}

TEST_F(KeyWaitTest, FlushesTheScreenBeforeBlocking) {
  console.Type("a");
  PrintAt(3, 4, "Z");
  Next();
  EXPECT_EQ(console.shows, 1);
  EXPECT_EQ(console.lastShown.cells[2 * 80 + 3].ch, 'Z');
  EXPECT_EQ(console.lastShown.cursorCol, 5);
}

TEST_F(KeyWaitTest, TrappedKeyAtABoundaryRunsItsHandlerAndTheReaderStateComesBack) {
  SetPrintColours(1, 7, 1);
  LocateCursor(12, 30);
  console.PressExtended(kScanF1);
  console.Type("xy");
  const TerminalInput e = Next();
  EXPECT_EQ(e.key, Key::Char('y'));  // the handler took "x"; the press of F1 never reached the reader
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F1", "F1 got x"}));
  EXPECT_EQ(PrintForeground(), 1);
  EXPECT_EQ(PrintBackground(), 7);
  EXPECT_EQ(BorderColour(), 1);
  EXPECT_EQ(Screen().cursorRow, 12);
  EXPECT_EQ(Screen().cursorCol, 30);
  EXPECT_TRUE(Screen().cursorVisible);
  EXPECT_FALSE(FunctionKeyHandlerRunning(1));
}

TEST_F(KeyWaitTest, HandlersNestAndAHandlersOwnKeyIsDropped) {
  // F3, then inside its window F3 again (dropped), F1 (nested, takes "a"), then "b"
  // for F3, and "c" for the reader.
  console.PressExtended(kScanF3);
  console.PressExtended(kScanF3);
  console.PressExtended(kScanF1);
  console.Type("abc");
  EXPECT_EQ(Next().key, Key::Char('c'));
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F3", "F1", "F1 got a", "F3 got b"}));
  EXPECT_EQ(console.Pending(), 0u);
}

TEST_F(KeyWaitTest, WithoutABoundaryTheHandlerRunsAtTheNextBoundaryWait) {
  console.PressExtended(kScanF4);
  console.PressExtended(kScanF4);  // noted once
  console.Type("m");
  EXPECT_EQ(Next(WaitKind::NoBoundary).key, Key::Char('m'));
  EXPECT_TRUE(handlerLog.empty());
  console.Type("n");
  EXPECT_EQ(Next().key, Key::Char('n'));
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F4"}));
}

TEST_F(KeyWaitTest, RunPendingHandlersRunsThemInTheOrderPressed) {
  console.PressExtended(kScanF4);
  console.PressExtended(kScanF1);
  console.Type("mz");
  EXPECT_EQ(Next(WaitKind::NoBoundary).key, Key::Char('m'));
  RunPendingHandlers();
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F4", "F1", "F1 got z"}));
  RunPendingHandlers();
  EXPECT_EQ(handlerLog.size(), 3u);
}

TEST_F(KeyWaitTest, TheCalculatorsOwnKeysStartNoHandlerThenOrLater) {
  for (std::uint8_t scan : {kScanF1, kScanF2, kScanF3}) console.PressExtended(scan);
  console.PressExtended(kScanF4);
  console.Type("=");
  for (std::uint8_t scan : {kScanF1, kScanF2, kScanF3}) {
    const TerminalInput e = Next(WaitKind::Calculator);
    EXPECT_EQ(e.key, Key::Scan(scan));
  }
  EXPECT_EQ(Next(WaitKind::Calculator).key, Key::Char('='));
  EXPECT_TRUE(handlerLog.empty());
  RunPendingHandlers();
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F4"}));
}

TEST_F(KeyWaitTest, ATransferOutOfAHandlerPropagatesAndClearsItsRunningFlag) {
  console.PressExtended(kScanF10);
  EXPECT_THROW(Next(), ProgramExit);
  EXPECT_FALSE(FunctionKeyHandlerRunning(10));
  console.PressExtended(kScanF10);
  EXPECT_THROW(Next(), ProgramExit);
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F10", "F10"}));
}

TEST_F(KeyWaitTest, APendingHandlerThatTransfersIsNotRunAgain) {
  console.PressExtended(kScanF10);
  console.Type("m");
  Next(WaitKind::NoBoundary);
  EXPECT_THROW(RunPendingHandlers(), ProgramExit);
  RunPendingHandlers();
  EXPECT_EQ(handlerLog.size(), 1u);
}

// A screen that shows what a handler may change learns of each change when the handler
// returns, before the key that ends its wait; a handler that changed nothing does not end
// it. Pending handlers count as one run, the greater change winning.
TEST_F(KeyWaitTest, WaitKeyOrChangeEndsAtEachChangeThenAtTheKey) {
  console.PressExtended(kScanF1);  // changes nothing: takes "x" and the wait goes on
  console.Type("x");
  console.PressExtended(kScanF3);  // the tolerances
  console.Type("y");
  console.PressExtended(kScanF4);  // the job
  console.Push(TerminalInput::Mouse(1, 10, 40));  // skipped
  console.Type("z");
  EXPECT_EQ(WaitKeyOrChange(), Changed::tolerances);
  EXPECT_EQ(WaitKeyOrChange(), Changed::job);
  EXPECT_EQ(WaitKeyOrChange(), Changed::nothing);
  EXPECT_EQ(console.Pending(), 0u);
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F1", "F1 got x", "F3", "F3 got y", "F4"}));

  console.PressExtended(kScanF4);
  console.PressExtended(kScanF3);
  console.Type("abc");  // "a" for the menu-like read, "b" for F3, "c" ends the wait
  EXPECT_EQ(Next(WaitKind::NoBoundary).key, Key::Char('a'));
  EXPECT_EQ(WaitKeyOrChange(), Changed::tolerances);  // F4's job and F3's tolerances at once
  EXPECT_EQ(WaitKeyOrChange(), Changed::nothing);
}

TEST_F(KeyWaitTest, WaitKeyTakesOneKeyAndSkipsMouseReports) {
  console.Push(TerminalInput::Mouse(1, 10, 40));
  console.PressExtended(kScanHome);  // consumed whole
  console.Type("q");
  WaitKey();
  EXPECT_EQ(console.Pending(), 1u);
  EXPECT_EQ(NextKey(WaitKind::Boundary).Char(), 'q');
}

TEST_F(KeyWaitTest, ReadKeyOrMouseWithoutAMouseIsAKeyRead) {
  console.Push(TerminalInput::Mouse(1, 10, 40));  // never consulted as a gesture
  console.Type("A");
  console.PressExtended(kScanF6);
  EXPECT_EQ(ReadKeyOrMouse(), Key::Char('A'));
  EXPECT_EQ(ReadKeyOrMouse(), KeyF6);
}

TEST_F(KeyWaitTest, ReadKeyOrMouseGestures) {
  struct Case {
    int buttons, row, col;
    std::vector<Key> keys;  // the reads the gesture gives, in order
    int pausedMs;
  };
  // Reference cell (10, 40).
  const Case cases[] = {
      {1, 10, 40, {KeyEnter}, 300},          // left click: Enter
      {2, 10, 40, {KeyEsc}, 300},            // right click: Esc
      {0, 12, 40, {KeyDown}, 0},             // more than a row down
      {0, 8, 40, {KeyUp}, 0},
      {0, 10, 42, {KeyRight}, 0},
      {0, 10, 38, {KeyLeft}, 0},
      {0, 12, 42, {KeyDown}, 0},             // down wins over right
      {0, 8, 37, {KeyUp}, 0},                // up wins over left
      {1, 12, 40, {KeyDown, KeyEnter}, 300},  // a click and a movement at once: the move first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.buttons << " at " << c.row << "," << c.col);
    ScriptedConsole fresh;
    fresh.mousePresent = true;
    fresh.pointer = {10, 40};
    const ScreenTerminal shown(fresh);
    fresh.Push(TerminalInput::Mouse(c.buttons, c.row, c.col));
    for (const Key key : c.keys) EXPECT_EQ(ReadKeyOrMouse(WaitKind::NoBoundary), key);
    EXPECT_EQ(fresh.pausedMs, c.pausedMs);
    EXPECT_EQ(fresh.Pending(), 0u);
  }
}

TEST_F(KeyWaitTest, ReadKeyOrMouseWaitsThroughReportsThatAreNoGesture) {
  console.mousePresent = true;
  console.pointer = {10, 40};
  console.Push(TerminalInput::Mouse(3, 10, 40));  // both buttons: nothing
  console.Push(TerminalInput::Mouse(0, 11, 41));  // one cell off: nothing
  console.Push(TerminalInput::Mouse(0, 13, 40));  // measured from (10, 40), not (11, 41)
  EXPECT_EQ(ReadKeyOrMouse(), KeyDown);
}

TEST_F(KeyWaitTest, AfterAClickOneWaitingMouseReportIsDroppedAndAKeyIsKept) {
  console.mousePresent = true;
  console.pointer = {10, 40};
  console.Push(TerminalInput::Mouse(1, 10, 40));
  console.Push(TerminalInput::Mouse(0, 10, 40));  // the release
  console.Push(TerminalInput::Mouse(2, 10, 40));
  console.Type("k");
  EXPECT_EQ(ReadKeyOrMouse(), KeyEnter);
  EXPECT_EQ(console.Pending(), 2u);
  EXPECT_EQ(ReadKeyOrMouse(), KeyEsc);  // "k" was read in the release's place and kept
  EXPECT_EQ(ReadKeyOrMouse(), Key::Char('k'));
  // A click with nothing waiting does not block for a release.
  console.Push(TerminalInput::Mouse(1, 10, 40));
  EXPECT_EQ(ReadKeyOrMouse(), KeyEnter);
}

TEST_F(KeyWaitTest, ReadKeyOrMouseTrapsFunctionKeys) {
  console.mousePresent = true;
  console.pointer = {10, 40};
  console.PressExtended(kScanF4);
  console.Push(TerminalInput::Mouse(1, 10, 40));
  EXPECT_EQ(ReadKeyOrMouse(WaitKind::NoBoundary), KeyEnter);
  EXPECT_TRUE(handlerLog.empty());
  RunPendingHandlers();
  EXPECT_EQ(handlerLog, (std::vector<std::string>{"F4"}));
}

Changed WindowF3(Program&) {
  OpenWindow(6, 10, 10, 40, MakeAttr(7, 1), MakeAttr(15, 1), 2, 0, 0, 0);
  WindowCaption(2, MakeAttr(15, 1), " TOL ");
  WindowLocate(3, 3);
  WaitKey();
  CloseWindow();
  return Changed::nothing;
}
Changed WindowF1(Program&) {
  OpenWindow(5, 1, 20, 80, MakeAttr(0, 3), MakeAttr(0, 3), 2, 0, 0, 0);
  WindowCenterText(2, "No furthur help is available.");
  WaitKey();
  CloseWindow();
  return Changed::nothing;
}

TEST_F(KeyWaitTest, HandlerWindowsOverAFieldLeaveItAsItWas) {
  StartScreen();
  RecordingConsole recording;
  const ScreenTerminal shown(recording);
  SetFunctionKeyHandler(1, WindowF1);
  SetFunctionKeyHandler(3, WindowF3);
  recording.Type("a");
  recording.PressExtended(kScanF3);
  recording.PressExtended(kScanF1);  // inside the F3 window
  recording.Type("xyb\r");           // x closes F1, y closes F3, b goes into the field
  std::string text;
  EXPECT_EQ(EditTextField(program, KeyEnter | KeyEsc, 25, 20, 8, "#", text, 0), KeyEnter);
  EXPECT_EQ(text, "ab");
  ASSERT_EQ(recording.images.size(), 7u);
  const auto same = [](const ScreenImage& a, const ScreenImage& b) {
    return a.cells == b.cells && a.cursorRow == b.cursorRow && a.cursorCol == b.cursorCol &&
           a.cursorVisible == b.cursorVisible;
  };
  // Waiting for F3 and, after both handlers, for "b": the same field, cursor and all.
  EXPECT_TRUE(same(recording.images[1], recording.images[5]));
  // The F3 window before F1 opened over it and after F1 closed.
  EXPECT_TRUE(same(recording.images[2], recording.images[4]));
  EXPECT_FALSE(same(recording.images[1], recording.images[2]));
  EXPECT_EQ(WindowLevel(), 0);
}

}  // namespace
}  // namespace korva::test
