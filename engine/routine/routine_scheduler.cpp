#include "engine/routine/routine_scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Whether a routine awaiting a child goes on now: alive, waiting for it and not inside a resume.
bool Awaits(const RoutineState& parent) {
  if (parent.finished) return false;
  const Routine::promise_type& p = parent.handle.promise();
  return p.wait == WaitKind::Child;
}
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

namespace {
constexpr size_t kResumeAhead = 8;
}

RoutineState* RoutineScheduler::NewState(Behaviour& owner, Routine routine) {
  auto* s = new RoutineState;
  if (freeSlots_.empty()) {
    s->slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    s->slot = freeSlots_.back();
    freeSlots_.pop_back();
  }
  slots_[s->slot].state = s;
  s->handle = routine.Release();
  s->handle.promise().state = s;
  s->index = static_cast<uint32_t>(states_.size());
  s->scheduler = this;
  s->owner = &owner;
  s->ownerNext = owner.routines_;
  if (owner.routines_ != nullptr) owner.routines_->ownerPrev = s;
  owner.routines_ = s;
  ++live_;
  states_.push_back(s);
  frames_.push_back(s->handle);
  return s;
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  if (!routine.valid() || !owner.enabled() || !owner.object().activeInHierarchy()) return {};
  RoutineState* s = NewState(owner, std::move(routine));
  RoutineHandle handle(s->slot, slots_[s->slot].use);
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
  Routine::promise_type& p = s.handle.promise();
  if (p.wait == WaitKind::Until) s.until = nullptr;
  p.wait = WaitKind::Running;
  s.handle.resume();
  const WaitKind next = p.wait;
  if (next == WaitKind::NextFrame && !p.cancelled) [[likely]] {
    // Not in the resume loop: due in a later frame than this one, whenever that loop comes.
    p.wait = WaitKind::FrameAfter;
    p.SetSuspendFrame(time_.frameCount);
    return;
  }
  AfterResume(s, next);
}

void RoutineScheduler::AfterResume(RoutineState& s, WaitKind next) {
  Routine::promise_type& p = s.handle.promise();
  // Still Running: it ended, or stopped at a wait that is not one of ours (never resumed).
  if (next == WaitKind::Running) p.wait = next = WaitKind::None;
  if (next != WaitKind::None) p.SetSuspendFrame(time_.frameCount);
  if (s.handle.done()) {
    std::exception_ptr error = s.error;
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
    if (parent != nullptr && Awaits(*parent)) Resume(*parent);
  } else if (p.cancelled) {
    Retire(s);
  }
}

