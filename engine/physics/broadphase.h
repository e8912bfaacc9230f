// Finds the pairs of overlapping boxes without testing all pairs: a uniform grid, rebuilt every
// step, whose cell is about three times the mean box size. Boxes are bucketed by a counting sort on
// their cell (its index in a dense grid, or a hash of it when a far-off box would make the grid
// too big), so a step costs time in proportion to the boxes and the pairs found. Boxes spanning
// many cells (walls, floors) are kept apart and tested against everything.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/physics/shape.h"

namespace engine {

class Broadphase {
 public:
  using Pair = std::pair<uint32_t, uint32_t>;
  // Replaces `out` with every pair of indices into `boxes` whose boxes overlap (touching
  // counts), each pair once. The boxes must be finite.
  void FindPairs(std::span<const Aabb> boxes, std::vector<Pair>& out);

 private:
  struct CellRange {
    int32_t x0, y0, x1, y1;
  };
  // One box in one cell, with a copy of the box so the pair search reads one array in order.
  struct Item {
    Aabb bounds;
    uint32_t box;
    int32_t x, y;    // the cell
    int32_t x0, y0;  // the box's lowest cell
  };
  int32_t CellOf(float v, float origin) const;
  template <typename BucketOf>
  void Bucketize(std::span<const Aabb> boxes, uint32_t buckets, BucketOf bucketOf);
  void PairsInBuckets(uint32_t buckets, std::vector<Pair>& out) const;

  float cell_ = 1;
  float invCell_ = 1;
  std::vector<CellRange> ranges_;
  std::vector<uint32_t> large_;
  std::vector<uint32_t> starts_;
  std::vector<Item> items_;
  Vec2 origin_{};
};

}  // namespace engine
