#pragma once
// While a page is written to a plain file, PATH.korva-page records the file's identity, its
// size before the page and the page's length. A print killed while it wrote (SIGKILL, which
// no handler catches, can cut a write short) leaves the record behind, and the next print
// cuts the part page back off before it writes its own: the file holds whole pages only.
#include <sys/types.h>

#include <cstddef>
#include <string>

namespace korva {

class PageJournal {
 public:
  // Records the page of `length` bytes about to be written at offset `before` of fd, the
  // file at path. Where no record can be made (a folder the user may not write, a record
  // left by someone else) the page is written all the same, unrecorded.
  PageJournal(const std::string& path, int fd, off_t before, std::size_t length);
  // Removes the record: the page is written whole, or has been cut back.
  ~PageJournal();
  PageJournal(const PageJournal&) = delete;
  PageJournal& operator=(const PageJournal&) = delete;

 private:
  std::string record_;
  bool made_ = false;
};

// With the file's lock held: a page that the record of a killed print says was cut short is
// cut back off fd (the file at path), and the record removed. A record that is not this
// user's, or not of this file, is left alone and changes nothing.
void MendTornPage(const std::string& path, int fd);

}  // namespace korva
