// Finds the pairs of overlapping boxes without testing all pairs: a uniform grid, rebuilt every
// step, whose cell is the power of two nearest three times the mean box size, laid on multiples of
// itself, so cells stay where they are while boxes drift and the pairs come out in the same order
// step after step. Boxes are bucketed by a counting sort on their cell (its index in a dense grid,
// or a hash of it when a far-off box would make the grid too big), so a step costs time in
// proportion to the boxes and the pairs found. Boxes spanning many cells (walls, floors) are kept
// apart and tested against everything. A handful of boxes are simply tested pair by pair.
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
  // Four lanes, for testing a box against four others at once.
  using Floats = float __attribute__((vector_size(16)));
  using Ints = int32_t __attribute__((vector_size(16)));
  using Pair = std::pair<uint32_t, uint32_t>;
  static constexpr int kGroups = 33;
  // Which groups' boxes may pair: box i and box j pair only when bit group[j] of
  // meets[group[i]] is set (the table is symmetric). Groups are 0..32.
  struct Groups {
    std::span<const uint8_t> group;  // one per box
    const std::array<uint64_t, kGroups>* meets;
  };
  // Every pair of indices into `boxes` whose boxes overlap (touching counts), each pair once;
  // with `groups`, only pairs whose groups meet. The boxes must be finite. The pairs are held
  // here until the next call.
  // The caller may rewrite them.
  std::span<Pair> FindPairs(std::span<const Aabb> boxes, const Groups* groups = nullptr);

 private:
  struct CellRange {
    int32_t x0, y0, x1, y1;
  };
  // One box in one cell: the box's index shifted up two bits, under two bits saying whether the
  // box reaches into this cell from the left (bit 0) and from below (bit 1). Two boxes sharing
  // several cells are paired only in the one holding the low corner of their overlap, which is
  // the one where at most one of them comes in from each side. Small, so the buckets' fill and the
  // pair search stay in the nearest cache; the boxes and groups are read where they are given.
  using Item = uint32_t;
  // Beside each item of a hashed grid: its cell, told apart from others hashed to the same bucket.
  struct Cell {
    int32_t x, y;
  };
  // So few boxes that testing every pair (four at a time, a box's partners as one word of bits)
  // costs less than filing them into a grid.
  static constexpr uint32_t kFewBoxes = 64;
  std::span<Pair> AllPairs();
  int32_t CellOf(float v, float origin) const;
  template <bool kHashed, typename BucketOf>
  void Bucketize(uint32_t buckets, BucketOf bucketOf);
  // How many pairs of items share a bucket: at most that many pairs come out of the grid.
  size_t Candidates(uint32_t buckets) const;
  // Makes room for that many pairs from the grid and from the large boxes.
  void Reserve(size_t gridTests, size_t largeTests);
  // Buckets this full are sorted by group first.
  static constexpr uint32_t kSortedBucket = 48;
  // Both write candidates through `at`, room for every test made having been left, and keep
  // those that pass: no branch on the outcome of a test, which no predictor would guess.
  template <bool kHashed>
  Pair* PairsInBuckets(uint32_t buckets, Pair* at);
  template <bool kHashed>
  Pair* PairsInCrowdedBucket(uint32_t begin, uint32_t end, Pair* at);
  template <bool kHashed>
  [[gnu::always_inline]] Pair* TestItems(uint32_t p, uint32_t q, Pair* at) const {
    const Item ip = items_[p], iq = items_[q];
    const uint32_t a = ip >> 2, b = iq >> 2;
    const Aabb& ba = boxes_[a];
    const Aabb& bb = boxes_[b];
    bool keep = (ip & iq & 3) == 0;  // else paired in another cell
    if constexpr (kHashed)           // else another cell in the same bucket
      keep &= (cells_[p].x == cells_[q].x) & (cells_[p].y == cells_[q].y);
    keep &= (meets_[group_[a]] >> group_[b] & 1) != 0;  // else groups that never meet
    keep &= (ba.min.x <= bb.max.x) & (bb.min.x <= ba.max.x) & (ba.min.y <= bb.max.y) &
            (bb.min.y <= ba.max.y);
    *at = {a, b};
    return at + (keep ? 1 : 0);
  }

  std::span<const Aabb> boxes_;
  // One per box, and which groups meet: the caller's, read where they are, for one call.
  const uint8_t* group_ = nullptr;
  const uint64_t* meets_ = nullptr;
  std::vector<uint8_t> noGroups_;  // all 0, for a call without groups
  // A few boxes' edges for AllPairs, four boxes at a time: their least x, least y, greatest x and
  // greatest y.
  std::vector<Floats> edges_;
  float cell_ = 1;
  float invCell_ = 1;
  std::vector<CellRange> ranges_;
  std::vector<uint32_t> large_;
  std::vector<uint32_t> starts_;
  std::vector<Item> items_;
  std::vector<Cell> cells_;  // beside items_, for a hashed grid only
  std::vector<uint32_t> runs_;
  std::vector<Pair> pairs_;                    // only grows: room for every test, never cleared
  std::vector<std::pair<Item, Cell>> sorted_;  // a crowded hashed bucket being sorted
  Vec2 origin_{};
};

}  // namespace engine
