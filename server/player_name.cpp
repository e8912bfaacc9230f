/*
 * Decides whether a name may be taken and builds the keys names are compared by. NameRefusal
 * decodes the UTF-8 one character at a time with NextCharacter and tests each against the refused
 * ranges and the drawable set. FoldedName and LookAlikeKey check the encoding first, then hand the
 * text to ICU, whose shared objects are made on first use and kept for the life of the program.
 */
#include "server/player_name.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "data/name_characters.h"

namespace skirmish::server {
namespace {

constexpr int kMaxCharacters = 20;

// Both ends belong to the range.
struct Range {
  char32_t first, last;
};

// Characters a name may not hold although they are valid: controls, format characters (bidi
// overrides, zero-width joiners and the like), separators other than the plain space, fillers
// and selectors that draw nothing, and noncharacters.
constexpr Range kRefused[] = {
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F},
    {0x061C, 0x061C},   {0x0600, 0x0605},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x115F, 0x1160},   {0x1680, 0x1680},
    {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F},   {0x2800, 0x2800},   {0x3000, 0x3000},   {0x3164, 0x3164},
    {0xD800, 0xDFFF},   {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

bool Refused(char32_t c) {
  // The mask drops the lowest bit and the plane, so one test covers the last two values of every
  // plane: 0x1FFFF & 0xFFFE is 0xFFFE.
  if ((c & 0xFFFE) == 0xFFFE) return true;  // U+xxFFFE and U+xxFFFF are noncharacters
  return std::any_of(std::begin(kRefused), std::end(kRefused),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Decodes one character at `at` (moved past it), or nullopt for bytes that are not UTF-8:
// overlong forms, surrogates and values above U+10FFFF included.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  // The cast keeps bytes of 0x80 and above from turning negative where char is signed. The caller
  // must pass an `at` inside the text; it moves only on success.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    // The lead byte gives the length and the top bits, and `least` is the smallest value that
    // needs this length. The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (byte(at + i) & 0x3F);
  }
  // The bytes C0 AF decode to 0x2F, below the 0x80 that two bytes must reach, so this overlong "/"
  // is refused.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!NextCharacter(text, at)) return false;
  }
  return true;
}

const icu::Normalizer2& CaseFolding() {
  // Initialised once even when threads race here. ICU owns the instance, so it must not be
  // deleted.
  static const icu::Normalizer2* const folding = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no case folding");
    return instance;
  }();
  return *folding;
}

// Only its const functions are used, which ICU lets several threads call at once.
const USpoofChecker* SpoofChecker() {
  static const USpoofChecker* const checker = [] {
    UErrorCode status = U_ZERO_ERROR;
    USpoofChecker* made = uspoof_open(&status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU has no spoof checker");
    return made;
  }();
  return checker;
}

icu::UnicodeString Folded(const icu::UnicodeString& text) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString folded = CaseFolding().normalize(text, status);
  return U_SUCCESS(status) ? folded : text;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace

std::optional<std::string> NameRefusal(std::string_view name) {
  constexpr const char* kLength =
      "A name needs 1 to 20 characters and may not hold \"|\", \"/\" or \",\".";
  // A character takes at most 4 bytes, so more than 80 bytes cannot be 20 characters, and long
  // input is turned away before it is decoded.
  if (name.empty() || name.size() > 4 * kMaxCharacters) return kLength;
  int characters = 0;
  for (std::size_t at = 0; at < name.size();) {
    const auto c = NextCharacter(name, at);
    // The order matters: `*c` may be read only once `c` is known to hold a character.
    if (!c || Refused(*c) || !NameCharacters::Default().Contains(*c)) {
      return "A name may hold only letters, digits and signs the game can show.";
    }
    if (*c == '|' || *c == '/' || *c == ',') return kLength;
    ++characters;
  }
  // The byte check above is only a rough bound: 20 letters and an accented one are 22 bytes but 21
  // characters.
  if (characters > kMaxCharacters) return kLength;
  // Comparing single bytes is enough, since no byte of a longer UTF-8 sequence equals a space. The
  // name is known not to be empty here.
  if (name.front() == ' ' || name.back() == ' ') {
    return "A name may not begin or end with a space.";
  }
  return std::nullopt;
}

std::string FoldedName(std::string_view name) {
  // ICU would replace malformed bytes with U+FFFD, which could give different inputs the same
  // result.
  if (!IsUtf8(name)) return std::string(name);
  return Utf8(Folded(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()))));
}

std::string LookAlikeKey(std::string_view name) {
  if (!IsUtf8(name)) return std::string(name);
  const icu::UnicodeString folded =
      Folded(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size())));
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString skeleton;
  uspoof_getSkeletonUnicodeString(SpoofChecker(), 0, folded, skeleton, &status);
  // The skeleton can bring capitals back, hence the second folding: "B0B" folds to "b0b", its
  // skeleton is "bOb", and folding that gives "bob", the key of "Bob" as well. If ICU fails, the
  // folded name serves as the key.
  return Utf8(Folded(U_SUCCESS(status) ? skeleton : folded));
}

}  // namespace skirmish::server
