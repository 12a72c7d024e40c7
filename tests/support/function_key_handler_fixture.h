#pragma once
// Fixture of the function-key handler tests (handlers, tolerance window, error window,
// calculator): the shared screen fixture with the handlers armed as start-up arms them,
// and a script played in stages so that a test can look at the screen
// each time the program waits for a key the script has not yet given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/function_key_table.h"
#include "calc/calculator.h"
#include "job/cp437.h"
#include "job/job.h"
#include "support/screen_fixture.h"

namespace korva::test {

// The screen, cursor, print colours and keyboard lock state at one wait.
struct WaitShot {
  ScreenState state;
  std::uint8_t lockState = 0;
  int windowLevel = 0;

  // Cells of a row as UTF-8, code 0 as a blank (as ScreenSpanText shows the live grid).
  std::string Span(int row, int col, int length) const {
    std::string text;
    for (int c = col; c < col + length; ++c) {
      const ScreenCell& cell = Cell(row, c);
      text += cell.ch == 0 ? std::string(" ") : Utf8Encode(Cp437ToUnicode(cell.ch));
    }
    return text;
  }
  const ScreenCell& Cell(int row, int col) const {
    return state.image.cells[static_cast<std::size_t>((row - 1) * kScreenCols + (col - 1))];
  }
};

class HandlerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    StartScreen();
    console.onExhausted = [this] { NextStage(); };
  }
  // The program's function keys installed as start-up installs them.
  void ArmHandlers() { InstallFunctionKeys(kFunctionKeyTable, program); }

  // Events of one stage: text typed as ordinary keys, "{F1}".."{F10}", "{Up}", "{Down}",
  // "{Esc}", "{Enter}" as named keys.
  static std::vector<TerminalInput> Keys(const std::string& script) {
    std::vector<TerminalInput> events;
    for (std::size_t i = 0; i < script.size(); ++i) {
      if (script[i] != '{') {
        events.push_back(TerminalInput::Char(static_cast<std::uint8_t>(script[i])));
        continue;
      }
      const std::size_t close = script.find('}', i);
      const std::string name = script.substr(i + 1, close - i - 1);
      i = close;
      if (name == "Esc") {
        events.push_back(TerminalInput::Char(27));
      } else if (name == "Enter") {
        events.push_back(TerminalInput::Char(13));
      } else if (name == "Up") {
        events.push_back(TerminalInput::Extended(kScanUp));
      } else if (name == "Down") {
        events.push_back(TerminalInput::Extended(kScanDown));
      } else {
        events.push_back(TerminalInput::Extended(static_cast<std::uint8_t>(kScanF1 + std::stoi(name.substr(1)) - 1)));
      }
    }
    return events;
  }

  // Queues stages: the first now, each further one when the program next waits with the
  // script used up, after that wait's screen has been kept in shots.
  void Play(const std::vector<std::string>& stages) {
    for (const std::string& stage : stages) pendingStages.push_back(Keys(stage));
    NextStage(false);
  }
  void PlayEvents(const std::vector<TerminalInput>& events) {
    for (const TerminalInput& e : events) console.Push(e);
  }

  // Whether rows first to last of two images hold the same cells.
  static bool SameRows(const ScreenImage& a, const ScreenImage& b, int first, int last) {
    const auto from = static_cast<std::ptrdiff_t>((first - 1) * kScreenCols);
    const auto to = static_cast<std::ptrdiff_t>(last * kScreenCols);
    return std::equal(a.cells.begin() + from, a.cells.begin() + to, b.cells.begin() + from);
  }

  std::vector<WaitShot> shots;

 private:
  void NextStage(bool shoot = true) {
    if (shoot) shots.push_back(WaitShot{ScreenState::Capture(), console.lockState, WindowLevel()});
    if (pendingStages.empty()) return;
    for (const TerminalInput& e : pendingStages.front()) console.Push(e);
    pendingStages.erase(pendingStages.begin());
  }
  std::vector<std::vector<TerminalInput>> pendingStages;
};

}  // namespace korva::test
