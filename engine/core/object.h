// A scene object: name, tag, layer, active flag, place in the hierarchy, transform, components.
// Objects are created and owned by the Engine; game code holds plain pointers that stay valid until
// the end of the frame in which the object is destroyed.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/component_type.h"
#include "engine/core/pool.h"
#include "engine/core/transform.h"

namespace engine {

class Engine;
class Object;

// The objects of one name that Find may return, oldest first (engine.h).
struct NameList {
  Object* first = nullptr;
  Object* last = nullptr;
};

class Object : public Pooled {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Own flag, and whether the object and all its parents are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyRequested_; }
  void SetActive(bool active);

  bool IsDestroyRequested() const { return destroyRequested_; }
  uint64_t id() const { return id_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  // Hierarchy. Children keep their order; a child moves and dies with its parent.
  Object* parent() const { return parent_; }
  // Re-parents; with keepWorld the world position, rotation and scale are kept.
  void SetParent(Object* parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  // nullptr when out of range.
  Object* GetChild(size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
  }
  const std::vector<Object*>& children() const { return children_; }
  // A descendant by name, searched depth-first in child order, active or not.
  Object* FindChild(const std::string& name) const;

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    if constexpr (std::is_base_of_v<Behaviour, T>)
      ref.Behaviour::contactCallbacks_ = Behaviour::ContactCallbacksOf<T>();
    Attach(std::move(owned), ComponentTypeId<T>());
    return ref;
  }
  // The first component that is a T (its exact type or derived from it), or null.
  template <typename T>
  T* GetComponent() const {
    return FirstOfKind(ComponentKind<T>());
  }
  template <typename T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (Object* child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    const ComponentKind<T> kind;
    const size_t n = componentTypes_.size();
    for (size_t i = 0; i < n; ++i)
      if (kind.Of(componentTypes_[i], *components_[i]))
        out.push_back(KnownComponentAs<T>(*components_[i]));
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Engine& engine() const { return engine_; }

 private:
  friend class Engine;
  friend class Component;
  Object(Engine& engine, uint64_t id, std::string name);

  void Attach(std::unique_ptr<Component> component, uint32_t typeId);
  template <typename T>
  T* FirstOfKind(const ComponentKind<T>& kind) const {
    const size_t n = componentTypes_.size();
    for (size_t i = 0; i < n; ++i)
      if (kind.Of(componentTypes_[i], *components_[i])) return KnownComponentAs<T>(*components_[i]);
    return nullptr;
  }
  void RefreshActive(bool parentActive);
  void MarkDestroyed();

  Engine& engine_;
  uint64_t id_;
  // What the per-step and per-contact walks read (the physics each step: layer, parent, placement,
  // components) first, together in the first cache lines.
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool destroyed_ = false;  // OnDestroy sent; about to be freed
  Object* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<uint32_t> componentTypes_;  // beside components_: a lookup reads only these
  std::string name_;
  std::string tag_ = "Untagged";
  // Its place in its name's list while Find may return it (null list: not in one).
  NameList* nameList_ = nullptr;
  Object* namePrev_ = nullptr;
  Object* nameNext_ = nullptr;
  std::vector<Object*> children_;
};

}  // namespace engine
