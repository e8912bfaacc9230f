// Finds the pairs of overlapping boxes without testing all pairs: a uniform grid, rebuilt every
// step, whose cell is the power of two nearest three times the mean box size, laid on multiples of
// itself, so cells stay where they are while boxes drift and the pairs come out in the same order
// step after step. Boxes are bucketed by a counting sort on their cell (its index in a dense grid,
// or a hash of it when a far-off box would make the grid too big), so a step costs time in
// proportion to the boxes and the pairs found. Boxes spanning many cells (walls, floors) are kept
// apart and tested against everything.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class Broadphase {
 public:
  using Pair = std::pair<uint32_t, uint32_t>;
  static constexpr int kGroups = 33;
  // Which groups' boxes may pair: box i and box j pair only when bit group[j] of
  // meets[group[i]] is set (the table is symmetric). Groups are 0..32.
  struct Groups {
    std::span<const uint8_t> group;  // one per box
    const std::array<uint64_t, kGroups>* meets;
  };
  // Replaces `out` with every pair of indices into `boxes` whose boxes overlap (touching
  // counts), each pair once; with `groups`, only pairs whose groups meet. The boxes must be
  // finite.
  void FindPairs(std::span<const Aabb> boxes, std::vector<Pair>& out,
                 const Groups* groups = nullptr);

 private:
  struct CellRange {
    int32_t x0, y0, x1, y1;
  };
  // One box in one cell, with a copy of the box so the pair search reads one array in order.
  struct Item {
    Aabb bounds;
    uint32_t box;
    int32_t x, y;  // the cell, told apart from others hashed to the same bucket
    uint8_t group;
    // Bit 0: the box reaches into this cell from the left; bit 1: from below. Two boxes sharing
    // several cells are paired only in the one holding the low corner of their overlap, which is
    // the one where at most one of them comes in from each side.
    uint8_t edges;
  };
  int32_t CellOf(float v, float origin) const;
  template <typename BucketOf>
  void Bucketize(std::span<const Aabb> boxes, const Groups* groups, uint32_t buckets,
                 BucketOf bucketOf);
  // Buckets this full are sorted by group first.
  static constexpr uint32_t kSortedBucket = 48;
  template <bool kHashed>
  void PairsInBuckets(uint32_t buckets, std::vector<Pair>& out);
  template <bool kHashed>
  void PairsInCrowdedBucket(uint32_t begin, uint32_t end, std::vector<Pair>& out);
  template <bool kHashed>
  [[gnu::always_inline]] void TestItems(const Item& ip, const Item& iq, std::vector<Pair>& out) {
    if (kHashed && (iq.x != ip.x || iq.y != ip.y)) return;  // another cell in the same bucket
    if ((meets_[ip.group] >> iq.group & 1) == 0) return;    // groups that never meet
    if ((ip.edges & iq.edges) != 0) return;                 // paired in another cell
    if (!AabbOverlap(ip.bounds, iq.bounds)) return;
    out.emplace_back(ip.box, iq.box);
  }

  float cell_ = 1;
  float invCell_ = 1;
  std::array<uint64_t, kGroups> meets_{};
  std::vector<CellRange> ranges_;
  std::vector<uint32_t> large_;
  std::vector<uint32_t> starts_;
  std::vector<Item> items_;
  std::vector<uint32_t> runs_;
  Vec2 origin_{};
};

}  // namespace engine
