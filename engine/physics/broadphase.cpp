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

void Broadphase::TestItems(const Item& ip, const Item& iq, std::vector<Pair>& out) {
  if (iq.x != ip.x || iq.y != ip.y) return;     // another cell hashed to the same bucket
  if ((ip.meets >> iq.group & 1) == 0) return;  // groups that never meet
  if (!AabbOverlap(ip.bounds, iq.bounds)) return;
  // A pair sharing several cells is reported only from the cell holding the low corner of the
  // boxes' intersection, so it comes out once.
  if (std::max(ip.x0, iq.x0) != ip.x || std::max(ip.y0, iq.y0) != ip.y) return;
  out.emplace_back(ip.box, iq.box);
}

int32_t Broadphase::CellOf(float v, float origin) const {
  // v is never below the origin (the least corner), so truncating is flooring.
  return static_cast<int32_t>(std::clamp((v - origin) * invCell_, 0.0f, kMaxCellCoord));
}

template <typename BucketOf>
void Broadphase::Bucketize(std::span<const Aabb> boxes, const Groups* groups, uint32_t buckets,
                           BucketOf bucketOf) {
  starts_.assign(buckets + 1, 0);
  for (const CellRange& r : ranges_)
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) ++starts_[bucketOf(x, y) + 1];
  for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  // Filling advances each bucket's start to the next one's; shifted back afterwards.
  for (uint32_t i = 0; i < ranges_.size(); ++i) {
    const CellRange& r = ranges_[i];
    const uint8_t group = groups != nullptr ? groups->group[i] : 0;
    const uint64_t meets = groups != nullptr ? (*groups->meets)[group] : ~uint64_t{0};
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x)
        items_[starts_[bucketOf(x, y)]++] = {boxes[i], i, x, y, r.x0, r.y0, meets, group};
  }
  for (uint32_t b = buckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;
}

void Broadphase::PairsInBuckets(uint32_t buckets, std::vector<Pair>& out) {
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t begin = starts_[b], end = starts_[b + 1];
    if (end - begin >= kSortedBucket) {
      PairsInCrowdedBucket(begin, end, out);
      continue;
    }
    for (uint32_t p = begin; p + 1 < end; ++p)
      for (uint32_t q = p + 1; q < end; ++q) TestItems(items_[p], items_[q], out);
  }
}

void Broadphase::PairsInCrowdedBucket(uint32_t begin, uint32_t end, std::vector<Pair>& out) {
  // Many boxes in one cell (a volley at its spawn point): sorted into runs by group, only runs
  // whose groups meet are tested against each other, so boxes that never pair cost nothing.
  const auto first = items_.begin() + begin, last = items_.begin() + end;
  std::sort(first, last, [](const Item& a, const Item& b) {
    return a.group != b.group ? a.group < b.group : a.box < b.box;
  });
  runs_.clear();
  for (uint32_t i = begin; i < end; ++i)
    if (i == begin || items_[i].group != items_[i - 1].group) runs_.push_back(i);
  runs_.push_back(end);
  for (size_t r = 0; r + 1 < runs_.size(); ++r) {
    const uint64_t meets = items_[runs_[r]].meets;
    for (size_t t = r; t + 1 < runs_.size(); ++t) {
      if ((meets >> items_[runs_[t]].group & 1) == 0) continue;
      for (uint32_t p = runs_[r]; p < runs_[r + 1]; ++p)
        for (uint32_t q = t == r ? p + 1 : runs_[t]; q < runs_[t + 1]; ++q)
          TestItems(items_[p], items_[q], out);
    }
  }
}

void Broadphase::FindPairs(std::span<const Aabb> boxes, std::vector<Pair>& out,
                           const Groups* groups) {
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
    Bucketize(boxes, groups, buckets, dense);
    PairsInBuckets(buckets, out);
  } else {
    uint32_t buckets = 16;
    while (buckets < total) buckets <<= 1;
    const uint32_t mask = buckets - 1;
    auto hashed = [mask](int32_t x, int32_t y) {
      uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
      return (h ^ h >> 15) & mask;
    };
    Bucketize(boxes, groups, buckets, hashed);
    PairsInBuckets(buckets, out);
  }

  // Large boxes against everything (each large pair once).
  for (size_t k = 0; k < large_.size(); ++k) {
    const uint32_t l = large_[k];
    const Aabb& bl = boxes[l];
    for (uint32_t i = 0; i < n; ++i) {
      if (i == l) continue;
      if (ranges_[i].x0 > ranges_[i].x1 && i < l) continue;  // large, pair made from the other side
      if (groups != nullptr && ((*groups->meets)[groups->group[l]] >> groups->group[i] & 1) == 0)
        continue;
      if (AabbOverlap(bl, boxes[i])) out.emplace_back(l, i);
    }
  }
}

}  // namespace engine
