/*
 * Passes a behaviour's routine calls to the engine's scheduler, naming the behaviour as owner when
 * starting or stopping all.
 */
#include "engine/core/behaviour.h"

#include "engine/core/engine.h"

namespace engine {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  return engine().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { engine().routines().Stop(handle); }

void Behaviour::StopAllRoutines() { engine().routines().StopAll(*this); }

}  // namespace engine
