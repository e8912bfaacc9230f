#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineState* RoutineScheduler::NewState(Behaviour& owner, Routine routine) {
  auto* s = new RoutineState;
  s->id = nextId_++;
  s->handle = routine.Release();
  s->handle.promise().state = s;
  s->scheduler = this;
  s->owner = &owner;
  s->ownerNext = owner.routines_;
  if (owner.routines_ != nullptr) owner.routines_->ownerPrev = s;
  owner.routines_ = s;
  ++live_;
  states_.push_back(s);
  return s;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.valid() || !owner.enabled() || !owner.object().activeInHierarchy()) return {};
  RoutineState* s = NewState(owner, std::move(routine));
  RoutineHandle handle(s->id);
  Resume(*s);
  return handle;
}

RoutineState* RoutineScheduler::StartChild(RoutineState& parent, Routine routine) {
  RoutineState* s = NewState(*parent.owner, std::move(routine));
  s->starting = true;
  Resume(*s);  // what escapes its first run goes straight on into the parent's co_await
  s->starting = false;
  return s;
}

void RoutineScheduler::Resume(RoutineState& s) {
  if (s.wait == WaitKind::Until) s.until = nullptr;
  Routine::promise_type& promise = s.handle.promise();
  s.running = true;
  s.wait = WaitKind::None;
  promise.wait = WaitKind::None;
  s.handle.resume();
  s.running = false;
  const WaitKind next = promise.wait;
  if (next == WaitKind::NextFrame && !s.cancelled) [[likely]] {
    s.wait = next;
    s.suspendFrame = time_.frameCount;
    return;
  }
  AfterResume(s, next);
}

void RoutineScheduler::AfterResume(RoutineState& s, WaitKind next) {
  Routine::promise_type& promise = s.handle.promise();
  if (next != WaitKind::None) {
    s.wait = next;
    s.suspendFrame = time_.frameCount;
    if (next == WaitKind::GameSeconds) s.wakeAt = time_.time + promise.seconds;
    if (next == WaitKind::RealSeconds) s.wakeAt = time_.realtime + promise.seconds;
    if (next == WaitKind::Until) s.until = std::move(promise.until);
  }
  if (s.handle.done()) {
    std::exception_ptr error = promise.error;
    if (error) {
      if (s.starting) {
        s.starting = false;
        Retire(s);
        std::rethrow_exception(error);
      }
      Fail(s, std::move(error));
      return;
    }
    RoutineState* parent = s.parent;
    Retire(s);
    // A routine awaiting this one goes on at once, in the same frame.
    if (parent != nullptr && parent->wait == WaitKind::Child && !parent->finished &&
        !parent->running)
      Resume(*parent);
  } else if (s.cancelled) {
    Retire(s);
  }
}

void RoutineScheduler::Fail(RoutineState& s, std::exception_ptr error) {
  RoutineState* parent = s.parent;
  Behaviour* owner = s.owner;
  Retire(s);
  if (parent != nullptr) {
    parent->childError = std::move(error);
    if (parent->wait == WaitKind::Child && !parent->finished && !parent->running) Resume(*parent);
    return;
  }
  // No routine awaits it (or the one that did has ended): contained like any other.
  if (owner != nullptr) owner->engine().ContainError(*owner, "a routine", error, false);
}

bool RoutineScheduler::PollUntil(RoutineState& s) {
  try {
    return s.until();
  } catch (...) {
    Fail(s, std::current_exception());
    return false;
  }
}

void RoutineScheduler::ResumeDue() {
  // Routines started while resuming wait for their own next frame; the count is taken first.
  size_t n = states_.size();
  const uint64_t frame = time_.frameCount;
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i];
    // The common wait first. A finished, stopped or running routine never waits for a frame
    // (its wait is None), so the frame test alone decides.
    if (s->wait == WaitKind::NextFrame) {
      if (s->suspendFrame < frame) Resume(*s);
    } else if (IsDue(*s)) {
      Resume(*s);
    }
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
  s.wait = WaitKind::None;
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
  if (s.owner != nullptr) {
    if (s.ownerPrev != nullptr)
      s.ownerPrev->ownerNext = s.ownerNext;
    else
      s.owner->routines_ = s.ownerNext;
    if (s.ownerNext != nullptr) s.ownerNext->ownerPrev = s.ownerPrev;
    s.ownerPrev = s.ownerNext = nullptr;
  }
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
  // Cancelling takes a routine (and any child it waits for, which has the same owner) out of the
  // owner's list, but for one running now, which only ends at its next wait and stays: the walk
  // goes on after the last one that stayed.
  RoutineState* kept = nullptr;
  for (RoutineState* s = owner.routines_; s != nullptr;
       s = kept != nullptr ? kept->ownerNext : owner.routines_) {
    if (s->running) {
      s->cancelled = true;
      kept = s;
      continue;
    }
    Cancel(*s);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  for (RoutineState* s : states_)
    if (s->id == handle.id()) return !s->finished;
  return false;
}

void RoutineScheduler::Clear() {
  for (RoutineState* s : states_) {
    if (!s->finished && s->owner != nullptr) s->owner->routines_ = nullptr;
    if (s->handle) s->handle.destroy();
    delete s;
  }
  states_.clear();
  live_ = 0;
  dirty_ = false;
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
  RoutineState* p = parent.promise().state;
  RoutineState* c = p->scheduler->StartChild(*p, std::move(child));
  if (p->cancelled) return true;  // stopped meanwhile: end at this wait
  if (c->finished) return false;  // the child ran to its end at once
  parent.promise().wait = WaitKind::None;
  p->wait = WaitKind::Child;
  p->child = c;
  c->parent = p;
  awaiting = p;
  return true;
}

void Routine::ChildAwaiter::await_resume() {
  if (awaiting == nullptr || !awaiting->childError) return;
  std::rethrow_exception(std::exchange(awaiting->childError, nullptr));
}

}  // namespace engine
