// Where the printer puts each byte of a print: the commands it knows, the ones it does
// not, line and page breaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printer/escp_layout.h"

namespace korva::test {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// The printed (non-blank) cells of a page as "row,col:char" items, italics marked "/".
std::string Cells(const PrintedPage& page) {
  std::string out;
  for (const PrintedCell& c : page.cells) {
    if (c.code == ' ') continue;
    if (!out.empty()) out += ' ';
    // Appended piece by piece: GCC 12 at -O3 raises a false restrict warning on the sums.
    out.append(std::to_string(c.row)).append(",").append(std::to_string(c.col)).append(":");
    if (c.italic) out.append("/");
    if (c.code >= 32 && c.code < 127) {
      out.push_back(static_cast<char>(c.code));
    } else {
      out.append("#").append(std::to_string(c.code));
    }
  }
  return out;
}

TEST(PrinterEscpLayoutTest, HeadMovesAndPageBreaks) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> pages;
  };
  const Case cases[] = {
      {"CR returns, LF feeds", "ab\rc\nd\r\ne", {"0,0:a 0,1:b 0,0:c 1,1:d 2,0:e"}},
      {"form feed ends the page; blank paper after it is no page", "a\r\n\x0C\r\nb\x0C\r\n", {"0,0:a", "1,0:b"}},
      {"an 81st character starts the next line", std::string(80, ' ') + "x", {"1,0:x"}},
      {"past the last line the next page begins", "a\n\n\nb", {"0,0:a", "0,1:b"}},
      {"nothing printed is still one page", "\r\n\x0C\r\n", {""}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> unknown;
    const std::vector<PrintedPage> pages = LayOutEscp(Bytes(c.bytes), 3, unknown);
    std::vector<std::string> got;
    for (const PrintedPage& page : pages) got.push_back(Cells(page));
    EXPECT_EQ(got, c.pages) << c.what;
    EXPECT_TRUE(unknown.empty()) << c.what;
  }
}

TEST(PrinterEscpLayoutTest, CharacterTables) {
  std::vector<std::uint8_t> unknown;
  // Italic table first (as after ESC @), then graphics, then italic again.
  const std::vector<PrintedPage> pages = LayOutEscp(
      Bytes("\xC1\x1B" "t\x01\xC4\x1B" "t0\xE2\x1B@\xE3\x1B" "t1\xDA"), 60, unknown);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(Cells(pages[0]), "0,0:/A 0,1:#196 0,2:/b 0,3:/c 0,4:#218");
  EXPECT_TRUE(unknown.empty());
}

TEST(PrinterEscpLayoutTest, BytesNotUnderstoodAreShownAndReported) {
  std::vector<std::uint8_t> unknown;
  const std::vector<PrintedPage> pages =
      LayOutEscp(Bytes(std::string("\x07\x09\x1BZ\x7F\x9B\x00\x1B", 8)), 60, unknown);
  EXPECT_EQ(Cells(pages[0]), "0,0:#7 0,1:#9 0,2:#27 0,3:Z 0,4:#127 0,5:#155 0,6:#0 0,7:#27");
  EXPECT_EQ(unknown, (std::vector<std::uint8_t>{7, 9, 27, 127, 155, 0, 27}));
}

}  // namespace
}  // namespace korva::test
