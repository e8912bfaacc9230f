#include "engine/physics/broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace engine {
namespace {

std::set<std::pair<uint32_t, uint32_t>> Normalized(std::span<const Broadphase::Pair> pairs) {
  std::set<std::pair<uint32_t, uint32_t>> out;
  for (auto [a, b] : pairs) {
    EXPECT_NE(a, b);
    bool fresh = out.insert({std::min(a, b), std::max(a, b)}).second;
    EXPECT_TRUE(fresh) << "pair reported twice: " << a << ", " << b;
  }
  return out;
}

std::set<std::pair<uint32_t, uint32_t>> AllPairs(const std::vector<Aabb>& boxes) {
  std::set<std::pair<uint32_t, uint32_t>> out;
  for (uint32_t i = 0; i < boxes.size(); ++i)
    for (uint32_t j = i + 1; j < boxes.size(); ++j)
      if (AabbOverlap(boxes[i], boxes[j])) out.insert({i, j});
  return out;
}

TEST(Broadphase, FindsExactlyTheOverlappingPairsOnce) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> pos(-50, 50), size(0.1f, 3);
  std::vector<Aabb> boxes;
  for (int i = 0; i < 600; ++i) {
    Vec2 c{pos(rng), pos(rng)}, h{size(rng), size(rng)};
    boxes.push_back({c - h, c + h});
  }
  // Walls spanning the field, a huge floor, a stack of identical boxes, boxes touching only at
  // an edge, zero-size boxes, and one far away.
  boxes.push_back({{-60, -52}, {60, -50}});
  boxes.push_back({{-52, -60}, {-50, 60}});
  boxes.push_back({{-100, -100}, {100, 100}});
  for (int i = 0; i < 5; ++i) boxes.push_back({{10, 10}, {11, 11}});
  boxes.push_back({{11, 10}, {12, 11}});
  boxes.push_back({{3, 3}, {3, 3}});
  boxes.push_back({{3, 3}, {3, 3}});
  boxes.push_back({{1e7f, 1e7f}, {1e7f + 1, 1e7f + 1}});

  Broadphase bp;
  EXPECT_EQ(Normalized(bp.FindPairs(boxes)), AllPairs(boxes));

  // Again after moving everything (the grid is rebuilt, scratch reused).
  for (Aabb& b : boxes) {
    b.min.x += 0.7f;
    b.max.x += 0.7f;
  }
  boxes.resize(300);
  EXPECT_EQ(Normalized(bp.FindPairs(boxes)), AllPairs(boxes));
}

// Groups that never meet are not paired, in sparse cells and in crowded ones (a hundred boxes at
// one spot, sorted by group), and against the large boxes; pairs of groups that do meet all come
// out once, whichever way round the matrix names them.
TEST(Broadphase, PairsOnlyBoxesWhoseGroupsMeet) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<float> pos(-20, 20), size(0.1f, 1);
  std::uniform_int_distribution<int> pickGroup(0, 3);
  std::vector<Aabb> boxes;
  std::vector<uint8_t> group;
  auto add = [&](Aabb box, uint8_t g) {
    boxes.push_back(box);
    group.push_back(g);
  };
  for (int i = 0; i < 300; ++i) {
    Vec2 c{pos(rng), pos(rng)}, h{size(rng), size(rng)};
    add({c - h, c + h}, static_cast<uint8_t>(pickGroup(rng)));
  }
  for (int i = 0; i < 100; ++i)
    add({{5, 5}, {5.3f, 5.3f}}, static_cast<uint8_t>(i % 3 == 0 ? 1 : 2));  // a volley's spot
  add({{-30, -30}, {30, -29}}, 0);                                          // a wall
  add({{4, 4}, {6, 6}}, 32);                                                // outside the matrix
  // Group 0 (walls) meets everything, 1 (fighters) meets 1 and 2, 2 (pieces) meets only 1, 3
  // meets only 0; 32 meets everything.
  std::array<uint64_t, Broadphase::kGroups> meets{};
  auto meet = [&](int a, int b) {
    meets[a] |= uint64_t{1} << b;
    meets[b] |= uint64_t{1} << a;
  };
  for (int g = 0; g < Broadphase::kGroups; ++g) meet(0, g), meet(32, g);
  meet(1, 1);
  meet(1, 2);
  std::set<std::pair<uint32_t, uint32_t>> expected;
  for (auto [i, j] : AllPairs(boxes))
    if (meets[group[i]] >> group[j] & 1) expected.insert({i, j});

  Broadphase bp;
  const Broadphase::Groups groups{group, &meets};
  EXPECT_EQ(Normalized(bp.FindPairs(boxes, &groups)), expected);
  EXPECT_GT(expected.size(), 34u * 66);  // the spot's 34 fighters met its 66 pieces
}

// A scene of a few boxes is tested pair by pair, four boxes at a time: every count around the
// vector width and the switch to the grid finds the same pairs, with groups, edges that only touch
// and a box of no size.
TEST(Broadphase, FewBoxesEveryCountFindsTheSamePairs) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-6, 6), size(0.1f, 2);
  std::uniform_int_distribution<int> pickGroup(0, 2);
  std::array<uint64_t, Broadphase::kGroups> meets{};
  meets[0] = 0b111;  // 0 meets all three; 1 meets 0 and 2; 2 meets 0 and 1, never itself
  meets[1] = 0b101;
  meets[2] = 0b011;
  Broadphase bp;
  for (uint32_t n : {2u, 3u, 4u, 5u, 8u, 17u, 63u, 64u, 65u, 80u}) {
    std::vector<Aabb> boxes;
    std::vector<uint8_t> group;
    for (uint32_t i = 0; i < n; ++i) {
      Vec2 c{pos(rng), pos(rng)}, h{size(rng), size(rng)};
      boxes.push_back({c - h, c + h});
      group.push_back(static_cast<uint8_t>(pickGroup(rng)));
    }
    boxes[0] = {{1, 1}, {2, 2}};
    boxes[1] = {{2, 1}, {3, 2}};  // touches the first along an edge
    if (n > 2) boxes[2] = {{1.5f, 1.5f}, {1.5f, 1.5f}};
    std::set<std::pair<uint32_t, uint32_t>> expected;
    for (auto [i, j] : AllPairs(boxes))
      if (meets[group[i]] >> group[j] & 1) expected.insert({i, j});
    const Broadphase::Groups groups{group, &meets};
    EXPECT_EQ(Normalized(bp.FindPairs(boxes, &groups)), expected) << n << " boxes";
    EXPECT_EQ(Normalized(bp.FindPairs(boxes)), AllPairs(boxes)) << n << " boxes, no groups";
  }
}

TEST(Broadphase, FewBoxes) {
  Broadphase bp;
  EXPECT_TRUE(bp.FindPairs({}).empty());
  std::vector<Aabb> one{{{0, 0}, {1, 1}}};
  EXPECT_TRUE(bp.FindPairs(one).empty());
}

}  // namespace
}  // namespace engine
