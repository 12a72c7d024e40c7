#pragma once
// A text's words: the runs of characters between blanks (space, tab, line ends), as a
// stream would read them, without the stream (whose locale machinery would otherwise come
// into the program for two word wraps).
#include <string>
#include <string_view>
#include <vector>

namespace korva {

inline std::vector<std::string> TextWords(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> words;
  for (std::size_t at = text.find_first_not_of(kBlanks); at != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(kBlanks, at);
    words.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    at = end == std::string_view::npos ? end : text.find_first_not_of(kBlanks, end);
  }
  return words;
}

}  // namespace korva
