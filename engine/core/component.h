// Base of everything that can sit on an object: engine parts (colliders, sprites, widgets) and
// game behaviours alike.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/pool.h"

namespace engine {

class Object;
class Transform;
class Engine;

class Component : public Pooled {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and the object is active in the hierarchy and not being destroyed.
  bool IsActiveAndEnabled() const;

  // The number of the component's exact type (component_type.h), set when it is added; 0 before.
  uint32_t typeId() const { return typeId_; }

  // A short type name for scene dumps.
  virtual std::string TypeName() const { return "Component"; }

 protected:
  // Called once, the first time the object is active after the component was added (never while
  // a scene or template is still being built).
  virtual void OnCreate() {}
  // Called whenever the component becomes active and enabled, and when it stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Called once when the component goes away with its object (after OnDisable).
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class Engine;
  Object* object_ = nullptr;
  uint32_t typeId_ = 0;
  bool enabled_ = true;
  bool created_ = false;    // OnCreate ran
  bool live_ = false;       // OnEnable ran without a matching OnDisable
  bool destroyed_ = false;  // OnDestroy ran
};

}  // namespace engine
