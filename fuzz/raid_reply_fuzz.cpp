// Feeds arbitrary bytes to the raid board's two parsers, the board (boss, life, day) and the
// player's raid stats (last fight, damage, reward flag): none may crash, and what they take reads
// as the board and the raid chest use it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "profile/date_time_text.h"
#include "profile/profile_read.h"
#include "rewards/raid_board.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  if (const auto board = skirmish::rewards::ParseRaidBoard(reply)) {
    if (board->day < 0 || board->day > 9 || board->life < 0) __builtin_trap();
    if (board->name.find('/') != std::string::npos) __builtin_trap();
  }
  if (const auto stats = skirmish::profile::ParseRaidStats(reply)) {
    if (stats->damage < 0) __builtin_trap();
    (void)skirmish::profile::ParseDateTimeText(stats->lastFight);
  }
  for (long long remaining : {0LL, 1LL, 1799LL, static_cast<long long>(size)}) {
    if (skirmish::rewards::CountdownText(remaining).size() != 8) __builtin_trap();
  }
  return 0;
}
