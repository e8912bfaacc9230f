#include "engine/physics/broadphase.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

namespace engine {

namespace {
// A box covering more cells than this goes to the list tested against every box.
constexpr int64_t kMaxCellsPerBox = 16;
// Cell coordinates are kept well inside int32 so far-off boxes cannot overflow them.
constexpr float kMaxCellCoord = 1 << 28;
// Cell size over the mean box size (before rounding to a power of two).
constexpr double kCellPerMean = 3;

using Floats = Broadphase::Floats;
using Ints = Broadphase::Ints;

// One bit per lane of a comparison's outcome (all ones or zero), the first lane lowest.
uint32_t LaneBits(Ints v) {
#if defined(__SSE2__)
  return static_cast<uint32_t>(_mm_movemask_ps(std::bit_cast<__m128>(v)));
#else
  const Ints bits = v & Ints{1, 2, 4, 8};
  return static_cast<uint32_t>(bits[0] | bits[1] | bits[2] | bits[3]);
#endif
}
}  // namespace

int32_t Broadphase::CellOf(float v, float origin) const {
  // v is never below the origin (at most the least corner), so truncating is flooring.
  return static_cast<int32_t>(std::clamp((v - origin) * invCell_, 0.0f, kMaxCellCoord));
}

template <bool kHashed, typename BucketOf>
void Broadphase::Bucketize(uint32_t buckets, BucketOf bucketOf) {
  // Room past the end: a box in one column or row still adds nothing to a neighbour's count.
  starts_.assign(buckets + 2, 0);
  const auto n = static_cast<uint32_t>(ranges_.size());
  // Boxes within two by two cells (nearly all) are counted and filed without a branch on how
  // many cells they cover, which varies from box to box and so would be guessed wrong often.
  auto small = [](const CellRange& r) { return r.x1 - r.x0 <= 1 && r.y1 - r.y0 <= 1; };
  uint32_t* starts = starts_.data();
  for (uint32_t i = 0; i < n; ++i) {
    const CellRange& r = ranges_[i];
    if (r.x0 > r.x1) continue;  // a large box
    if (small(r)) [[likely]] {
      const uint32_t wide = r.x1 > r.x0 ? 1 : 0, tall = r.y1 > r.y0 ? 1 : 0;
      starts[bucketOf(r.x0, r.y0) + 1] += 1;
      starts[bucketOf(r.x0 + 1, r.y0) + 1] += wide;
      starts[bucketOf(r.x0, r.y0 + 1) + 1] += tall;
      starts[bucketOf(r.x0 + 1, r.y0 + 1) + 1] += wide & tall;
      continue;
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x) ++starts[bucketOf(x, y) + 1];
  }
  for (uint32_t b = 0; b < buckets; ++b) starts[b + 1] += starts[b];
  // Filling advances each bucket's start to the next one's; shifted back afterwards. A cell a
  // small box does not cover gets its item written to a spare slot instead.
  Item* items = items_.data();
  Cell* cells = cells_.data();
  Item spareItem = 0;
  Cell spareCell{};
  auto put = [&](uint32_t item, int32_t x, int32_t y, uint32_t real) {
    const uint32_t bucket = bucketOf(x, y);
    const uint32_t at = starts[bucket];
    *(real != 0 ? &items[at] : &spareItem) = item;
    if constexpr (kHashed) *(real != 0 ? &cells[at] : &spareCell) = {x, y};
    starts[bucket] = at + real;
  };
  for (uint32_t i = 0; i < n; ++i) {
    const CellRange& r = ranges_[i];
    if (r.x0 > r.x1) continue;
    const uint32_t item = i << 2;
    if (small(r)) [[likely]] {
      const uint32_t wide = r.x1 > r.x0 ? 1 : 0, tall = r.y1 > r.y0 ? 1 : 0;
      put(item, r.x0, r.y0, 1);
      put(item | 1, r.x0 + 1, r.y0, wide);
      put(item | 2, r.x0, r.y0 + 1, tall);
      put(item | 3, r.x0 + 1, r.y0 + 1, wide & tall);
      continue;
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
      for (int32_t x = r.x0; x <= r.x1; ++x)
        put(item | (x != r.x0 ? 1u : 0u) | (y != r.y0 ? 2u : 0u), x, y, 1);
  }
  for (uint32_t b = buckets; b > 0; --b) starts[b] = starts[b - 1];
  starts[0] = 0;
}

template <bool kHashed>
Broadphase::Pair* Broadphase::PairsInBuckets(uint32_t buckets, Pair* at) {
  for (uint32_t b = 0; b < buckets; ++b) {
    const uint32_t begin = starts_[b], end = starts_[b + 1];
    if (end - begin < 2) continue;
    if (end - begin >= kSortedBucket) {
      at = PairsInCrowdedBucket<kHashed>(begin, end, at);
      continue;
    }
    for (uint32_t p = begin; p + 1 < end; ++p)
      for (uint32_t q = p + 1; q < end; ++q) at = TestItems<kHashed>(p, q, at);
  }
  return at;
}

template <bool kHashed>
Broadphase::Pair* Broadphase::PairsInCrowdedBucket(uint32_t begin, uint32_t end, Pair* at) {
  // Many boxes in one cell (a volley at its spawn point): sorted into runs by group, only runs
  // whose groups meet are tested against each other, so boxes that never pair cost nothing. The
  // order within a group stays that of the boxes.
  auto byGroup = [this](Item a, Item b) {
    const uint8_t ga = group_[a >> 2], gb = group_[b >> 2];
    return ga != gb ? ga < gb : a < b;
  };
  if constexpr (kHashed) {
    // The cells go along with their items.
    sorted_.clear();
    for (uint32_t i = begin; i < end; ++i) sorted_.push_back({items_[i], cells_[i]});
    std::sort(sorted_.begin(), sorted_.end(),
              [&](const auto& a, const auto& b) { return byGroup(a.first, b.first); });
    for (uint32_t i = begin; i < end; ++i) {
      items_[i] = sorted_[i - begin].first;
      cells_[i] = sorted_[i - begin].second;
    }
  } else {
    std::sort(items_.begin() + begin, items_.begin() + end, byGroup);
  }
  runs_.clear();
  for (uint32_t i = begin; i < end; ++i)
    if (i == begin || group_[items_[i] >> 2] != group_[items_[i - 1] >> 2]) runs_.push_back(i);
  runs_.push_back(end);
  for (size_t r = 0; r + 1 < runs_.size(); ++r) {
    const uint64_t meets = meets_[group_[items_[runs_[r]] >> 2]];
    for (size_t t = r; t + 1 < runs_.size(); ++t) {
      if ((meets >> group_[items_[runs_[t]] >> 2] & 1) == 0) continue;
      // The runs' groups meet: only the boxes (and for a hashed grid the cells) are tested.
      for (uint32_t p = runs_[r]; p < runs_[r + 1]; ++p) {
        const Item ip = items_[p];
        const uint32_t a = ip >> 2;
        const Aabb ba = boxes_[a];
        for (uint32_t q = t == r ? p + 1 : runs_[t]; q < runs_[t + 1]; ++q) {
          const Item iq = items_[q];
          const Aabb& bb = boxes_[iq >> 2];
          bool keep = (ip & iq & 3) == 0;
          if constexpr (kHashed)
            keep &= (cells_[p].x == cells_[q].x) & (cells_[p].y == cells_[q].y);
          keep &= (ba.min.x <= bb.max.x) & (bb.min.x <= ba.max.x) & (ba.min.y <= bb.max.y) &
                  (bb.min.y <= ba.max.y);
          *at = {a, iq >> 2};
          at += keep ? 1 : 0;
        }
      }
    }
  }
  return at;
}

size_t Broadphase::Candidates(uint32_t buckets) const {
  size_t tests = 0;
  for (uint32_t b = 0; b < buckets; ++b) {
    const size_t k = starts_[b + 1] - starts_[b];
    tests += k * (k - 1) / 2;
  }
  return tests;
}

std::span<Broadphase::Pair> Broadphase::FindPairs(std::span<const Aabb> boxes,
                                                  const Groups* groups) {
  const auto n = static_cast<uint32_t>(boxes.size());
  if (n < 2) return {};
  boxes_ = boxes;
  if (groups != nullptr) {
    meets_ = groups->meets->data();
    group_ = groups->group.data();
  } else {
    static constexpr std::array<uint64_t, kGroups> kAllMeet = [] {
      std::array<uint64_t, kGroups> all{};
      all.fill(~uint64_t{0});
      return all;
    }();
    meets_ = kAllMeet.data();
    if (noGroups_.size() < n) noGroups_.resize(n, 0);
    group_ = noGroups_.data();
  }
  if (n <= kFewBoxes) return AllPairs();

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
  size_t found = 0;
  // One spare column and row, never holding a box, for the neighbours a small box's filing looks
  // at without covering them.
  const int64_t width = int64_t{maxCell.x} + 2, height = int64_t{maxCell.y} + 2;
  if (width * height <= std::max<int64_t>(4 * total, 4096)) {
    const auto w = static_cast<uint32_t>(width);
    const auto buckets = static_cast<uint32_t>(width * height);
    auto dense = [w](int32_t x, int32_t y) {
      return static_cast<uint32_t>(y) * w + static_cast<uint32_t>(x);
    };
    Bucketize<false>(buckets, dense);
    Reserve(Candidates(buckets), large_.size() * n);
    found = static_cast<size_t>(PairsInBuckets<false>(buckets, pairs_.data()) - pairs_.data());
  } else {
    uint32_t buckets = 16;
    while (buckets < total) buckets <<= 1;
    const uint32_t mask = buckets - 1;
    auto hashed = [mask](int32_t x, int32_t y) {
      uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
      return (h ^ h >> 15) & mask;
    };
    cells_.resize(static_cast<size_t>(total));
    Bucketize<true>(buckets, hashed);
    Reserve(Candidates(buckets), large_.size() * n);
    found = static_cast<size_t>(PairsInBuckets<true>(buckets, pairs_.data()) - pairs_.data());
  }

  // Large boxes against everything (each large pair once).
  for (size_t k = 0; k < large_.size(); ++k) {
    const uint32_t l = large_[k];
    const Aabb& bl = boxes[l];
    const uint64_t meets = meets_[group_[l]];
    for (uint32_t i = 0; i < n; ++i) {
      if (i == l) continue;
      if (ranges_[i].x0 > ranges_[i].x1 && i < l) continue;  // large, pair made from the other side
      if ((meets >> group_[i] & 1) == 0) continue;
      if (AabbOverlap(bl, boxes[i])) pairs_[found++] = {l, i};
    }
  }
  return {pairs_.data(), found};
}

std::span<Broadphase::Pair> Broadphase::AllPairs() {
  const auto n = static_cast<uint32_t>(boxes_.size());
  Reserve(size_t{n} * (n - 1) / 2, 0);
  // The boxes' edges side by side, four to a vector, so one test covers four boxes; the room past
  // the last box holds boxes that overlap nothing.
  const uint32_t chunks = (n + 3) / 4;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  edges_.resize(size_t{chunks} * 4);
  for (uint32_t c = 0; c < chunks; ++c) {
    Aabb four[4];
    for (uint32_t k = 0; k < 4; ++k)
      four[k] = c * 4 + k < n ? boxes_[c * 4 + k] : Aabb{{kInf, kInf}, {-kInf, -kInf}};
    Floats* e = &edges_[size_t{c} * 4];
    e[0] = Floats{four[0].min.x, four[1].min.x, four[2].min.x, four[3].min.x};
    e[1] = Floats{four[0].min.y, four[1].min.y, four[2].min.y, four[3].min.y};
    e[2] = Floats{four[0].max.x, four[1].max.x, four[2].max.x, four[3].max.x};
    e[3] = Floats{four[0].max.y, four[1].max.y, four[2].max.y, four[3].max.y};
  }
  // For each group, the boxes it may pair with, as one bit per box; made once per group in use.
  std::array<uint64_t, kGroups> members{};
  uint64_t present = 0;
  for (uint32_t i = 0; i < n; ++i) {
    members[group_[i]] |= uint64_t{1} << i;
    present |= uint64_t{1} << group_[i];
  }
  std::array<uint64_t, kGroups> partners;
  uint64_t known = 0;

  Pair* at = pairs_.data();
  for (uint32_t i = 0; i + 1 < n; ++i) {
    const uint8_t g = group_[i];
    if ((known >> g & 1) == 0) {
      uint64_t m = 0;
      for (uint64_t h = meets_[g] & present; h != 0; h &= h - 1) m |= members[__builtin_ctzll(h)];
      partners[g] = m;
      known |= uint64_t{1} << g;
    }
    const Aabb& a = boxes_[i];
    const Floats minX = {a.min.x, a.min.x, a.min.x, a.min.x};
    const Floats minY = {a.min.y, a.min.y, a.min.y, a.min.y};
    const Floats maxX = {a.max.x, a.max.x, a.max.x, a.max.x};
    const Floats maxY = {a.max.y, a.max.y, a.max.y, a.max.y};
    uint64_t overlap = 0;
    for (uint32_t c = (i + 1) / 4; c < chunks; ++c) {
      const Floats* e = &edges_[size_t{c} * 4];
      const Ints hit = (minX <= e[2]) & (e[0] <= maxX) & (minY <= e[3]) & (e[1] <= maxY);
      overlap |= uint64_t{LaneBits(hit)} << (4 * c);
    }
    // Each pair once: only the boxes after this one.
    for (uint64_t found = overlap & partners[g] & (~uint64_t{0} << i << 1); found != 0;
         found &= found - 1)
      *at++ = {i, static_cast<uint32_t>(__builtin_ctzll(found))};
  }
  return {pairs_.data(), static_cast<size_t>(at - pairs_.data())};
}

void Broadphase::Reserve(size_t gridTests, size_t largeTests) {
  const size_t need = gridTests + largeTests;
  if (pairs_.size() < need) pairs_.resize(std::max(need, 2 * pairs_.size()));
}

}  // namespace engine
