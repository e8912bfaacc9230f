// Keeps every started routine and resumes each when what it waits for has come.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/routine.h"

namespace engine {

class Time;

struct RoutineState {
  uint64_t id = 0;
  Routine::Handle handle{};
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  uint64_t suspendFrame = 0;  // frame in which it last suspended
  double wakeAt = 0;          // game or real time at which a timed wait ends
  std::function<bool()> until;
  RoutineState* child = nullptr;   // routine this one waits for
  RoutineState* parent = nullptr;  // routine waiting for this one
  bool running = false;            // inside a resume right now
  bool finished = false;
  bool cancelled = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  // Takes the routine, runs it at once up to its first wait. Returns an empty handle when the
  // owner is not active (the routine is then discarded unrun).
  RoutineHandle Start(Behaviour& owner, Routine routine);
  // Ends a routine silently; a routine stopping itself ends at its next wait.
  void Stop(RoutineHandle handle);
  void StopAll(Behaviour& owner);
  bool IsRunning(RoutineHandle handle) const;

  // Once a frame, after the per-frame calls.
  void ResumeDue();
  // Drops every routine (scene change, engine shutdown).
  void Clear();

  size_t Count() const { return live_; }

  // Used by the awaiters.
  static RoutineState* Current();
  RoutineState* StartChild(RoutineState& parent, Routine routine);

 private:
  bool IsDue(const RoutineState& s) const;
  void Resume(RoutineState& s);
  void Cancel(RoutineState& s);
  void Retire(RoutineState& s);
  void Sweep();

  const Time& time_;
  std::vector<RoutineState*> states_;
  uint64_t nextId_ = 1;
  size_t live_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
