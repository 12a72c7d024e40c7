#include "dialogs/menu.h"

#include <algorithm>

#include "input/key_wait.h"
#include "platform/console.h"
#include "screen/primitives.h"
#include "screen/window.h"

namespace korva {

namespace {

// The list inside the current window. Rows are counted from the window's top frame
// line, so the first interior row is row 1 and the bar row r is a window row.
class ChoiceList {
 public:
  // The frame takes two rows, so a window 12 high shows 10 of 20 items. visible_ equals count_
  // exactly when all items fit.
  explicit ChoiceList(const std::vector<std::string>& items)
      : items_(items), window_(Geometry::OfCurrentWindow()), count_(static_cast<int>(items.size())) {
    visible_ = count_ > window_.height - 2 ? window_.height - 2 : count_;
  }

  int Choose(int start, std::uint8_t barAttr) {
    const bool allFit = count_ <= window_.height - 2;
    choice_ = (start < 1 || start > count_ || allFit) ? 1 : start;
    DrawPage(choice_);
    if (allFit) {
      choice_ = (start < 1 || start > count_) ? 1 : start;
      row_ = choice_;
    } else {
      row_ = 1;
    }

    Key key;
    do {
      PaintBar(barAttr);
      key = ReadKeyOrMouse(WaitKind::NoBoundary);
      PaintBar(window_.fillAttr);
      Act(key.ScanCode());
      if (key != KeyEsc) PutText(window_.topRow + row_, window_.leftCol + 2, Item(choice_), window_.fillAttr);
    } while (key != KeyEnter && key != KeyEsc);
    return key == KeyEsc ? 0 : choice_;
  }

 private:
  const std::string& Item(int number) const { return items_[static_cast<std::size_t>(number - 1)]; }

  void PaintBar(std::uint8_t attr) const {
    PaintBox(window_.topRow + row_, window_.leftCol + 1, 1, window_.width - 2, attr);
  }

  void BlankRow(int row) const {
    FillBox(window_.topRow + row, window_.leftCol + 1, 1, window_.width - 2, 32, window_.fillAttr);
  }

  // The page beginning with item first; on a short page the bar goes to its last item.
  void DrawPage(int first) {
    FillBox(window_.topRow + 1, window_.leftCol + 1, window_.height - 2, window_.width - 2, 32, window_.fillAttr);
    for (int row = 1; row <= visible_ && first + row - 1 <= count_; ++row) {
      WindowText(row, 2, Item(first + row - 1));
    }
    // With 25 items and 10 rows, a page from item 21 holds five, so the bar goes to row 5. Callers
    // that want another row set row_ after this call.
    if (count_ - first + 1 < visible_) row_ = count_ - first + 1;
  }

  void ScrollUp() const {
    // Moves rows 2 to the last up by one, then blanks the last. Scrolling happens only in a list
    // longer than the window, where the last interior row is also row visible_.
    ShiftBoxRows("U", window_.topRow + 2, window_.leftCol + 1, window_.height - 3, window_.width - 2);
    BlankRow(window_.height - 2);
  }

  void ScrollDown() const {
    ShiftBoxRows("D", window_.topRow + 1, window_.leftCol + 1, window_.height - 3, window_.width - 2);
    BlankRow(1);
  }

  void Act(std::uint8_t scan) {
    const bool allFit = count_ == visible_;
    switch (scan) {
      case kScanDown:
        if (choice_ < count_) {
          ++choice_;
          if (++row_ > visible_) {
            row_ = visible_;
            ScrollUp();
          }
        }
        break;
      case kScanUp:
        if (choice_ > 1) {
          --choice_;
          if (--row_ < 1) {
            row_ = 1;
            ScrollDown();
          }
        }
        break;
      case kScanPgUp:
        if (choice_ > 1) {
          // From a lower row the bar first goes to the top of the page; only from row 1 does the
          // list turn back a page, stopping at item 1.
          if (row_ == 1) {
            choice_ = std::max(choice_ - visible_, 1);
            DrawPage(choice_);
          } else {
            choice_ = choice_ - row_ + 1;
          }
          row_ = 1;
        }
        break;
      case kScanPgDn:
        if (choice_ < count_) {
          // From the last row the next page begins with the following item. DrawPage leaves row_
          // alone on a full page and lowers it on a short one, so the sum below gives the bar's
          // item either way.
          if (row_ == visible_) {
            ++choice_;
            DrawPage(choice_);
            choice_ = choice_ + row_ - 1;
          } else if (visible_ + choice_ - row_ > count_) {
            // The page is short: of 20 items with 10 rows, a page from 18 ends on row 20 + 1 - 18
            // = 3. row_ is set first because it needs the old choice_; the branch below needs the
            // old row_ and so sets choice_ first.
            row_ = count_ + row_ - choice_;
            choice_ = count_;
          } else {
            choice_ = visible_ + choice_ - row_;
            row_ = visible_;
          }
        }
        break;
      case kScanHome:
        if (choice_ != 1) {
          choice_ = 1;
          row_ = 1;
          if (!allFit) DrawPage(1);
        }
        break;
      case kScanEnd:
        if (choice_ != count_) {
          // The last page is drawn full, ending with the last item, so the bar belongs on row
          // visible_.
          if (!allFit) DrawPage(count_ - visible_ + 1);
          choice_ = count_;
          row_ = visible_;
        }
        break;
      default:
        break;
    }
  }

  // The current window's place and colour, taken once: the menu opens no window.
  struct Geometry {
    int topRow, leftCol, height, width;
    std::uint8_t fillAttr;
    static Geometry OfCurrentWindow() {
      const WindowEntry& w = CurrentWindow();
      return Geometry{w.topRow, w.leftCol, w.height, w.width, w.fillAttr};
    }
  };

  // Refers to the caller's vector, which must stay alive and unchanged while the list is in use.
  const std::vector<std::string>& items_;
  const Geometry window_;
  int count_;
  int visible_ = 0;
  // choice_ is the item under the bar and row_ its window row, so the page's top item is choice_ -
  // row_ + 1. Every move must change the two together.
  int choice_ = 1;
  int row_ = 1;
};

}  // namespace

int ChooseFromList(const std::vector<std::string>& items, int start, std::uint8_t barAttr) {
  // Choose relies on at least one item, since it reads Item(choice_) after a key.
  if (items.empty()) return 0;  // nothing to choose: as if Esc were pressed
  return ChoiceList(items).Choose(start, barAttr);
}

}  // namespace korva
