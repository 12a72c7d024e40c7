#pragma once
// A page of text (printer/text_page.h) as the bytes an Epson FX printer is sent for it:
// the set-up, each line with its carriage return and line feed, and the form feed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "printer/text_page.h"

namespace korva {

// ESC @ initialises the printer and ESC t 1 selects the graphics character table, so that
// the box characters print as lines, each command on a line of its own; the form feed
// after the page stands on a line of its own too.
std::vector<std::uint8_t> EscpPageBytes(const TextPage& page);

// The lines of the form that the set-up takes: the page's first line prints on the next.
constexpr std::size_t kEscpSetUpLines = 2;

}  // namespace korva
