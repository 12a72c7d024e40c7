#pragma once
// Closes the windows a screen opened when it is left by an exception (a restart, a fault,
// the program's end), so that no window of an abandoned screen stays on the stack.
#include <exception>

#include "screen/window.h"

namespace korva {

class FormWindowsGuard {
 public:
  FormWindowsGuard() : level_(WindowLevel()), exceptions_(std::uncaught_exceptions()) {}
  ~FormWindowsGuard() {
    if (std::uncaught_exceptions() > exceptions_) {
      while (WindowLevel() > level_) CloseWindow();
    }
  }
  FormWindowsGuard(const FormWindowsGuard&) = delete;
  FormWindowsGuard& operator=(const FormWindowsGuard&) = delete;

 private:
  int level_;
  int exceptions_;
};

}  // namespace korva
