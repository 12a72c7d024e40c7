#include "printer/escp_layout.h"

#include <cstddef>

namespace korva {

namespace {

constexpr std::uint8_t kEsc = 27;

class Layout {
 public:
  Layout(int linesPerPage, std::vector<std::uint8_t>& unknown)
      : linesPerPage_(linesPerPage > 0 ? linesPerPage : 1), unknown_(unknown) {}

  void Feed(const std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      const std::uint8_t b = bytes[i];
      if (b == kEsc) {
        i += Escape(bytes, i);
      } else if (b == 13) {
        col_ = 0;
      } else if (b == 10) {
        LineFeed();
      } else if (b == 12) {
        EndPage();
        row_ = 0;
      } else if (b < 32 || b == 127 || (!graphics_ && b >= 128 && b < 160)) {
        Unknown(b);
      } else {
        Print(b);
      }
    }
  }

  std::vector<PrintedPage> Pages() {
    EndPage();
    if (pages_.empty()) pages_.emplace_back();
    return std::move(pages_);
  }

 private:
  // Handles the escape at bytes[at]; returns how many bytes after it it used.
  std::size_t Escape(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    const std::size_t left = bytes.size() - at - 1;
    if (left >= 1 && bytes[at + 1] == '@') {
      graphics_ = false;
      return 1;
    }
    if (left >= 2 && bytes[at + 1] == 't') {
      const std::uint8_t n = bytes[at + 2];
      if (n == 0 || n == '0' || n == 1 || n == '1') {
        graphics_ = n == 1 || n == '1';
        return 2;
      }
    }
    Unknown(kEsc);  // the bytes after it print as they come
    return 0;
  }

  void Unknown(std::uint8_t b) {
    unknown_.push_back(b);
    Print(b);
  }

  void Print(std::uint8_t b) {
    if (col_ >= kEscpColumns) {  // a full line prints and the head goes on to the next
      col_ = 0;
      LineFeed();
    }
    PrintedCell cell{row_, col_, b, false};
    if (!graphics_ && b >= 160) {
      cell.code = static_cast<std::uint8_t>(b - 128);
      cell.italic = true;
    }
    page_.cells.push_back(cell);
    if (cell.code != ' ') inked_ = true;
    ++col_;
  }

  void LineFeed() {
    if (++row_ < linesPerPage_) return;
    EndPage();
    row_ = 0;
  }

  // A page that got nothing but blanks stays blank paper, not a page of its own.
  void EndPage() {
    if (inked_) pages_.push_back(std::move(page_));
    page_ = PrintedPage{};
    inked_ = false;
  }

  int linesPerPage_;
  std::vector<std::uint8_t>& unknown_;
  bool graphics_ = false;
  int row_ = 0;
  int col_ = 0;
  PrintedPage page_;
  bool inked_ = false;
  std::vector<PrintedPage> pages_;
};

}  // namespace

std::vector<PrintedPage> LayOutEscp(const std::vector<std::uint8_t>& bytes, int linesPerPage,
                                    std::vector<std::uint8_t>& unknown) {
  Layout layout(linesPerPage, unknown);
  layout.Feed(bytes);
  return layout.Pages();
}

}  // namespace korva
