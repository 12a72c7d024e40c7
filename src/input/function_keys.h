#pragma once
// The function keys at run time: label, trapping switch and handler per key 1-10, and the
// soft-key line on row 25. Which key does what is one table in app/ (function_key_table.h),
// installed here at start-up; the screens arm keys by where they are (KeyArming), never
// by number.
#include <span>
#include <string>

#include "job/changed.h"
#include "job/program.h"

namespace korva {

// A handler returns what it changed, for the screen it interrupted (job/changed.h).
using FunctionKeyHandler = Changed (*)(Program&);

// Where a key of the table is armed.
enum class KeyArming {
  kAlways,               // from start-up on
  kAlwaysButCalculator,  // from start-up on; inside the calculator the key is its own
  kResultScreens,        // from the start of the vertical to the end of the horizontal results
};

struct FunctionKeyDefinition {
  int key;  // 1-10
  const char* label;
  FunctionKeyHandler handler;
  KeyArming armed;
};

// Takes every key's label, handler and arming from the table and arms, labelled, the keys
// armed from start-up on; the handlers are given program when they run. Until a program
// is installed no handler runs.
void InstallFunctionKeys(std::span<const FunctionKeyDefinition> table, Program& program);
// Arms (label and trapping) or disarms (no label, not trapped) every key armed at where.
void ArmFunctionKeys(KeyArming where, bool on);
// Whether a trapped key reaches the calculator as one of its own keys.
bool FunctionKeyOwnedByCalculator(int key);

// Keeps the six characters the soft-key line shows; redraws the line when it is on.
void SetFunctionKeyLabel(int key, const std::string& label);
void SetFunctionKeyTrapping(int key, bool on);
void SetFunctionKeyHandler(int key, FunctionKeyHandler handler);
bool FunctionKeyTrapped(int key);

// Key number 1-10 for a scan code (F1..F10), 0 for any other.
int FunctionKeyNumber(unsigned scan);

// Runs the key's handler unless it is already running (a press of a running handler's
// own key is dropped); what it changed, nothing when it did not run.
Changed RunFunctionKeyHandler(int key);
bool FunctionKeyHandlerRunning(int key);

// A short mark (at most seven characters) in the place of F9 on the soft-key line, a key
// that nothing uses: "UNSAVED" while the job cannot be saved; empty for none.
void SetSoftKeyMark(const std::string& mark);

void SetSoftKeyLine(bool on);
void DrawSoftKeyLine();

}  // namespace korva
