#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/physics2d.h"

namespace engine {

namespace {
uint32_t gNextColliderId = 1;  // game thread only
}

Collider::Collider() : id_(gNextColliderId++) {}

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
  const Quat q = t.Rotation();
  const Vec3 scale = t.LossyScale();
  ColliderFrame frame;
  frame.origin = t.Position().xy();
  // The first two columns of the rotation matrix, cut to the screen plane: where the turned x
  // and y axes point on screen.
  frame.axisX = {1 - 2 * (q.y * q.y + q.z * q.z), 2 * (q.x * q.y + q.z * q.w)};
  frame.axisY = {2 * (q.x * q.y - q.z * q.w), 1 - 2 * (q.x * q.x + q.z * q.z)};
  frame.scale = scale.xy();
  return MakeShape(frame);
}

Shape BoxCollider::MakeShape(const ColliderFrame& frame) const {
  Vec2 half{std::fabs(size.x * frame.scale.x) * 0.5f, std::fabs(size.y * frame.scale.y) * 0.5f};
  return MakeBox(frame.Place(offset), frame.axisX * half.x, frame.axisY * half.y);
}

Shape CircleCollider::MakeShape(const ColliderFrame& frame) const {
  float s = std::max(std::fabs(frame.scale.x), std::fabs(frame.scale.y));
  return MakeCircle(frame.Place(offset), std::fabs(radius) * s);
}

}  // namespace engine
