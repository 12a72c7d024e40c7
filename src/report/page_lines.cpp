#include "report/page_lines.h"

#include <algorithm>
#include <cstdint>

namespace korva {

void PageLines::EndLine() {
  lines_.push_back(std::move(line_));
  line_.clear();
  column_ = 0;
}

void PageLines::Write(const std::string& text) {
  const int length = static_cast<int>(text.size());
  if (length <= kPrinterLineWidth && column_ + length > kPrinterLineWidth) EndLine();
  for (char ch : text) {
    line_ += ch;
    if (static_cast<std::uint8_t>(ch) >= 32) ++column_;
    if (column_ >= kPrinterLineWidth) EndLine();
  }
}

void PageLines::Tab(int column) {
  // Past column 80 the line would end itself before the count got there.
  const int target = std::clamp(column, 1, kPrinterLineWidth) - 1;
  if (column_ > target) EndLine();
  while (column_ < target) Write(" ");
}

}  // namespace korva
