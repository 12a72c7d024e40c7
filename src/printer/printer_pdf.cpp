#include "printer/printer_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "job/write_all.h"
#include "printer/printer_fd_write.h"

namespace korva {

namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file gets the permissions any program's new file gets: 0666 less the umask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

}  // namespace

PdfPrinterPort::PdfPrinterPort(std::string path, PdfPaper paper) : path_(std::move(path)), paper_(paper) {}

PdfPrinterPort::~PdfPrinterPort() {
  if (!drewPages_) return;
  ReleasePdfFonts();
}

PrinterStatus PdfPrinterPort::Deliver(PdfPrint print) {
  prints_.push_back(std::move(print));
  const PrinterStatus status = WriteFile();
  if (status != PrinterStatus::Ok) {
    prints_.pop_back();
    return status;
  }
  // Counted once, for the print just added.
  NoteUnknownBytes(prints_.back(), paper_, unknown_);
  return status;
}

PrinterStatus PdfPrinterPort::WriteFile() {
  // A PDF that is there already keeps its mode, and one the user may not write is refused
  // as a plain file is, although the rename could replace it.
  mode_t mode = NewFileMode();
  struct stat existing {};
  if (stat(path_.c_str(), &existing) == 0) {
    const int probe = OpenPrinterFile(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (probe < 0) return StatusOfWriteError(errno);
    close(probe);
    mode = existing.st_mode & 07777;
  }

  std::string temporary = FolderOf(path_) + "/.korva-pdf-XXXXXX";
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return StatusOfWriteError(errno);

  int error = 0;  // the first write error
  const PdfWrite write = [fd, &error](const unsigned char* data, std::size_t length) {
    if (error == 0) error = WriteAll(fd, data, length);
    return error == 0;
  };
  drewPages_ = true;
  const bool drawn = WritePdfDocument(prints_, paper_, write);

  if (error == 0 && !drawn) error = EIO;
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0 && rename(temporary.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return StatusOfWriteError(error);
  }
  return PrinterStatus::Ok;
}

std::string PdfPrinterPort::EndOfRunNote() const {
  if (unknown_.empty()) return "";
  const std::set<std::uint8_t> distinct(unknown_.begin(), unknown_.end());
  std::string codes;
  for (std::uint8_t code : distinct) {
    char text[8];
    std::snprintf(text, sizeof text, " %u", static_cast<unsigned>(code));
    codes += text;
  }
  return "korva: " + path_ + ": " + std::to_string(unknown_.size()) +
         " printer byte(s) not understood were printed as characters; codes:" + codes;
}

}  // namespace korva
