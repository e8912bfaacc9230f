// Feeds arbitrary bytes to the player search's card parser: none may crash, and a card it takes
// has a two-digit level, a gear string and four colour digits before the name.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "profile/gear_string.h"
#include "rewards/player_search.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const auto card = skirmish::rewards::ParseSearchCard(reply);
  if (!card) return 0;
  if (card->level < 0 || card->level > 99 || !skirmish::profile::IsGearString(card->gear))
    __builtin_trap();
  for (int digit : {card->gender, card->eyes, card->hair, card->skin})
    if (digit < 0 || digit > 9) __builtin_trap();
  if (reply.size() != 29 + card->name.size()) __builtin_trap();
  return 0;
}
