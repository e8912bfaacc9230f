// Which format each mirrored profile value has, so a value that comes from the server can be
// checked before it replaces the stored one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace skirmish::profile {

// A decimal integer text: 1 to 18 digits, nothing else.
bool IsDecimalText(std::string_view text);
// Its value (`Gold`, `Crowns`, `Level`, ...); nothing for any other text, so a garbled value is
// never taken for 0.
std::optional<int64_t> ParseDecimalText(std::string_view text);

// True when `value` has the format of the mirrored key `key`; false for a value out of format
// and for a key that is not mirrored.
bool IsValidMirroredValue(std::string_view key, std::string_view value);

}  // namespace skirmish::profile
