#include "history/history_json.h"

#include <cstdio>

#include "history/history_columns.h"
#include "job/cp437.h"

namespace korva {

namespace {

// A JSON string that is valid UTF-8 whatever the text holds: quotes and backslashes
// escaped, and so every control character, C1 (U+0080 to U+009F) included, which a
// terminal that shows the JSON would take as a command.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char32_t cp : StoredCodePoints(text)) {
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(cp));
      out += escaped;
    } else {
      out += Utf8Encode(cp);
    }
  }
  return out + "\"";
}

std::string JsonPrints(const std::vector<PrintNote>& prints) {
  std::string out = "[";
  for (const PrintNote& note : prints) {
    if (out.size() > 1) out += ", ";
    out += "{\"printed_at\": " + JsonString(note.printedAt) + ", \"destination\": " + JsonString(note.destination) +
           ", \"fault_number\": " + std::to_string(note.faultNumber) + ", \"outcome\": " +
           JsonString(PrintOutcomeText(note)) + "}";
  }
  return out + "]";
}

std::string JsonValue(const HistoryCell& cell, const PassRecord& pass) {
  switch (cell.kind) {
    case HistoryCell::Kind::Number: return cell.text.empty() ? "null" : cell.text;
    case HistoryCell::Kind::Integer: return cell.text;
    case HistoryCell::Kind::Prints: return JsonPrints(pass.prints);
    case HistoryCell::Kind::Text:
    case HistoryCell::Kind::Typed: break;
  }
  return JsonString(cell.text);
}

}  // namespace

std::string HistoryJson(const std::vector<PassRecord>& passes) {
  std::string out = HistoryJsonHead(passes.size());
  for (std::size_t i = 0; i < passes.size(); ++i) out += HistoryJsonRow(passes[i], i, passes.size());
  return out + HistoryJsonFoot(passes.size());
}

std::string HistoryJsonHead(std::size_t count) { return count == 0 ? "[]\n" : "[\n"; }

std::string HistoryJsonRow(const PassRecord& pass, std::size_t i, std::size_t count) {
  std::string out = "  {";
  bool first = true;
  for (const HistoryCell& cell : HistoryRow(pass, i, count)) {
    if (!first) out += ", ";
    first = false;
    out += JsonString(cell.name) + ": " + JsonValue(cell, pass);
  }
  out += i + 1 < count ? "},\n" : "}\n";
  return out;
}

std::string HistoryJsonFoot(std::size_t count) { return count == 0 ? "" : "]\n"; }

}  // namespace korva
