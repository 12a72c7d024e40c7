#include "printer/printer_pdf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "job/write_all.h"
#include "printer/pdf_append.h"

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

// Writes all of bytes at offset; 0, or the errno of the write that failed.
int WriteAllAt(int fd, const std::string& bytes, off_t offset) {
  if (lseek(fd, offset, SEEK_SET) != offset) return errno;
  return WriteAll(fd, bytes.data(), bytes.size());
}

// Closes fd when it goes.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Get() const { return fd_; }
  // Closes it now; 0, or the errno of a close that failed.
  int Close() {
    const int result = close(fd_);
    fd_ = -1;
    return result != 0 && errno != EINTR ? errno : 0;
  }

 private:
  int fd_;
};

}  // namespace

PdfPrinterPort::PdfPrinterPort(std::string path, PdfPaper paper, int timeoutMs)
    : path_(std::move(path)), paper_(paper), timeoutMs_(timeoutMs) {}

PdfPrinterPort::~PdfPrinterPort() {
  if (!drewPages_) return;
  ReleasePdfFonts();
}

PrinterStatus PdfPrinterPort::Deliver(PdfPrint print) {
  // Only this print is drawn: what the file holds already is never drawn again.
  std::string pages;
  drewPages_ = true;
  const bool drawn = WritePdfDocument({print}, paper_, [&pages](const unsigned char* data, std::size_t length) {
    pages.append(reinterpret_cast<const char*>(data), length);
    return true;
  });
  if (!drawn) return PrinterStatus::IOError;
  return AddToFile(pages);
}

PrinterStatus PdfPrinterPort::AddToFile(const std::string& pages) {
  // A PDF that is there already is written in place, so it keeps its mode, and one the
  // user may not write is refused as a plain file is.
  OpenFile file(OpenPrinterFile(path_.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.Get() < 0) {
    const int error = errno;
    struct stat link {};
    // A link to nowhere names a file that is meant to be somewhere else: never replaced.
    if (error == ENOENT && lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
      return Refuse("it is a symbolic link to a file that is not there");
    return error == ENOENT ? WriteNewFile(pages) : StatusOfWriteError(error);
  }
  const PrinterStatus locked = LockPrinterFile(file.Get(), timeoutMs_);
  if (locked != PrinterStatus::Ok) return locked;
  struct stat info {};
  if (fstat(file.Get(), &info) != 0) return StatusOfWriteError(errno);
  if (!S_ISREG(info.st_mode)) return Refuse("it is not a regular file");

  // An empty file holds no pages to keep: the new document is the file. The file as this
  // port's last print left it is not read again.
  off_t size = info.st_size;
  std::string update = pages;
  std::optional<PdfTail> tail;
  if (size > 0) {
    if (known_ && known_->tail.size == size && known_->inode == info.st_ino && known_->device == info.st_dev &&
        known_->modified.tv_sec == info.st_mtim.tv_sec && known_->modified.tv_nsec == info.st_mtim.tv_nsec) {
      tail = known_->tail;
    } else {
      std::string why;
      const int copy = dup(file.Get());
      std::FILE* reading = copy >= 0 ? fdopen(copy, "rb") : nullptr;
      if (reading == nullptr) {
        const int error = errno;
        if (copy >= 0) close(copy);
        return StatusOfWriteError(error);
      }
      // A print killed while it added its pages left part of an update: the file goes back
      // to its last whole update, which the new one then follows.
      PdfTail whole;
      const long wholeEnd = WholeUpdateEnd(reading, static_cast<long>(size), path_, whole);
      if (wholeEnd >= 0) {
        if (ftruncate(file.Get(), static_cast<off_t>(wholeEnd)) != 0) {
          const int error = errno;
          std::fclose(reading);
          return StatusOfWriteError(error);
        }
        size = static_cast<off_t>(wholeEnd);
        tail = whole;
      } else {
        tail = ReadPdfTail(reading, static_cast<long>(size), path_, why);
      }
      std::fclose(reading);
      if (!why.empty()) return Refuse(why);
    }
    std::string why;
    update = PdfUpdateAdding(*tail, pages, why);
    if (!why.empty()) return Refuse(why);
  }
  known_.reset();

  // Whatever fails, the file is cut back to its size before the print.
  int error = WriteAllAt(file.Get(), update, size);
  if (error == 0 && fsync(file.Get()) != 0) error = errno;
  if (error != 0) {
    (void)ftruncate(file.Get(), size);
    return StatusOfWriteError(error);
  }
  if (tail && fstat(file.Get(), &info) == 0) known_ = KnownFile{*tail, info.st_dev, info.st_ino, info.st_mtim};
  error = file.Close();
  return error == 0 ? PrinterStatus::Ok : StatusOfWriteError(error);
}

PrinterStatus PdfPrinterPort::Refuse(const std::string& why) {
  ++refusals_;
  refusal_ = why;
  return PrinterStatus::IOError;
}

PrinterStatus PdfPrinterPort::WriteNewFile(const std::string& pages) {
  std::string temporary = FolderOf(path_) + "/.korva-pdf-XXXXXX";
  OpenFile file(mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) return StatusOfWriteError(errno);
  int error = WriteAllAt(file.Get(), pages, 0);
  if (error == 0 && fchmod(file.Get(), NewFileMode()) != 0) error = errno;
  if (error == 0 && fsync(file.Get()) != 0) error = errno;
  if (const int closed = file.Close(); error == 0) error = closed;
  if (error == 0 && rename(temporary.c_str(), path_.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return StatusOfWriteError(error);
  }
  return PrinterStatus::Ok;
}

std::string PdfPrinterPort::EndOfRunNote() const {
  if (refusals_ == 0) return "";
  return "korva: " + path_ + ": " + std::to_string(refusals_) +
         " print(s) not added, the file is not a PDF that pages can be added to (" + refusal_ +
         "); it was left as it was";
}

}  // namespace korva
