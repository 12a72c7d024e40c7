#include "input/line_input.h"

#include <algorithm>

#include "input/field_cells.h"
#include "input/key_wait.h"
#include "screen/window.h"

namespace korva {

namespace {

constexpr std::size_t kMaxLine = 255;

// The last column the echo may use: the right edge of the open window's interior, or
// of the screen when no window is open.
int RightEdge() {
  if (WindowLevel() == 0) return kScreenCols;
  const WindowEntry& w = CurrentWindow();
  return std::min(w.leftCol + w.width - 2, kScreenCols);
}

// Shows the line in the cells [first, last], keeping its end and the cursor after it in
// view: a reply longer than the space scrolls inside it.
void ShowEcho(int row, int first, int last, const std::string& line) {
  const int cells = last - first + 1;
  if (cells <= 0) {
    PlaceFieldCursor(row, std::min(first, last + 1));
    return;
  }
  const std::size_t shown = static_cast<std::size_t>(cells - 1);
  const std::size_t from = line.size() > shown ? line.size() - shown : 0;
  for (int i = 0; i < cells; ++i) {
    const std::size_t at = from + static_cast<std::size_t>(i);
    char ch = at < line.size() ? line[at] : ' ';
    if (ch == '\t') ch = ' ';
    PutFieldChar(row, first + i, ch);
  }
  PlaceFieldCursor(row, first + static_cast<int>(line.size() - from));
}

}  // namespace

std::string LineInputAnswer(const std::string& line) {
  const std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string::npos) return "";
  if (line[start] == '"') {
    const std::size_t close = line.find('"', start + 1);
    return line.substr(start + 1, close == std::string::npos ? std::string::npos : close - start - 1);
  }
  const std::size_t comma = line.find(',', start);
  return line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
}

std::string LineInput() {
  const int row = Screen().cursorRow;
  const int right = RightEdge();
  int col = Screen().cursorCol;
  for (char ch : std::string("? ")) {
    if (col <= right) PutFieldChar(row, col, ch);
    ++col;
  }
  const int first = col;

  std::string line;
  ShowEcho(row, first, right, line);
  for (;;) {
    const Key key = NextKey(WaitKind::Boundary);
    if (key.IsExtended()) {
      if (key == KeyLeft && !line.empty()) line.pop_back();
    } else if (key == KeyEnter) {
      break;
    } else if (key == KeyBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (key == KeyEsc) {
      line.clear();
    } else if ((key.Char() >= 32 || key == KeyTab) && line.size() < kMaxLine) {
      line += static_cast<char>(key.Char());
    }
    ShowEcho(row, first, right, line);
  }
  LocateCursor(std::min(row + 1, kScreenRows), 1);
  return LineInputAnswer(line);
}

}  // namespace korva
