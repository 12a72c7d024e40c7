#pragma once
// The printer destination named on the command line: "|COMMAND" a spooler command, a
// name ending in .pdf (any case) a PDF (drawn by the PDF printer module), a character
// device or FIFO (and anything under /dev/, present or not) a printer device, any other
// path a plain file.
#include <memory>
#include <string>

#include "printer/printer_port.h"

namespace korva {

// paper is "letter" or "a4" (any case) and matters only for a PDF; Letter otherwise.
std::unique_ptr<PrinterPort> MakePrinterPort(const std::string& dest, const std::string& paper);

}  // namespace korva
