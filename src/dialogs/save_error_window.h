#pragma once
#include <string>

namespace korva {

// Says that the job could not be saved in file and why, and waits for a key. The job
// stays in memory; the caller tries again at the next save. With the window stack full
// nothing is shown (the next failure will say it).
void ShowSaveErrorWindow(const std::string& file, const std::string& why);

// Before the quit question while saves fail: since when the job could not be saved in
// file, and why; waits for a key.
void ShowUnsavedQuitWindow(const std::string& file, const std::string& since, const std::string& why);

}  // namespace korva
