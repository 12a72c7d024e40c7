#pragma once
// The paper a drawn page is laid out on (a PDF, a CUPS job); a printer of bytes has its own.

namespace korva {

enum class PaperSize { Letter, A4 };

}  // namespace korva