void RoutineScheduler::Fail(RoutineState& s, std::exception_ptr error) {
  RoutineState* parent = s.parent;
  Behaviour* owner = s.owner;
  Retire(s);
  if (parent != nullptr) {
    parent->childError = std::move(error);
    if (Awaits(*parent)) Resume(*parent);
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
  const size_t n = frames_.size();
  const uint64_t frame = time_.frameCount;
  for (size_t i = 0; i < n; ++i) {
    const Routine::Handle h = frames_[i];
    if (!h) continue;  // ended
    Routine::promise_type& p = h.promise();
    // The common waits first, decided by the frame alone: a stopped or running routine never
    // waits for a frame (its wait is None or Running). A NextFrame wait was begun in the last
    // pass of this loop, each routine being visited once a pass, so it is due now.
    const WaitKind wait = p.wait;
    if (wait == WaitKind::NextFrame || (wait == WaitKind::FrameAfter && p.suspendFrame() < frame))
        [[likely]] {
      p.wait = WaitKind::Running;
      h.resume();
      if (p.wait == WaitKind::NextFrame && !p.cancelled) [[likely]]
        continue;
      AfterResume(*p.state, p.wait);
    } else if (wait != WaitKind::None && wait != WaitKind::FrameAfter && IsDue(*p.state)) {
      Resume(*p.state);
    }
  }
  Sweep();
}

void RoutineScheduler::Cancel(RoutineState& s) {
  if (s.finished) return;
  Routine::promise_type& p = s.handle.promise();
  if (p.running()) {
    p.cancelled = true;  // ends when it next suspends
    return;
  }
  Retire(s);
}

void RoutineScheduler::Retire(RoutineState& s) {
  if (s.finished) return;
  s.finished = true;
  Routine::promise_type& p = s.handle.promise();
  p.cancelled = true;
  const bool running = p.running();
  if (!running) p.wait = WaitKind::None;  // one running goes on to its next wait, and ends there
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
  if (!running) DestroyFrame(s);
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

void RoutineScheduler::DestroyFrame(RoutineState& s) {
  if (!s.handle) return;
  frames_[s.index] = {};
  s.handle.destroy();
  s.handle = {};
}

void RoutineScheduler::Sweep() {
  if (!dirty_) return;
  dirty_ = false;
  size_t kept = 0;
  for (size_t i = 0; i < states_.size(); ++i) {
    RoutineState* s = states_[i];
    if (s->finished && !(s->handle && s->handle.promise().running())) {
      DestroyFrame(*s);
      Free(s);
      continue;
    }
    s->index = static_cast<uint32_t>(kept);
    states_[kept] = s;
    frames_[kept] = s->handle;
    ++kept;
  }
  states_.resize(kept);
  frames_.resize(kept);
}

void RoutineScheduler::Free(RoutineState* s) {
  Slot& slot = slots_[s->slot];
  slot.state = nullptr;
  ++slot.use;
  freeSlots_.push_back(s->slot);
  delete s;
}

RoutineState* RoutineScheduler::Named(RoutineHandle handle) const {
  if (!handle.valid() || handle.slot() >= slots_.size()) return nullptr;
  const Slot& slot = slots_[handle.slot()];
  return slot.use == handle.use() ? slot.state : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (RoutineState* s = Named(handle)) Cancel(*s);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
  // Cancelling takes a routine (and any child it waits for, which has the same owner) out of the
  // owner's list, but for one running now, which only ends at its next wait and stays: the walk
  // goes on after the last one that stayed.
  RoutineState* kept = nullptr;
  for (RoutineState* s = owner.routines_; s != nullptr;
       s = kept != nullptr ? kept->ownerNext : owner.routines_) {
    Routine::promise_type& p = s->handle.promise();
    if (p.running()) {
      p.cancelled = true;
      kept = s;
      continue;
    }
    Cancel(*s);
  }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const RoutineState* s = Named(handle);
  return s != nullptr && !s->finished;
}

void RoutineScheduler::Clear() {
  for (RoutineState* s : states_) {
    if (!s->finished && s->owner != nullptr) s->owner->routines_ = nullptr;
    if (s->handle) s->handle.destroy();
    Free(s);
  }
  states_.clear();
  frames_.clear();
  live_ = 0;
  dirty_ = false;
}

bool Routine::ChildAwaiter::await_suspend(Routine::Handle parent) {
  RoutineState* p = parent.promise().state;
  RoutineState* c = p->scheduler->StartChild(*p, std::move(child));
  if (parent.promise().cancelled) return true;  // stopped meanwhile: end at this wait
  if (c->finished) return false;                // the child ran to its end at once
  parent.promise().wait = WaitKind::Child;
  p->child = c;
  c->parent = p;
  awaiting = p;
  return true;
}

void Routine::ChildAwaiter::await_resume() {
  if (awaiting == nullptr || !awaiting->childError) return;
  std::rethrow_exception(std::exchange(awaiting->childError, nullptr));
}

void Routine::promise_type::unhandled_exception() { state->error = std::current_exception(); }

void WaitAwaiter::WakeAfter(Routine::Handle h, WaitKind kind, float seconds) noexcept {
  RoutineState& s = *h.promise().state;
  const Time& time = s.scheduler->time();
  if (kind != WaitKind::GameSeconds && kind != WaitKind::RealSeconds) return;
  s.wakeAt = (kind == WaitKind::GameSeconds ? time.time : time.realtime) + seconds;
}

void UntilAwaiter::await_suspend(Routine::Handle h) {
  h.promise().wait = WaitKind::Until;
  h.promise().state->until = std::move(condition);
}

}  // namespace engine
