#include "printer/printer_port.h"

#include "printer/escp_page.h"

namespace korva {

PrinterStatus PrinterPort::Report(const TextPage& page) {
  for (std::uint8_t byte : EscpPageBytes(page))
    if (const PrinterStatus status = Send(byte); status != PrinterStatus::Ok) return status;
  return PrinterStatus::Ok;
}

}  // namespace korva
