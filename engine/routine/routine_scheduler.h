// Keeps every started routine and resumes each when what it waits for has come.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/pool.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"

namespace engine {

// The scheduler's record of a started routine; what each resume reads is in the promise.
struct RoutineState : Pooled {
  Routine::Handle handle{};       // null once the frame is destroyed
  double wakeAt = 0;              // game or real time at which a timed wait ends
  RoutineState* child = nullptr;  // routine this one waits for
  bool finished = false;
  uint32_t index = 0;  // its place in the scheduler's lists
  uint32_t slot = 0;   // its place in the scheduler's table of slots, which handles name
  RoutineScheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;
  // The owner's live routines, linked through them: stopping an owner's routines walks only its
  // own.
  RoutineState* ownerPrev = nullptr;
  RoutineState* ownerNext = nullptr;
  RoutineState* parent = nullptr;  // routine waiting for this one
  std::function<bool()> until;     // a polled wait's condition
  std::exception_ptr error;        // what escaped it
  std::exception_ptr childError;   // what escaped the child it waited for, for its co_await
  bool starting = false;           // a child's first run, inside its parent's co_await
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

  // Used by the child awaiter.
  const Time& time() const { return time_; }
  RoutineState* StartChild(RoutineState& parent, Routine routine);

 private:
  inline bool IsDue(RoutineState& s);
  [[gnu::always_inline]] inline void Resume(RoutineState& s);
  // The rarer outcomes of a resume: a timed or polled wait, the end, a stop.
  [[gnu::noinline]] void AfterResume(RoutineState& s, WaitKind next);
  // An exception escaped the routine, or its wait condition: it ends, and the routine awaiting
  // it gets the exception; with none awaiting it, the engine contains it.
  void Fail(RoutineState& s, std::exception_ptr error);
  [[gnu::noinline]] bool PollUntil(RoutineState& s);
  void Cancel(RoutineState& s);
  RoutineState* NewState(Behaviour& owner, Routine routine);
  void DestroyFrame(RoutineState& s);
  void Retire(RoutineState& s);
  void Sweep();

  const Time& time_;
  std::vector<RoutineState*> states_;
  // Beside states_: each one's frame, null once destroyed. The resume loop reads only these, and
  // what they point at.
  std::vector<Routine::Handle> frames_;
  // A handle names a slot and the count of routines that had it before its own: a handle finds
  // its routine at once, and a handle to one that is gone finds a later count (or nothing).
  struct Slot {
    RoutineState* state = nullptr;
    uint32_t use = 1;
  };
  RoutineState* Named(RoutineHandle handle) const;
  void Free(RoutineState* s);
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  size_t live_ = 0;
  bool dirty_ = false;
};

inline bool RoutineScheduler::IsDue(RoutineState& s) {
  if (s.finished) return false;
  const Routine::promise_type& p = s.handle.promise();
  if (p.cancelled || p.running()) return false;
  if (p.wait == WaitKind::Child) return s.child == nullptr;
  // Every other wait lasts at least until the next frame: a resend loop always yields a turn.
  if (time_.frameCount <= p.suspendFrame()) return false;
  switch (p.wait) {
    case WaitKind::NextFrame:
    case WaitKind::FrameAfter:
      return true;
    case WaitKind::GameSeconds:
      return time_.time >= s.wakeAt;
    case WaitKind::RealSeconds:
      return time_.realtime >= s.wakeAt;
    case WaitKind::Until:
      return !s.until || PollUntil(s);
    default:
      return false;
  }
}

}  // namespace engine
