#pragma once
// The single-line field editor behind every input field.
#include <string>

#include "input/key_codes.h"

namespace korva {

void SetEditingColours();  // 1 on 7, border 1
void SetFormColours();     // 7 on 1, border 1

// fieldType "C" any characters, "N" digits only, "R" number with two decimals.
void ReadFieldKey(KeyCode& exitKey, KeyCode& key, int& isExit, const std::string& exitKeys,
                  const std::string& fieldType, int noPoint);

void EditField(const std::string& exitKeys, int width, int column, int row, std::string mask,
               const std::string& fieldType, std::string& text, double& value, KeyCode& key);

// Returns the key code of the exit key that ended the edit.
KeyCode EditTextField(const std::string& exitKeys, int width, int column, int row, const std::string& mask,
                      std::string& text, int digitsOnly);
KeyCode EditNumberField(const std::string& exitKeys, int width, int column, int row, double& value);

}  // namespace korva
