#include "engine/physics/pair_map.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

namespace engine {
namespace {

TEST(PairMap, KeyIsTheSameEitherWayRound) {
  EXPECT_EQ(PairMap::Key(3, 9), PairMap::Key(9, 3));
  EXPECT_NE(PairMap::Key(3, 9), PairMap::Key(3, 10));
  EXPECT_NE(PairMap::Key(1, 2), PairMap::Key(2, 3));
}

// Random sets, erases and finds over few ids, so runs of colliding keys form, wrap around the end
// of the table and are cut in the middle by erases; every answer is checked against a plain map.
TEST(PairMap, AgreesWithAPlainMapThroughChurn) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<uint32_t> id(0, 40);
  std::uniform_int_distribution<int> op(0, 9);
  PairMap map;
  std::unordered_map<uint64_t, uint32_t> ref;
  for (uint32_t i = 0; i < 60000; ++i) {
    uint32_t a = id(rng), b = id(rng);
    if (a == b) continue;
    const uint64_t key = PairMap::Key(a, b);
    const int what = op(rng);
    if (what < 4) {
      map.Set(key, i);
      ref[key] = i;
    } else if (what < 8) {
      map.Erase(key);
      ref.erase(key);
    }
    const auto it = ref.find(key);
    ASSERT_EQ(map.Find(key), it == ref.end() ? PairMap::kNone : it->second) << i;
    ASSERT_EQ(map.size(), ref.size()) << i;
    if (i % 5000 == 0) {
      for (const auto& [k, v] : ref) ASSERT_EQ(map.Find(k), v) << i;
    }
  }
  map.Clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_EQ(map.Find(PairMap::Key(1, 2)), PairMap::kNone);
}

}  // namespace
}  // namespace engine
