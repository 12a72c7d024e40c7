#pragma once
// A message that quotes a job file or SQLite (a name, a stored text, a trigger's RAISE()
// text) goes to standard error and the terminal as the file's texts go to the screen:
// never a control code that the terminal would act on.
#include <string>
#include <string_view>

namespace korva {

// text without C0 and C1 control codes and DEL (a line break ends nothing: it is dropped
// too), a byte that is no UTF-8 shown as "?".
std::string MessageText(std::string_view text);

}  // namespace korva
