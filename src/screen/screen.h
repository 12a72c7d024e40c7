#pragma once
// The program's one screen: the 25 x 80 cell grid, the cursor and the current print
// colours. Everything draws into it; the console only shows it at flush points.
#include <cstdint>
#include <string>

#include "platform/console.h"

namespace korva {

// The sixteen colours. Each is a foreground; the first eight are backgrounds too.
enum Colour : int {
  kBlack, kBlue, kGreen, kCyan, kRed, kMagenta, kBrown, kLightGrey,
  kDarkGrey, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow, kWhite,
};
// Added to a foreground: the blinking form of that colour (foreground 16-31).
constexpr int kBlink = 16;

// Attribute byte: bits 0-3 foreground, 4-6 background, 7 blink.
constexpr std::uint8_t MakeAttr(int fg, int bg) {
  const int attr = bg * 16 + (fg & 15) + ((fg & 16) ? 128 : 0);
  return static_cast<std::uint8_t>(attr & 0xFF);
}
int AttrForeground(std::uint8_t attr);
int AttrBackground(std::uint8_t attr);

ScreenImage& Screen();
// The cell at (row, col), 1-based. Out-of-screen positions are clipped by the callers
// of this function; it asserts nothing and must not be given them.
ScreenCell& CellAt(int row, int col);
bool OnScreen(int row, int col);

// The console's print colours (COLOR fg, bg, border) and the cursor.
void SetPrintColours(int fg, int bg, int border);
void SetPrintColours(int fg, int bg);
std::uint8_t PrintAttr();  // the print colours as an attribute byte
int PrintForeground();
int PrintBackground();
int BorderColour();
void SetTextColor(std::uint8_t attr);  // print colours from an attribute, border kept
void LocateCursor(int row, int col);
void ShowCursor(bool visible);

// Cursor-based printing in the print colours (LOCATE + PRINT): writes text from the
// cursor, moves the cursor after it; never scrolls (a write past column 80 is cut).
void PrintText(const std::string& text);
void PrintAt(int row, int col, const std::string& text);
// Clear the whole screen to blanks in the print colours, cursor to (1, 1).
void ClearScreen();

// Show the grid on the console now (a flush point).
void FlushScreen();

// While it lives, the program's terminal is where the grid is shown at every flush point,
// and the console that the key wait reads and the window animation pauses on. RunProgram
// and the tests' fixture connect the Program's console for as long as it runs; without
// one (tests of the grid alone) nothing is shown. The reset leaves it alone: the terminal
// is not a value of the program but what it runs on.
class ScreenTerminal {
 public:
  explicit ScreenTerminal(Console& console);
  ~ScreenTerminal();
  ScreenTerminal(const ScreenTerminal&) = delete;
  ScreenTerminal& operator=(const ScreenTerminal&) = delete;

 private:
  Console* previous_;
};

// The terminal connected, or none.
Console* ConnectedTerminal();

}  // namespace korva
