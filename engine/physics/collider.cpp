#include "engine/physics/collider.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics2d.h"

namespace engine {

namespace {
uint32_t gNextColliderId = 1;  // game thread only
}

Collider::Collider(Shape::Kind kind) : kind_(kind), id_(gNextColliderId++) {}

Collider::~Collider() {
  // Normally OnDisable has already taken it out; this covers a collider freed while live.
  if (physics_ != nullptr && slot_ >= 0) physics_->Forget(*this);
}

void Collider::OnEnable() {
  physics_ = &engine().physics();
  physics_->Register(*this);
}

void Collider::OnDisable() {
  if (physics_ != nullptr) physics_->Unregister(*this);
}

Shape Collider::WorldShape() const {
  const Transform& t = transform();
  Shape s;
  // Most colliders sit on root objects, whose world placement is their local one.
  if (object().parent() == nullptr) {
    PlaceShape(ColliderFrame::Of(t.localPosition, t.localRotation, t.localScale), s);
  } else {
    const Transform::Placement w = t.World();
    PlaceShape(ColliderFrame::Of(w.position, w.rotation, w.scale), s);
  }
  return s;
}

}  // namespace engine
