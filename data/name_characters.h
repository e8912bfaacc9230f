// The characters the game's text faces draw (data/fonts/name_characters.txt): the server holds
// player names to them, so every name shows on every screen; the game's tests check that the
// faces it draws with still hold each one.
#pragma once

#include <filesystem>
#include <utility>
#include <vector>

namespace skirmish {

class NameCharacters {
 public:
  using Range = std::pair<char32_t, char32_t>;  // first and last code point, both drawn

  // Reads a list of hexadecimal ranges ("0020-007E" or "02F3", one a line, "#" lines ignored),
  // in rising order. Throws std::runtime_error naming the file and the first faulty line.
  static NameCharacters Load(const std::filesystem::path& file);
  // The list shipped in the data folder, read once.
  static const NameCharacters& Default();

  bool Contains(char32_t c) const;
  const std::vector<Range>& Ranges() const { return ranges_; }

 private:
  std::vector<Range> ranges_;
};

}  // namespace skirmish
