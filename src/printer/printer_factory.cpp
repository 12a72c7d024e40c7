#include "printer/printer_factory.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "printer/pdf_cups_module_port.h"
#include "printer/printer_default.h"
#include "printer/printer_device.h"
#include "printer/printer_file.h"
#include "printer/printer_pdf.h"
#include "printer/printer_pipe.h"

namespace korva {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A character device (a printer port) or a FIFO (a reader that stands for one) takes the
// bytes as a printer does; anything else that exists, a regular file in /dev/shm
// included, is a plain file. A name under /dev/ that does not exist is a printer that is
// not connected: it is never created as a file.
bool IsDevice(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) return S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode);
  return path.starts_with("/dev/");
}

}  // namespace

std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& dest, PaperSize paper) {
  const PdfPaper pdfPaper = paper == PaperSize::A4 ? kPaperA4 : kPaperLetter;
  if (dest.empty()) {
    auto cups = std::make_unique<PdfCupsModulePort>(ModulePrinter::Cups, "", pdfPaper, PdfCupsModulePlaces(ProgramFolder()));
    PdfCupsModulePort* asked = cups.get();
    return std::make_unique<DefaultPrinterPort>(kDefaultPrinterDevice,
                                                std::make_unique<DevicePrinterPort>(kDefaultPrinterDevice),
                                                std::move(cups), [asked] { return asked->CupsHasDefault(); });
  }
  if (dest == "cups" || dest.starts_with("cups:"))
    return std::make_unique<PdfCupsModulePort>(ModulePrinter::Cups, dest.substr(std::min<std::size_t>(dest.size(), 5)),
                                           pdfPaper, PdfCupsModulePlaces(ProgramFolder()));
  if (dest.starts_with("|")) return std::make_unique<PipePrinterPort>(dest.substr(1));
  if (Lower(dest).ends_with(".pdf"))
    return std::make_unique<PdfCupsModulePort>(dest, pdfPaper, PdfCupsModulePlaces(ProgramFolder()));
  if (IsDevice(dest)) return std::make_unique<DevicePrinterPort>(dest);
  return std::make_unique<FilePrinterPort>(dest);
}

}  // namespace korva
