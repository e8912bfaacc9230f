/*
 * Keeps an object's cached active state and its parent and child links in step, and tells the
 * engine of each change. SetActive and SetParent both end in RefreshActive, which carries a
 * changed state to the components first and then down through the children. Attach activates a new
 * component itself when the object is already active.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

Object::Object(Engine& engine, uint64_t id, std::string name)
    : engine_(engine), id_(id), name_(std::move(name)) {}

Object::~Object() = default;

void Object::SetName(std::string name) {
  if (name == name_) return;
  std::string old = std::exchange(name_, std::move(name));
  engine_.NameChanged(*this, old);
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_.ActivityChanged();
  RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

void Object::RefreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk: a child whose own flag is off stays inactive when its
  // parent turns on, so nothing below it is visited.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  engine_.ActivityChanged();
  if (destroyed_) return;
  engine_.Findable(*this);
  // Callbacks may add components or children: walk by index over what exists now.
  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component& c = *components_[i];
    if (now)
      engine_.ActivateComponent(c);
    else
      engine_.DeactivateComponent(c);
  }
  // Walks a copy, since a callback may add or move children and so invalidate iterators into
  // children_.
  std::vector<Object*> kids = children_;
  for (Object* child : kids) child->RefreshActive(activeInHierarchy_);
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  for (Object* p = parent; p != nullptr; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values must be read before parent_ changes, as they depend on the old parent.
  Vec3 pos = transform_.Position();
  Quat rot = transform_.Rotation();
  Vec3 scale = transform_.LossyScale();
  if (parent_ != nullptr) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  engine_.ActivityChanged();
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (keepWorld) {
    transform_.SetPosition(pos);
    transform_.SetRotation(rot);
    Vec3 ps = parent_ ? parent_->transform_.LossyScale() : Vec3{1, 1, 1};
    // World scale 6 under a parent scale of 2 gives local 3; a zero parent scale keeps the world
    // value instead of dividing.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform_.localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
  }
  RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

Object* Object::FindChild(const std::string& name) const {
  for (Object* c : children_) {
    if (c->name_ == name && !c->destroyRequested_) return c;
    if (Object* d = c->FindChild(name)) return d;
  }
  return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component, uint32_t typeId) {
  Component& c = *component;
  c.object_ = this;
  c.typeId_ = typeId;
  components_.push_back(std::move(component));
  // Must match components_ index for index, because typed lookups read both with one index.
  componentTypes_.push_back(typeId);
  engine_.ComponentAdded(c);
  if (activeInHierarchy()) engine_.ActivateComponent(c);
}

}  // namespace engine
