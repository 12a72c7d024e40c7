/*
 * Keeps one program-wide printer pointer, null until assigned through the returned reference.
 */
#include "printer/printer_port.h"

namespace korva {

PrinterPort*& ThePrinter() {
  static PrinterPort* printer = nullptr;
  return printer;
}

}  // namespace korva
