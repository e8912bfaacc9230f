#include "engine/physics/broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A box covering more cells than this goes to the list tested against every box.
constexpr int64_t kMaxCellsPerBox = 16;
// Cell coordinates are kept well inside int32 so far-off boxes cannot overflow them.
constexpr float kMaxCellCoord = 1 << 28;
// Cell size over the mean box size (before rounding to a power of two).
constexpr double kCellPerMean = 3;
}  // namespace

int32_t Broadphase::CellOf(float v, float origin) const {
  // v is never below the origin (at most the least corner), so truncating is flooring.
  return static_cast<int32_t>(std::clamp((v - origin) * invCell_, 0.0f, kMaxCellCoord));
}

template <typename BucketOf>
void Broadphase::Bucketize(std::span<const Aabb> boxes, const Groups* groups, uint32_t buckets,
                           BucketOf bucketOf) {
  starts_.assign(buckets + 1, 0);
  const auto n = static_cast<uint32_t>(ranges_.size());
  // Most boxes sit in one cell: counted and filled without the loops over their cells.
  for (uint32_t i = 0; i < n; ++i) {
    const CellRange& r = ranges_[i];
    if (r.x0 == r.x1 && r.y0 == r.y1) [[likely]] {
      ++starts_[bucketOf(r.x0, r.y0) + 1];
      continue;
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) ++starts_[bucketOf(x, y) + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) starts_[b + 1] += starts_[b];
  // Filling advances each bucket's start to the next one's; shifted back afterwards.
  Item* items = items_.data();
  uint32_t* starts = starts_.data();
  for (uint32_t i = 0; i < n; ++i) {
    const CellRange& r = ranges_[i];
    const uint8_t group = groups != nullptr ? groups->group[i] : 0;
    const Aabb bounds = boxes[i];
    // Written field by field: an item built whole on the stack and copied stalls the copy.
    auto put = [&](int32_t x, int32_t y, uint8_t edges) {
      Item& it = items[starts[bucketOf(x, y)]++];
      it.bounds = bounds;
      it.box = i;
      it.x = x;
      it.y = y;
      it.group = group;
      it.edges = edges;
    };
    if (r.x0 == r.x1 && r.y0 == r.y1) [[likely]] {
      put(r.x0, r.y0, 0);
      continue;
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x)
        put(x, y, static_cast<uint8_t>((x != r.x0 ? 1 : 0) | (y != r.y0 ? 2 : 0)));
  }
  for (uint32_t b = buckets; b > 0; --b) starts_[b] = starts_[b - 1];
  starts_[0] = 0;
}

template <bool kHashed>
void Broadphase::PairsInBuckets(uint32_t buckets, std::vector<Pair>& out) {
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t begin = starts_[b], end = starts_[b + 1];
    if (end - begin < 2) continue;
    if (end - begin >= kSortedBucket) {
      PairsInCrowdedBucket<kHashed>(begin, end, out);
      continue;
    }
    for (uint32_t p = begin; p + 1 < end; ++p)
      for (uint32_t q = p + 1; q < end; ++q) TestItems<kHashed>(items_[p], items_[q], out);
  }
}

template <bool kHashed>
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
    const uint64_t meets = meets_[items_[runs_[r]].group];
    for (size_t t = r; t + 1 < runs_.size(); ++t) {
      if ((meets >> items_[runs_[t]].group & 1) == 0) continue;
      for (uint32_t p = runs_[r]; p < runs_[r + 1]; ++p) {
        const Item ip = items_[p];
        for (uint32_t q = t == r ? p + 1 : runs_[t]; q < runs_[t + 1]; ++q) {
          const Item& iq = items_[q];
          if (kHashed && (iq.x != ip.x || iq.y != ip.y)) continue;
          if ((ip.edges & iq.edges) != 0 || !AabbOverlap(ip.bounds, iq.bounds)) continue;
          out.emplace_back(ip.box, iq.box);
        }
      }
    }
  }
}

void Broadphase::FindPairs(std::span<const Aabb> boxes, std::vector<Pair>& out,
                           const Groups* groups) {
  out.clear();
  const auto n = static_cast<uint32_t>(boxes.size());
  if (n < 2) return;
  if (groups != nullptr)
    meets_ = *groups->meets;
  else
    meets_.fill(~uint64_t{0});

  // Cell size: the power of two nearest three times the mean of the boxes' larger sides, so a
  // typical box covers one to four cells and a cell holds a few boxes, and the grid stays put
  // while the mean wanders.
  float sum = 0;
  Vec2 least = boxes[0].min;
  for (const Aabb& b : boxes) {
    sum += std::max(b.max.x - b.min.x, b.max.y - b.min.y);
    least.x = std::min(least.x, b.min.x);
    least.y = std::min(least.y, b.min.y);
  }
  const double mean = std::max(kCellPerMean * static_cast<double>(sum) / n, 1e-4);
  cell_ = static_cast<float>(std::exp2(std::round(std::log2(mean))));
  invCell_ = 1.0f / cell_;
  origin_ = {std::floor(least.x * invCell_) * cell_, std::floor(least.y * invCell_) * cell_};
  // Far off, a multiple of the cell may round past the least corner: the corner itself then.
  origin_.x = std::min(origin_.x, least.x);
  origin_.y = std::min(origin_.y, least.y);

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
    PairsInBuckets<false>(buckets, out);
  } else {
    uint32_t buckets = 16;
    while (buckets < total) buckets <<= 1;
    const uint32_t mask = buckets - 1;
    auto hashed = [mask](int32_t x, int32_t y) {
      uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
      return (h ^ h >> 15) & mask;
    };
    Bucketize(boxes, groups, buckets, hashed);
    PairsInBuckets<true>(buckets, out);
  }

  // Large boxes against everything (each large pair once).
  for (size_t k = 0; k < large_.size(); ++k) {
    const uint32_t l = large_[k];
    const Aabb& bl = boxes[l];
    const uint64_t meets = meets_[groups != nullptr ? groups->group[l] : 0];
    for (uint32_t i = 0; i < n; ++i) {
      if (i == l) continue;
      if (ranges_[i].x0 > ranges_[i].x1 && i < l) continue;  // large, pair made from the other side
      if (groups != nullptr && (meets >> groups->group[i] & 1) == 0) continue;
      if (AabbOverlap(bl, boxes[i])) out.emplace_back(l, i);
    }
  }
}

}  // namespace engine
