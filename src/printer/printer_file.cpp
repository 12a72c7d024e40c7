#include "printer/printer_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "job/write_all.h"
#include "printer/page_journal.h"
#include "printer/printer_fd_write.h"

namespace korva {

namespace {

constexpr int kWriteFlags = O_WRONLY | O_CLOEXEC | O_NOCTTY;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A file removed while this print waited for its lock (a print that had made it and
// failed): the print goes to the file at the path now.
bool Removed(int fd) {
  struct stat info {};
  return fstat(fd, &info) == 0 && info.st_nlink == 0;
}

}  // namespace

FilePrinterPort::FilePrinterPort(std::string path, int timeoutMs) : path_(std::move(path)), timeoutMs_(timeoutMs) {}

FilePrinterPort::~FilePrinterPort() { Release(); }

void FilePrinterPort::Release() { (void)ClosePrinterFile(fd_); }

PrinterStatus FilePrinterPort::Open() {
  Release();
  page_.clear();
  for (;;) {
    fd_ = OpenPrinterFile(path_.c_str(), kWriteFlags);
    if (fd_ < 0) break;
    // Another print to the same file holds it until its page is out.
    if (LockPrinterFile(fd_, timeoutMs_) != PrinterStatus::Ok) {
      Release();
      return PrinterStatus::TimeOut;
    }
    if (!Removed(fd_)) break;
    Release();
  }
  if (fd_ < 0) {
    if (errno != ENOENT) return StatusOfWriteError(errno);
    // Not there yet: it is made when the page is whole, in a folder that must let it be.
    if (access(FolderOf(path_).c_str(), W_OK | X_OK) != 0) return StatusOfWriteError(errno);
  }
  open_ = true;
  return PrinterStatus::Ok;
}

PrinterStatus FilePrinterPort::Send(std::uint8_t byte) {
  if (!open_) return PrinterStatus::IOError;
  page_.push_back(static_cast<char>(byte));
  return PrinterStatus::Ok;
}

PrinterStatus FilePrinterPort::Close() {
  if (!open_ || page_.empty()) {
    Abandon();
    return PrinterStatus::Ok;
  }
  open_ = false;
  bool made = false;
  PrinterStatus status = fd_ >= 0 ? PrinterStatus::Ok : OpenNewFile(made);
  if (status == PrinterStatus::Ok) status = WritePage(made);
  page_.clear();
  return status;
}

PrinterStatus FilePrinterPort::OpenNewFile(bool& made) {
  for (;;) {
    fd_ = OpenPrinterFile(path_.c_str(), kWriteFlags | O_CREAT | O_EXCL, 0666);
    made = fd_ >= 0;
    // Made meanwhile by another print; a link to nowhere is not followed to make a file.
    if (!made && errno == EEXIST) fd_ = OpenPrinterFile(path_.c_str(), kWriteFlags);
    if (fd_ < 0) return StatusOfWriteError(errno);
    if (LockPrinterFile(fd_, timeoutMs_) != PrinterStatus::Ok) {
      Release();
      return PrinterStatus::TimeOut;
    }
    if (!Removed(fd_)) return PrinterStatus::Ok;
    Release();
  }
}

PrinterStatus FilePrinterPort::WritePage(bool made) {
  MendTornPage(path_, fd_);
  // With the lock held no one else writes: the page starts at the end as it is now.
  const off_t before = lseek(fd_, 0, SEEK_END);
  int error = before < 0 ? errno : 0;
  if (error == 0) {
    const PageJournal journal(path_, fd_, before, page_.size());
    error = WriteAll(fd_, page_.data(), page_.size());
    // A page cut short (a full disk) is cut back off; a file that cannot be cut (a
    // character device would not get here) keeps the part page.
    if (error != 0) (void)ftruncate(fd_, before);
  }
  // A print that made the file and failed leaves no empty file behind.
  if (error != 0 && made) unlink(path_.c_str());
  const PrinterStatus closed = ClosePrinterFile(fd_);
  return error != 0 ? StatusOfWriteError(error) : closed;
}

// Nothing of the page is written yet: it is dropped, and the lock given back.
void FilePrinterPort::Abandon() {
  open_ = false;
  page_.clear();
  Release();
}

}  // namespace korva
