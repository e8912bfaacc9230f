// Weak handles to scene objects and their components. Object ids are never reused, so a handle
// kept across frames can always tell whether its object is still there: `Get()` is null once the
// object has been destroyed (from the destroy request on, as `Find` sees it) or freed, or when the
// handle was never set. Keep one of these, not a plain pointer, wherever a pointer would outlive
// the frame it was taken in.
#pragma once

#include <cstdint>

#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {

class ObjectRef {
 public:
  ObjectRef() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a ref is taken where a pointer was kept
  ObjectRef(Object* o) : engine_(o ? &o->engine() : nullptr), id_(o ? o->id() : 0) {}
  ObjectRef(Object& o) : ObjectRef(&o) {}  // NOLINT(google-explicit-constructor)

  // The object while it lives and no destroy was requested; null otherwise.
  Object* Get() const {
    if (engine_ == nullptr) return nullptr;
    Object* o = engine_->FindById(id_);
    return o != nullptr && !o->IsDestroyRequested() ? o : nullptr;
  }
  // The object until it is freed at the end of the frame of its destroy request: for code that
  // must still reach an object that is going away (its last contacts, its own undo).
  Object* GetEvenIfDestroying() const { return engine_ ? engine_->FindById(id_) : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  Object* operator->() const { return Get(); }
  uint64_t id() const { return id_; }
  void Reset() { *this = ObjectRef(); }

  friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

 private:
  Engine* engine_ = nullptr;
  uint64_t id_ = 0;
};

// A component on an object held by a weak handle: valid while its object lives. Components go
// away only with their object, so the object's life is the component's.
template <typename T>
class ComponentRef {
 public:
  ComponentRef() = default;
  // NOLINTNEXTLINE(google-explicit-constructor)
  ComponentRef(T* c) : object_(c ? &c->object() : nullptr), component_(c) {}
  ComponentRef(T& c) : ComponentRef(&c) {}  // NOLINT(google-explicit-constructor)

  T* Get() const { return object_.Get() != nullptr ? component_ : nullptr; }
  T* GetEvenIfDestroying() const {
    return object_.GetEvenIfDestroying() != nullptr ? component_ : nullptr;
  }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  const ObjectRef& object() const { return object_; }
  void Reset() { *this = ComponentRef(); }

 private:
  ObjectRef object_;
  T* component_ = nullptr;
};

}  // namespace engine
