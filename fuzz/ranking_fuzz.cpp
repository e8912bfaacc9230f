// Feeds arbitrary bytes to the ranking reply's parser: none may crash, and a list it takes has
// at most twenty rows, none of whose names holds the separator.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rewards/ranking.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view reply(reinterpret_cast<const char*>(data), size);
  const auto rows = skirmish::rewards::ParseRanking(reply);
  if (!rows) return 0;
  if (rows->size() > static_cast<std::size_t>(skirmish::rewards::kRankingRows)) __builtin_trap();
  for (const auto& row : *rows) {
    if (row.name.find('/') != std::string::npos || row.number < 0) __builtin_trap();
  }
  return 0;
}
