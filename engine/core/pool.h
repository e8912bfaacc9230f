// Size-class pools for the engine's many small, short-lived allocations (components, coroutine
// frames, routine records). Keeping each size together in big chunks keeps the per-frame loops
// walking neighbouring memory instead of wherever the general heap put things.
//
// Game-thread only: not thread-safe. Under the sanitizers it forwards to the general heap so that
// use-after-free is still caught.
#pragma once

#include <cstddef>

namespace engine {

class Pool {
 public:
  static void* Allocate(std::size_t size);
  static void Free(void* p, std::size_t size) noexcept;
};

// Give a class pooled storage: `struct X : Pooled { ... }` (sized delete needs a virtual
// destructor in polymorphic hierarchies, which Component has).
struct Pooled {
  static void* operator new(std::size_t size) { return Pool::Allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept { Pool::Free(p, size); }
};

}  // namespace engine
