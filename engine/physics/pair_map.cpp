#include "engine/physics/pair_map.h"

#include <algorithm>
#include <utility>

namespace engine {

void PairMap::Set(uint64_t key, uint32_t value) {
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  for (size_t i = Home(key);; i = (i + 1) & mask_) {
    Slot& s = slots_[i];
    if (s.key == key) {
      s.value = value;
      return;
    }
    if (s.key == kEmpty) {
      s = {key, value};
      ++count_;
      return;
    }
  }
}

void PairMap::Erase(uint64_t key) {
  if (count_ == 0) return;
  size_t hole = Home(key);
  while (slots_[hole].key != key) {
    if (slots_[hole].key == kEmpty) return;
    hole = (hole + 1) & mask_;
  }
  // Shift back every later key of the run that may sit in the hole (its home is not between the
  // hole and its slot), so a search never stops early at the hole.
  for (size_t i = (hole + 1) & mask_; slots_[i].key != kEmpty; i = (i + 1) & mask_) {
    const size_t home = Home(slots_[i].key);
    const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (stays) continue;
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole].key = kEmpty;
  --count_;
}

void PairMap::Clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  count_ = 0;
}

void PairMap::Grow() {
  const size_t size = std::max<size_t>(64, slots_.size() * 2);
  std::vector<Slot> old(size);
  old.swap(slots_);
  mask_ = size - 1;
  shift_ = 64 - __builtin_ctzll(size);
  count_ = 0;
  for (const Slot& s : old)
    if (s.key != kEmpty) Set(s.key, s.value);
}

}  // namespace engine
