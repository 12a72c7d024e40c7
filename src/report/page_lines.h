#pragma once
// A printed page made line by line as an 80-column printer lays out what it is sent: text
// items, tabs to a column and line ends. Each byte of 32 or more takes a column (a control
// byte goes into the line and takes none), and at 80 columns the line ends itself.
#include <string>

#include "printer/text_page.h"

namespace korva {

constexpr int kPrinterLineWidth = 80;

class PageLines {
 public:
  // Adds the bytes; a text of at most 80 bytes that would not fit on the line goes on the
  // next one.
  void Write(const std::string& text);
  // Blanks up to column (1-80), after a line end when the line is past it already.
  void Tab(int column);
  // Ends the line.
  void EndLine();

  // The lines ended so far.
  const TextPage& Lines() const { return lines_; }

 private:
  TextPage lines_;
  std::string line_;
  int column_ = 0;
};

}  // namespace korva
