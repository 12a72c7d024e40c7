#pragma once
// Where the bytes of one print land on paper, as an Epson FX printer lays them out at 10
// characters per inch and 6 lines per inch: ESC @ resets, ESC t 1 selects the graphics
// character table (ESC t 0 the italic one), CR and LF move the print head, FF ends the
// page, and every other byte prints one code page 437 character. Bytes the printer would
// take as commands that are not these are printed as their character and reported.
#include <cstdint>
#include <vector>

namespace korva {

constexpr int kEscpColumns = 80;

struct PrintedCell {
  int row = 0;  // from 0, the top of form
  int col = 0;  // from 0, the left margin
  std::uint8_t code = 0;
  bool italic = false;  // a byte of 160-255 under the italic table prints byte - 128 slanted
};

struct PrintedPage {
  std::vector<PrintedCell> cells;  // in the order printed; later cells overprint earlier
};

// The pages of one print: at least one. A page ends at a form feed or after linesPerPage
// lines; one that holds nothing but blanks is dropped. The bytes shown but not understood are added to
// unknown, in order.
std::vector<PrintedPage> LayOutEscp(const std::vector<std::uint8_t>& bytes, int linesPerPage,
                                    std::vector<std::uint8_t>& unknown);

}  // namespace korva
