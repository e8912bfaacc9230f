// An open-addressing hash map from a pair of 32-bit ids to a 32-bit index: the physics finds the
// contact of two colliders in it without searching either collider's list of contacts. Linear
// probing, kept at most half full, with deletion by shifting back (no tombstones), so a map that
// sees many contacts come and go stays as fast as a fresh one. A slot holds its key and value
// together, so a lookup touches one cache line; Prefetch lets a caller ask for that line ahead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PairMap {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  // The same key whichever way round the pair is given.
  static uint64_t Key(uint32_t a, uint32_t b) {
    return a < b ? (uint64_t{a} << 32 | b) : (uint64_t{b} << 32 | a);
  }

  // The value under `key`, or kNone.
  uint32_t Find(uint64_t key) const {
    if (count_ == 0) return kNone;
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return slots_[i].value;
      if (slots_[i].key == kEmpty) return kNone;
    }
  }
  // Starts loading the slot `key` would be found in, for a Find soon after.
  void Prefetch(uint64_t key) const {
    if (count_ != 0) __builtin_prefetch(&slots_[Home(key)]);
  }
  // Sets the value under `key`, adding the key if it is not there.
  void Set(uint64_t key, uint32_t value);
  // Takes `key` out; nothing happens when it is not there.
  void Erase(uint64_t key);
  void Clear();
  size_t size() const { return count_; }

 private:
  // Two different ids never make this key (it would need a == b == UINT32_MAX).
  static constexpr uint64_t kEmpty = UINT64_MAX;
  struct Slot {
    uint64_t key = kEmpty;
    uint32_t value = 0;
  };
  size_t Home(uint64_t key) const {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
  }
  void Grow();

  std::vector<Slot> slots_;
  size_t count_ = 0;
  size_t mask_ = 0;
  int shift_ = 64;
};

}  // namespace engine
