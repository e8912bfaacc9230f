#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A box covering more cells than this goes to the list tested against every box.
constexpr int64_t kMaxCellsPerBox = 16;
// Cell coordinates are kept well inside int32 so far-off boxes cannot overflow them.
constexpr float kMaxCellCoord = 1 << 28;
}  // namespace

int32_t Broadphase::CellOf(float v, float origin) const {
  // v is never below the origin (the least corner), so truncating is flooring.
  return static_cast<int32_t>(std::clamp((v - origin) * invCell_, 0.0f, kMaxCellCoord));
}

template <typename BucketOf>
void Broadphase::Bucketize(std::span<const Aabb> boxes, uint32_t buckets, BucketOf bucketOf) {
  starts_.assign(buckets + 1, 0);
  for (const CellRange& r : ranges_)
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) ++starts_[bucketOf(x, y) + 1];
  for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  // Filling advances each bucket's start to the next one's; shifted back afterwards.
  for (uint32_t i = 0; i < ranges_.size(); ++i) {
    const CellRange& r = ranges_[i];
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x)
        items_[starts_[bucketOf(x, y)]++] = {boxes[i], i, x, y, r.x0, r.y0};
  }
  for (uint32_t b = buckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;
}

void Broadphase::PairsInBuckets(uint32_t buckets, std::vector<Pair>& out) const {
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t begin = starts_[b], end = starts_[b + 1];
    for (uint32_t p = begin; p + 1 < end; ++p) {
      const Item& ip = items_[p];
      for (uint32_t q = p + 1; q < end; ++q) {
        const Item& iq = items_[q];
        if (iq.x != ip.x || iq.y != ip.y) continue;  // another cell hashed to the same bucket
        if (!AabbOverlap(ip.bounds, iq.bounds)) continue;
        // A pair sharing several cells is reported only from the cell holding the low corner
        // of the boxes' intersection, so it comes out once.
        if (std::max(ip.x0, iq.x0) != ip.x || std::max(ip.y0, iq.y0) != ip.y) continue;
        out.emplace_back(ip.box, iq.box);
      }
    }
  }
}

void Broadphase::FindPairs(std::span<const Aabb> boxes, std::vector<Pair>& out) {
  out.clear();
  const auto n = static_cast<uint32_t>(boxes.size());
  if (n < 2) return;

  // Cell size: three times the mean of the boxes' larger sides, so a typical box covers one to
  // four cells and a cell holds a few boxes.
  double sum = 0;
  origin_ = boxes[0].min;
  for (const Aabb& b : boxes) {
    sum += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    origin_.x = std::min(origin_.x, b.min.x);
    origin_.y = std::min(origin_.y, b.min.y);
  }
  cell_ = std::max(static_cast<float>(3 * sum / n), 1e-4f);
  invCell_ = 1.0f / cell_;

  ranges_.resize(n);
  large_.clear();
  int64_t total = 0;
  struct {
    int32_t x = 0, y = 0;
  } maxCell;
  for (uint32_t i = 0; i < n; ++i) {
    const Aabb& b = boxes[i];
    CellRange r{CellOf(b.min.x, origin_.x), CellOf(b.min.y, origin_.y), CellOf(b.max.x, origin_.x),
                CellOf(b.max.y, origin_.y)};
    int64_t cells = (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.y1} - r.y0 + 1);
    if (cells > kMaxCellsPerBox) {
      large_.push_back(i);
      r.x0 = 1;  // empty range: not put in the grid
      r.x1 = 0;
    } else {
      total += cells;
      maxCell.x = std::max(maxCell.x, r.x1);
      maxCell.y = std::max(maxCell.y, r.y1);
    }
    ranges_[i] = r;
  }

  items_.resize(static_cast<size_t>(total));
  const int64_t width = int64_t{maxCell.x} + 1, height = int64_t{maxCell.y} + 1;
  if (width * height <= std::max<int64_t>(4 * total, 4096)) {
    const auto w = static_cast<uint32_t>(width);
    const auto buckets = static_cast<uint32_t>(width * height);
    auto dense = [w](int32_t x, int32_t y) {
      return static_cast<uint32_t>(y) * w + static_cast<uint32_t>(x);
    };
    Bucketize(boxes, buckets, dense);
    PairsInBuckets(buckets, out);
  } else {
    uint32_t buckets = 16;
    while (buckets < total) buckets <<= 1;
    const uint32_t mask = buckets - 1;
    auto hashed = [mask](int32_t x, int32_t y) {
      uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
      return (h ^ h >> 15) & mask;
    };
    Bucketize(boxes, buckets, hashed);
    PairsInBuckets(buckets, out);
  }

  // Large boxes against everything (each large pair once).
  for (size_t k = 0; k < large_.size(); ++k) {
    const uint32_t l = large_[k];
    const Aabb& bl = boxes[l];
    for (uint32_t i = 0; i < n; ++i) {
      if (i == l) continue;
      if (ranges_[i].x0 > ranges_[i].x1 && i < l) continue;  // large, pair made from the other side
      if (AabbOverlap(bl, boxes[i])) out.emplace_back(l, i);
    }
  }
}

}  // namespace engine
