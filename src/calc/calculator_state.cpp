/*
 * Works out the calculator's arithmetic one key at a time and leaves the resulting line in
 * display_. PressKey sends digits to the entry and operators to Operate, which folds the entry
 * into the accumulator with the operator pending from before. Division by zero and overflow are
 * held as flags, which Show puts ahead of the number.
 */
#include "calc/calculator_state.h"

#include "job/format_number.h"
#include "platform/console.h"

namespace korva {

namespace {

std::string Fit(std::string text) {
  text.resize(CalculatorState::kFieldWidth, ' ');
  return text;
}

}  // namespace

std::string CalculatorField(long double value) { return Fit(FormatNumber("##########.####", value)); }

CalculatorState::CalculatorState() { ShowEntry(); }

void CalculatorState::PressKey(char key) {
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') {
    Digit(key - '0');
    return;
  }
  switch (key) {
    case '.':
      decimalMode_ = true;
      break;
    case '+':
    case '-':
    case '*':
    case '/':
      Operator(key);
      break;
    case '=':
    case static_cast<char>(kKeyEnter):
      Equals();
      break;
    case 'S':
      memory_ = entry_;
      memoryMark_ = true;
      ShowEntry();
      break;
    case 'R':
      // Not a result: further digits are appended to the recalled value.
      entry_ = memory_;
      ShowEntry();
      break;
    default:
      break;
  }
}

void CalculatorState::ClearAll() {
  entry_ = accumulator_ = memory_ = 0;
  pending_ = ' ';
  decimalMode_ = false;
  place_ = 1;
  divisionError_ = overflow_ = false;
  memoryMark_ = false;
  ShowEntry();
}

void CalculatorState::ClearEntry() {
  entry_ = 0;
  decimalMode_ = false;
  place_ = 1;
  ShowEntry();
}

void CalculatorState::ClearMemory() {
  memory_ = 0;
  memoryMark_ = false;
}

void CalculatorState::Digit(int digit) {
  if (resultShown_ || divisionError_ || overflow_) {
    resultShown_ = divisionError_ = overflow_ = false;
    entry_ = 0;
    decimalMode_ = false;
    place_ = 1;
  }
  if (decimalMode_) {
    // place_ is the weight of the next decimal: after 1 and the point, 2 adds 0.1 * 2 and 5 adds
    // 0.01 * 5, giving 1.25.
    place_ /= 10;
    entry_ += place_ * digit;
  } else {
    entry_ = entry_ * 10 + digit;
  }
  if (entry_ > kDisplayLimit) overflow_ = true;
  ShowEntry();
}

// Each operator first applies the one before it: the calculation chains left to right.
void CalculatorState::Operator(char op) {
  Operate();
  // The running result shows with a blank because pending_ is set only afterwards; the new
  // operator appears with the next entry. Keying 2 + 3 * 4 = makes 5 at the "*" and 20 at the "=".
  Show(accumulator_, ' ');
  pending_ = op;
}

void CalculatorState::Equals() {
  Operate();
  // The result becomes the entry, so an operator pressed next carries on from it, while
  // resultShown_ makes a digit start a new number.
  entry_ = accumulator_;
  resultShown_ = true;
  accumulator_ = 0;
  ShowEntry();
}

void CalculatorState::Operate() {
  switch (pending_) {
    case '+': accumulator_ += entry_; break;
    case '-': accumulator_ -= entry_; break;
    case '*': accumulator_ *= entry_; break;
    case '/':
      // A zero divisor leaves the dividend in the accumulator.
      divisionError_ = entry_ == 0;
      if (!divisionError_) accumulator_ /= entry_;
      break;
    // With no operator waiting, the entry starts the chain.
    default: accumulator_ = entry_; break;
  }
  // Only the upper limit is watched: large negative values show with "%" instead.
  if (accumulator_ > kDisplayLimit) overflow_ = true;
  entry_ = 0;
  decimalMode_ = false;
  place_ = 1;
  pending_ = ' ';
}

void CalculatorState::Show(long double value, char op) {
  std::string field;
  if (divisionError_) {
    field = Fit("DIV BY 0 !");
  } else if (overflow_) {
    field = Fit("OVERFLOW");
  } else {
    field = CalculatorField(value);
  }
  display_ = std::string(1, op) + field;
}

}  // namespace korva
