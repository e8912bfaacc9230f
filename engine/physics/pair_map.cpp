#include "engine/physics/pair_map.h"

#include <algorithm>
#include <utility>

namespace engine {

void PairMap::Set(uint64_t key, uint32_t value) {
  if ((count_ + 1) * 2 > keys_.size()) Grow();
  for (size_t i = Home(key);; i = (i + 1) & mask_) {
    if (keys_[i] == key) {
      values_[i] = value;
      return;
    }
    if (keys_[i] == kEmpty) {
      keys_[i] = key;
      values_[i] = value;
      ++count_;
      return;
    }
  }
}

void PairMap::Erase(uint64_t key) {
  if (count_ == 0) return;
  size_t hole = Home(key);
  while (keys_[hole] != key) {
    if (keys_[hole] == kEmpty) return;
    hole = (hole + 1) & mask_;
  }
  // Shift back every later key of the run that may sit in the hole (its home is not between the
  // hole and its slot), so a search never stops early at the hole.
  for (size_t i = (hole + 1) & mask_; keys_[i] != kEmpty; i = (i + 1) & mask_) {
    const size_t home = Home(keys_[i]);
    const bool stays = hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
    if (stays) continue;
    keys_[hole] = keys_[i];
    values_[hole] = values_[i];
    hole = i;
  }
  keys_[hole] = kEmpty;
  --count_;
}

void PairMap::Clear() {
  std::fill(keys_.begin(), keys_.end(), kEmpty);
  count_ = 0;
}

void PairMap::Grow() {
  const size_t size = std::max<size_t>(64, keys_.size() * 2);
  std::vector<uint64_t> oldKeys(size, kEmpty);
  std::vector<uint32_t> oldValues(size);
  oldKeys.swap(keys_);
  oldValues.swap(values_);
  mask_ = size - 1;
  shift_ = 64 - __builtin_ctzll(size);
  count_ = 0;
  for (size_t i = 0; i < oldKeys.size(); ++i)
    if (oldKeys[i] != kEmpty) Set(oldKeys[i], oldValues[i]);
}

}  // namespace engine
