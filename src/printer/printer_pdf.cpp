#include "printer/printer_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "printer/escp_layout.h"
#include "printer/escp_renderer.h"
#include "printer/printer_fd_write.h"

namespace korva {

namespace {

// Where cairo's output goes: the temporary file, with the first write error kept.
struct Sink {
  int fd = -1;
  int error = 0;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  Sink& sink = *static_cast<Sink*>(closure);
  while (length > 0 && sink.error == 0) {
    const ssize_t written = write(sink.fd, data, length);
    if (written < 0) {
      if (errno != EINTR) sink.error = errno;
      continue;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return sink.error == 0 ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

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

void DrawPages(cairo_t* cr, const std::vector<std::uint8_t>& bytes, PdfPaper paper,
               std::vector<std::uint8_t>& unknown) {
  for (const PrintedPage& page : LayOutEscp(bytes, EscpLinesPerPage(paper.heightPt), unknown)) {
    DrawPrintedPage(cr, page, paper.widthPt);
    cairo_show_page(cr);
  }
}

}  // namespace

PdfPrinterPort::PdfPrinterPort(std::string path, PdfPaper paper) : path_(std::move(path)), paper_(paper) {}

PdfPrinterPort::~PdfPrinterPort() {
  if (!drewPages_) return;
  // Every cairo object is gone by now (each is made and destroyed within WriteFile), so
  // the font caches can go too; a later PDF would build them again.
  cairo_debug_reset_static_data();
  FcFini();
}

PrinterStatus PdfPrinterPort::Open() {
  open_ = true;
  page_.clear();
  return PrinterStatus::Ok;
}

PrinterStatus PdfPrinterPort::Send(std::uint8_t byte) {
  if (!open_) return PrinterStatus::IOError;
  page_.push_back(byte);
  return PrinterStatus::Ok;
}

PrinterStatus PdfPrinterPort::Close() {
  if (!open_) return PrinterStatus::Ok;
  open_ = false;
  pages_.push_back(std::move(page_));
  page_.clear();
  const PrinterStatus status = WriteFile();
  if (status != PrinterStatus::Ok) {
    pages_.pop_back();
    return status;
  }
  // Counted once, for the page just added.
  (void)LayOutEscp(pages_.back(), EscpLinesPerPage(paper_.heightPt), unknown_);
  return status;
}

PrinterStatus PdfPrinterPort::WriteFile() {
  std::string temporary = FolderOf(path_) + "/.korva-pdf-XXXXXX";
  Sink sink;
  sink.fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (sink.fd < 0) return StatusOfWriteError(errno);

  cairo_surface_t* surface =
      cairo_pdf_surface_create_for_stream(WriteToSink, &sink, paper_.widthPt, paper_.heightPt);
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, "KORVA alignment report");
  cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "KORVA " KORVA_VERSION);
  cairo_t* cr = cairo_create(surface);
  drewPages_ = true;
  std::vector<std::uint8_t> seen;  // the note counts each page once, in Close
  for (const std::vector<std::uint8_t>& bytes : pages_) DrawPages(cr, bytes, paper_, seen);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t drawn = cairo_surface_status(surface);
  cairo_surface_destroy(surface);

  int error = sink.error;
  if (error == 0 && drawn != CAIRO_STATUS_SUCCESS) error = EIO;
  if (error == 0 && fchmod(sink.fd, NewFileMode()) != 0) error = errno;
  if (error == 0 && fsync(sink.fd) != 0) error = errno;
  if (close(sink.fd) != 0 && error == 0 && errno != EINTR) error = errno;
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
