#pragma once
// Test fixture of the input tests: a scripted console and every program-wide value of
// the screen and input layers at its start-up state.
#include <gtest/gtest.h>

#include <string>

#include "input/function_keys.h"
#include "input/key_codes.h"
#include "input/key_wait.h"
#include "platform/platform.h"
#include "platform/scripted_console.h"
#include "screen/screen.h"

namespace korva::test {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ThePlatform().console = &console;
    ResetScreenState();
    ResetFunctionKeys();
    ResetKeyWaitState();
    InitKeyCodes();
  }
  void TearDown() override {
    ResetFunctionKeys();
    ResetKeyWaitState();
    ThePlatform().console = nullptr;
  }

  // The characters of row cells [col, col + count).
  static std::string RowText(int row, int col, int count) {
    std::string s;
    for (int c = col; c < col + count; ++c) s += static_cast<char>(CellAt(row, c).ch);
    return s;
  }

  ScriptedConsole console;
};

}  // namespace korva::test
