#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
thread_local RoutineState* tCurrent = nullptr;
thread_local RoutineScheduler* tScheduler = nullptr;
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineState* RoutineScheduler::Current() { return tCurrent; }

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.valid() || !owner.enabled() || !owner.object().activeInHierarchy()) return {};
  auto* s = new RoutineState;
  s->id = nextId_++;
  s->handle = routine.Release();
  s->handle.promise().state = s;
  s->owner = &owner;
  ++owner.routineCount_;
  ++live_;
  states_.push_back(s);
  RoutineHandle handle(s->id);
  Resume(*s);
  return handle;
}

RoutineState* RoutineScheduler::StartChild(RoutineState& parent, Routine routine) {
  auto* s = new RoutineState;
  s->id = nextId_++;
  s->handle = routine.Release();
  s->handle.promise().state = s;
  s->owner = parent.owner;
  ++s->owner->routineCount_;
  ++live_;
  states_.push_back(s);
  Resume(*s);
  return s;
}

void RoutineScheduler::Resume(RoutineState& s) {
  RoutineState* prevState = tCurrent;
  RoutineScheduler* prevScheduler = tScheduler;
  tCurrent = &s;
  tScheduler = this;
  s.running = true;
  s.wait = WaitKind::None;
  s.handle.resume();
  s.running = false;
  tCurrent = prevState;
  tScheduler = prevScheduler;
  if (s.handle.done()) {
    std::exception_ptr error = s.handle.promise().error;
    RoutineState* parent = s.parent;
    Retire(s);
    if (error) std::rethrow_exception(error);
    // A routine awaiting this one goes on at once, in the same frame.
    if (parent != nullptr && parent->wait == WaitKind::Child && !parent->finished &&
        !parent->running)
      Resume(*parent);
  } else if (s.cancelled) {
    Retire(s);
  }
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
  if (s.finished || s.cancelled || s.running) return false;
  if (s.wait == WaitKind::Child) return s.child == nullptr;
  // Every other wait lasts at least until the next frame: a resend loop always yields a turn.
  if (time_.frameCount <= s.suspendFrame) return false;
  switch (s.wait) {
    case WaitKind::NextFrame:
      return true;
    case WaitKind::GameSeconds:
      return time_.time >= s.wakeAt;
    case WaitKind::RealSeconds:
      return time_.realtime >= s.wakeAt;
    case WaitKind::Until:
      return !s.until || s.until();
    default:
      return false;
  }
}

void RoutineScheduler::ResumeDue() {
  // Routines started while resuming wait for their own next frame; the count is taken first.
  size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i];
    if (IsDue(*s)) Resume(*s);
  }
  Sweep();
}

void RoutineScheduler::Cancel(RoutineState& s) {
  if (s.finished) return;
  if (s.running) {
    s.cancelled = true;  // ends when it next suspends
    return;
  }
  Retire(s);
}

void RoutineScheduler::Retire(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  s.cancelled = true;
  if (s.child != nullptr) {
    RoutineState* child = s.child;
    s.child = nullptr;
    child->parent = nullptr;
    Cancel(*child);
  }
  if (s.parent != nullptr) {
    s.parent->child = nullptr;
    s.parent = nullptr;
  }
  if (s.handle && !s.running) {
    s.handle.destroy();
    s.handle = {};
  }
  s.until = nullptr;
  if (s.owner != nullptr) --s.owner->routineCount_;
  --live_;
  dirty_ = true;
}

void RoutineScheduler::Sweep() {
  if (!dirty_) return;
  dirty_ = false;
  auto end = std::remove_if(states_.begin(), states_.end(), [](RoutineState* s) {
    if (!s->finished || s->running) return false;
    if (s->handle) s->handle.destroy();
    delete s;
    return true;
  });
  states_.erase(end, states_.end());
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!handle.valid()) return;
  for (RoutineState* s : states_)
    if (s->id == handle.id()) {
      Cancel(*s);
      return;
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
  if (owner.routineCount_ == 0) return;
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->owner == &owner) Cancel(*states_[i]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (RoutineState* s : states_)
    if (s->id == handle.id()) return !s->finished;
  return false;
}

void RoutineScheduler::Clear() {
  for (RoutineState* s : states_) {
    if (!s->finished && s->owner != nullptr) --s->owner->routineCount_;
    if (s->handle) s->handle.destroy();
    delete s;
  }
  states_.clear();
  live_ = 0;
  dirty_ = false;
}

void WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  const Time& t = s->owner->engine().time();
  s->wait = kind;
  s->suspendFrame = t.frameCount;
  if (kind == WaitKind::GameSeconds) s->wakeAt = t.time + seconds;
  if (kind == WaitKind::RealSeconds) s->wakeAt = t.realtime + seconds;
  s->until = std::move(until);
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
  RoutineState* p = parent.promise().state;
  RoutineState* c = tScheduler->StartChild(*p, std::move(child));
  if (p->cancelled) return true;  // stopped meanwhile: end at this wait
  if (c->finished) return false;  // the child ran to its end at once
  p->wait = WaitKind::Child;
  p->child = c;
  c->parent = p;
  return true;
}

}  // namespace engine
