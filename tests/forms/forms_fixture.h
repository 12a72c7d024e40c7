#pragma once
// Fixture of the data entry screen tests: the shared screen fixture (its Program's date is
// fixed) and a way to look at a screen while it waits for a key.
#include <functional>
#include <string>
#include <vector>

#include "job/job.h"
#include "support/screen_fixture.h"

namespace korva::test {

class FormsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
  }
  void TearDown() override {
    console.onExhausted = nullptr;
    ScreenTest::TearDown();
  }

  // Keys queued for the screen under test.
  void Up() { console.PressExtended(kScanUp); }
  void Down(int times = 1) {
    for (int i = 0; i < times; ++i) console.PressExtended(kScanDown);
  }
  void Left() { console.PressExtended(kScanLeft); }
  void Right() { console.PressExtended(kScanRight); }
  void Enter() { console.Press(13); }
  void Esc() { console.Press(27); }
  void Backspace(int times = 1) {
    for (int i = 0; i < times; ++i) console.Press(8);
  }
  void Type(const std::string& text) { console.Type(text); }

  // Runs screen over the keys queued so far. Each time the script runs dry, the next stage
  // runs: it looks at the screen as it waits and may queue more keys. When a stage queues
  // nothing, or none is left, Esc is pressed to leave the screen.
  void Run(void (*screen)(Program&), std::vector<std::function<void()>> stages = {}) {
    std::size_t next = 0;
    bool left = false;
    console.onExhausted = [&] {
      if (next < stages.size()) {
        stages[next++]();
        if (console.Pending() > 0) return;
      }
      if (!left) {
        left = true;
        Esc();
      }
    };
    screen(program);
    console.onExhausted = nullptr;
  }
};

}  // namespace korva::test
