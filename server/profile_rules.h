// What a stored profile value may hold beyond its text format: the ranges of its fields, the gear
// and skills the catalogues know and the player owns, stats within what its level and gear give,
// real dates. The game computes its own results and posts totals, so the server cannot tell a
// fair total from a bought one; it refuses only what no game could ever send.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gear/gear_catalogue.h"
#include "server/account_store.h"

namespace skirmish::server {

// The largest Gold, Gems and crowns total a game keeps (its counters stop there).
inline constexpr long long kMostOfACounter = 999'999'999;

// What a player calls a stored value, for refusals ("Gold", "the helmet inventory").
std::string_view FieldLabel(const ProfileField& field);

// A date-time text that names a moment that exists: month 1..12, a day the month has, hour 0..23,
// minute and second 0..59.
bool IsRealDateTime(std::string_view text);

// Why `written` may not be stored over `stored` (every stored value of the account, in
// ProfileFields() order; "" for a value never stored), or nothing when it may. Each written value
// is already in its format. The reason reads as the end of "Refused: ...".
std::optional<std::string> RefusalOf(std::span<const FieldValue> written,
                                     std::span<const std::string> stored,
                                     const gear::GearCatalogue& catalogue);

}  // namespace skirmish::server
