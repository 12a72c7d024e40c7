#pragma once
// The printer destination named on the command line: "" (no --printer) the default
// destination (DefaultPrinterPort), "cups" the default CUPS destination and "cups:NAME"
// a named one, "|COMMAND" a spooler command, a name ending in .pdf (any case) a PDF (the
// CUPS and PDF printers are in the PDF and CUPS printer module), a character device or FIFO (and
// anything under /dev/, present or not) a printer device, any other path a plain file.
#include <memory>
#include <string>

#include "printer/paper_size.h"
#include "printer/printer_port.h"

namespace korva {

// paper matters only for the destinations that draw pages (a PDF, CUPS).
std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& dest, PaperSize paper);

// The default destination's device.
constexpr const char* kDefaultPrinterDevice = "/dev/lp0";

}  // namespace korva
