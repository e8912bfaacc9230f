// Base of every game behaviour: the per-frame, fixed-step and contact callbacks, and the routines
// it owns.
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {

class Collider;
struct RoutineState;
class Behaviour;

// The contact callbacks, one bit each: which of them a behaviour's class overrides.
enum ContactCallback : uint8_t {
  kTriggerEnterCallback = 1 << 0,
  kTriggerStayCallback = 1 << 1,
  kTriggerExitCallback = 1 << 2,
  kCollisionEnterCallback = 1 << 3,
  kCollisionExitCallback = 1 << 4,
  kEveryContactCallback = 0x1f,
};

class Behaviour : public Component {
 public:
  std::string TypeName() const override { return "Behaviour"; }

  // Starts a routine owned by this behaviour; it runs at once up to its first wait. Refused (empty
  // handle, routine discarded) while the behaviour is not active and enabled.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  friend class Engine;
  friend class Object;
  friend class RoutineScheduler;

  // Once, before the object's first frame (deferred to the start of the next frame).
  virtual void OnStart() {}
  // Every frame, also at time scale 0.
  virtual void OnUpdate() {}
  // Every fixed step, before the physics step.
  virtual void OnFixedStep() {}

 public:
  // Contacts (2D). `other` is the other object's collider. Public so the physics can call them.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

  // The contact callbacks its class overrides (ContactCallback bits), known from the class when
  // it is added: the physics calls no other, so a contact that no side listens to costs no call.
  uint8_t contactCallbacks() const { return contactCallbacks_; }

 private:
  friend class Object;
  template <typename T>
  static constexpr uint8_t ContactCallbacksOf();

  bool started_ = false;
  bool acting_ = false;  // started, live and not being destroyed: gets per-frame calls
  bool startQueued_ = false;
  uint8_t contactCallbacks_ = kEveryContactCallback;
  RoutineState* routines_ = nullptr;  // its live routines (routine_scheduler.h)
};

namespace detail {
// True when `&T::OnX` is still the base class's own member: neither T nor a class between
// overrides it. A member T hides, overloads or makes inaccessible counts as overridden.
using ContactMember = void (Behaviour::*)(Collider&);
template <typename T>
constexpr bool kInheritsTriggerEnter = requires {
  { &T::OnTriggerEnter } -> std::same_as<ContactMember>;
};
template <typename T>
constexpr bool kInheritsTriggerStay = requires {
  { &T::OnTriggerStay } -> std::same_as<ContactMember>;
};
template <typename T>
constexpr bool kInheritsTriggerExit = requires {
  { &T::OnTriggerExit } -> std::same_as<ContactMember>;
};
template <typename T>
constexpr bool kInheritsCollisionEnter = requires {
  { &T::OnCollisionEnter } -> std::same_as<ContactMember>;
};
template <typename T>
constexpr bool kInheritsCollisionExit = requires {
  { &T::OnCollisionExit } -> std::same_as<ContactMember>;
};
}  // namespace detail

template <typename T>
constexpr uint8_t Behaviour::ContactCallbacksOf() {
  uint8_t bits = 0;
  if (!detail::kInheritsTriggerEnter<T>) bits |= kTriggerEnterCallback;
  if (!detail::kInheritsTriggerStay<T>) bits |= kTriggerStayCallback;
  if (!detail::kInheritsTriggerExit<T>) bits |= kTriggerExitCallback;
  if (!detail::kInheritsCollisionEnter<T>) bits |= kCollisionEnterCallback;
  if (!detail::kInheritsCollisionExit<T>) bits |= kCollisionExitCallback;
  return bits;
}

}  // namespace engine
