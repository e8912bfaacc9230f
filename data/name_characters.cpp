/*
 * Parses a text list of code point ranges into a sorted vector without overlaps, and answers
 * membership by binary search. Load refuses a line that does not start above the end of the range
 * before it, and Contains relies on that order. A faulty line throws, so no partly filled list
 * gets out.
 */
#include "data/name_characters.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "data/data_dir.h"

namespace skirmish {
namespace {

std::optional<char32_t> Hex(std::string_view text) {
  unsigned long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Parsing stops at the first character that is not hex, so the check on `end` refuses trailing
  // text such as "7E ".
  if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
      value > 0x10FFFF) {
    return std::nullopt;
  }
  return static_cast<char32_t>(value);
}

}  // namespace

NameCharacters NameCharacters::Load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  NameCharacters characters;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    const std::size_t dash = line.find('-');
    const auto first = Hex(std::string_view(line).substr(0, dash));
    const auto last =
        dash == std::string::npos ? first : Hex(std::string_view(line).substr(dash + 1));
    // After 0020-007E the next range must start at 007F or later.
    const bool rising =
        characters.ranges_.empty() || (first && *first > characters.ranges_.back().second);
    if (!first || !last || *last < *first || !rising) {
      throw std::runtime_error(file.string() + ": line " + std::to_string(number) +
                               " is not a range above the one before");
    }
    characters.ranges_.emplace_back(*first, *last);
  }
  return characters;
}

const NameCharacters& NameCharacters::Default() {
  static const NameCharacters characters = Load(DataDir() / "fonts" / "name_characters.txt");
  return characters;
}

bool NameCharacters::Contains(char32_t c) const {
  // The first range that does not end before `c`.
  const auto it = std::lower_bound(ranges_.begin(), ranges_.end(), c,
                                   [](const Range& range, char32_t x) { return range.second < x; });
  // Ends rise too, so no other range can hold `c`: with 0020-007E and 00A0-00FF, 0x85 finds the
  // second, which starts above it, giving false.
  return it != ranges_.end() && it->first <= c;
}

}  // namespace skirmish
