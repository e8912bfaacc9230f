// Base of every game behaviour: the per-frame, fixed-step and contact callbacks, and the routines
// it owns.
#pragma once

#include "engine/core/component.h"
#include "engine/routine/routine.h"

namespace engine {

class Collider;
struct RoutineState;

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

 private:
  bool started_ = false;
  bool acting_ = false;  // started, live and not being destroyed: gets per-frame calls
  bool startQueued_ = false;
  RoutineState* routines_ = nullptr;  // its live routines (routine_scheduler.h)
};

}  // namespace engine
