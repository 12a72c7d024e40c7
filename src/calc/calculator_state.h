#pragma once
// The calculator's arithmetic and its display line, apart from the screen, so that a key
// sequence can be checked by what it would show. All values are 80-bit extended reals.
#include <cstddef>
#include <string>

namespace korva {

class CalculatorState {
 public:
  // Width of the display field, and the largest value it shows without "OVERFLOW".
  static constexpr std::size_t kFieldWidth = 15;
  static constexpr long double kDisplayLimit = 9999999999.9999L;

  CalculatorState();

  // A character key, compared in upper case: a digit, ".", "+", "-", "*", "/", "=" or
  // Enter (13), "S" (store), "R" (recall). Any other character does nothing.
  void PressKey(char key);
  void ClearAll();     // F1
  void ClearEntry();   // F2
  void ClearMemory();  // F3

  // The display line as it stands after the last key: the pending operator (or a blank)
  // followed by the 15-character field.
  const std::string& Display() const { return display_; }
  // Whether "M" stands before the display (something was stored since the last clear).
  bool MemoryMark() const { return memoryMark_; }

 private:
  void Digit(int digit);
  void Operator(char op);
  void Equals();
  void Operate();
  // Shows value with the given operator (a blank for none), or the error word.
  void Show(long double value, char op);
  void ShowEntry() { Show(entry_, pending_); }

  long double entry_ = 0;
  long double accumulator_ = 0;
  long double memory_ = 0;
  long double place_ = 1;
  char pending_ = ' ';  // "+", "-", "*", "/" or a blank for none
  bool decimalMode_ = false;
  bool resultShown_ = false;
  bool divisionError_ = false;
  bool overflow_ = false;
  bool memoryMark_ = false;
  std::string display_;
};

// The 15-character field for a value: the "##########.####" mask, padded or cut to 15.
std::string CalculatorField(long double value);

}  // namespace korva
