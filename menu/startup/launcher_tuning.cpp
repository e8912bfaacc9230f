/*
 * Supplies the build's version text and tells a version-like reply from other text.
 */
#include "menu/startup/launcher_tuning.h"

namespace skirmish::menu::launcher {

std::string_view VersionGame() { return SKIRMISH_VERSION_TEXT; }

bool IsVersionText(std::string_view reply) {
  constexpr std::size_t kLongest = 32;
  // Trims only this local view, so the caller's text keeps its line break; "1.0\r\n" is judged as
  // "1.0".
  if (reply.ends_with("\r\n"))
    reply.remove_suffix(2);
  else if (reply.ends_with('\n'))
    reply.remove_suffix(1);
  if (reply.empty() || reply.size() > kLongest) return false;
  bool letterOrDigit = false;
  for (char c : reply) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum && c != '.' && c != '-' && c != '_' && c != '+' && c != ' ') return false;
    letterOrDigit = letterOrDigit || alnum;
  }
  return letterOrDigit;
}

}  // namespace skirmish::menu::launcher
