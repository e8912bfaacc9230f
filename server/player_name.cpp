#include "server/player_name.h"

#include <locale.h>

#include <algorithm>
#include <cwctype>
#include <optional>

namespace skirmish::server {
namespace {

constexpr int kMaxCharacters = 20;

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
  if ((c & 0xFFFE) == 0xFFFE) return true;  // U+xxFFFE and U+xxFFFF are noncharacters
  return std::any_of(std::begin(kRefused), std::end(kRefused),
                     [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Decodes one character at `at` (moved past it), or nullopt for bytes that are not UTF-8:
// overlong forms, surrogates and values above U+10FFFF included.
std::optional<char32_t> NextCharacter(std::string_view text, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  int length = 0;
  char32_t c = 0;
  char32_t least = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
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
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  at += length;
  return c;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The C.UTF-8 character table knows the case of every script; without it only ASCII folds.
locale_t CaseTable() {
  static const locale_t table = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return table;
}

char32_t Fold(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
  const locale_t table = CaseTable();
  if (table == static_cast<locale_t>(0)) return c;
  // Upper then lower, so the lower-case letters that have no upper one match their look-alikes.
  const auto upper = towupper_l(static_cast<wint_t>(c), table);
  return static_cast<char32_t>(towlower_l(upper, table));
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
  if (name.empty() || name.size() > 4 * kMaxCharacters) return false;
  int characters = 0;
  bool onlySpaces = true;
  for (std::size_t at = 0; at < name.size();) {
    const auto c = NextCharacter(name, at);
    if (!c || Refused(*c) || *c == '|' || *c == '/' || *c == ',') return false;
    if (*c != ' ') onlySpaces = false;
    ++characters;
  }
  return characters <= kMaxCharacters && !onlySpaces;
}

std::string FoldedName(std::string_view name) {
  std::string folded;
  folded.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const auto c = NextCharacter(name, at);
    if (!c) {
      folded += name[at++];  // not UTF-8: the byte as it is
      continue;
    }
    AppendUtf8(Fold(*c), folded);
  }
  return folded;
}

}  // namespace skirmish::server
