#pragma once
// The function-key table: label, trapping switch and handler per key 1-10, and the
// soft-key line on row 25.
#include <string>

namespace korva {

using FunctionKeyHandler = void (*)();

// Keeps the six characters the soft-key line shows; redraws the line when it is on.
void SetFunctionKeyLabel(int key, const std::string& label);
void SetFunctionKeyTrapping(int key, bool on);
void SetFunctionKeyHandler(int key, FunctionKeyHandler handler);
bool FunctionKeyTrapped(int key);

// Key number 1-10 for a scan code (F1..F10), 0 for any other.
int FunctionKeyNumber(unsigned scan);

// Runs the key's handler unless it is already running (a press of a running handler's
// own key is dropped).
void RunFunctionKeyHandler(int key);
bool FunctionKeyHandlerRunning(int key);

void SetSoftKeyLine(bool on);
void DrawSoftKeyLine();

}  // namespace korva
