#include "engine/core/pool.h"

#include <array>
#include <new>
#include <vector>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPassThrough = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPassThrough = true;
#else
constexpr bool kPassThrough = false;
#endif
#else
constexpr bool kPassThrough = false;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 1024;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;
// Chunks start on a cache line, so a size class that is a multiple of 64 bytes keeps each of its
// objects on lines of its own.
constexpr std::align_val_t kChunkAlignment{64};

struct FreeNode {
  FreeNode* next;
};

struct SizeClass {
  FreeNode* free = nullptr;
  char* bump = nullptr;
  char* end = nullptr;
};

struct Pools {
  std::array<SizeClass, kClasses> classes{};
  std::vector<void*> chunks;
  ~Pools() {
    for (void* c : chunks) ::operator delete(c, kChunkAlignment);
  }
};

Pools& Get() {
  // Deliberately never destroyed: objects freed during static destruction still find their pool.
  static Pools* pools = new Pools;
  return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Pool::Allocate(std::size_t size) {
  if (kPassThrough || size == 0 || size > kMaxPooled) return ::operator new(size);
  Pools& pools = Get();
  SizeClass& c = pools.classes[ClassOf(size)];
  if (c.free != nullptr) {
    FreeNode* n = c.free;
    c.free = n->next;
    return n;
  }
  std::size_t bytes = (ClassOf(size) + 1) * kGranule;
  if (c.bump == nullptr || c.bump + bytes > c.end) {
    char* chunk = static_cast<char*>(::operator new(kChunkBytes, kChunkAlignment));
    pools.chunks.push_back(chunk);
    c.bump = chunk;
    c.end = chunk + kChunkBytes;
  }
  void* p = c.bump;
  c.bump += bytes;
  return p;
}

void Pool::Free(void* p, std::size_t size) noexcept {
  if (p == nullptr) return;
  if (kPassThrough || size == 0 || size > kMaxPooled) {
    ::operator delete(p);
    return;
  }
  SizeClass& c = Get().classes[ClassOf(size)];
  auto* n = static_cast<FreeNode*>(p);
  n->next = c.free;
  c.free = n;
}

}  // namespace engine
