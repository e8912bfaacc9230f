#include "engine/physics/broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace engine {
namespace {

std::set<std::pair<uint32_t, uint32_t>> Normalized(const std::vector<Broadphase::Pair>& pairs) {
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
  std::vector<Broadphase::Pair> out;
  bp.FindPairs(boxes, out);
  EXPECT_EQ(Normalized(out), AllPairs(boxes));

  // Again after moving everything (the grid is rebuilt, scratch reused).
  for (Aabb& b : boxes) {
    b.min.x += 0.7f;
    b.max.x += 0.7f;
  }
  boxes.resize(300);
  bp.FindPairs(boxes, out);
  EXPECT_EQ(Normalized(out), AllPairs(boxes));
}

TEST(Broadphase, FewBoxes) {
  Broadphase bp;
  std::vector<Broadphase::Pair> out{{1, 2}};
  bp.FindPairs({}, out);
  EXPECT_TRUE(out.empty());
  std::vector<Aabb> one{{{0, 0}, {1, 1}}};
  bp.FindPairs(one, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace engine
