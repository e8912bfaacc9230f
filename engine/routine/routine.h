// Resumable routines: C++20 coroutines owned by a behaviour.
//
//   Routine Behaviour::Blink() {
//     co_await WaitSeconds(0.5f);   // game time: frozen while the time scale is 0
//     co_await NextFrame();
//     co_await WaitRequest(req);    // until a web request completes, whatever the time scale
//   }
//   StartRoutine(Blink());          // runs at once up to the first wait
//
// A routine is lazy: creating it runs nothing, so it can be kept and started later. Once started it
// belongs to the behaviour that started it and ends silently (its frame destroyed, no further
// steps) when that behaviour is switched off or its object destroyed. An exception escaping a
// routine ends it with one error line (the engine contains it); escaping a child routine, it
// comes out of the awaiting routine's co_await instead, as from a call.
//
// GCC 12: keep every co_await a statement of its own, and never make a capturing lambda a
// coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/pool.h"

namespace engine {

class Behaviour;
class RoutineScheduler;
struct RoutineState;

// What a suspended routine waits for; Running while inside a resume, until its next wait.
// NextFrame is a wait begun in the scheduler's resume loop, due at its next pass; one begun
// anywhere else (a routine's first run, a parent going on after its child) becomes FrameAfter,
// due in a frame after the one it began in.
enum class WaitKind : uint8_t {
  None,
  NextFrame,
  FrameAfter,
  GameSeconds,
  RealSeconds,
  Until,
  Child,
  Running
};

class Routine {
 public:
  // What every resume reads sits here, at the head of the coroutine frame, in two words (so a
  // small routine's frame fits one cache line); the rest of the scheduler's record is the
  // RoutineState.
  struct promise_type {
    RoutineState* state = nullptr;  // set once the routine is started
    // The frame in which it last suspended, in 48 bits as two fields (each written and read
    // whole, so no read waits on a narrower write just made to the same word).
    uint32_t frameLow = 0;
    uint16_t frameHigh = 0;
    // What it waits for: set by the awaiter at each suspension, Running while it runs.
    WaitKind wait = WaitKind::None;
    bool cancelled = false;  // stopped: ends at its next wait if it is running

    bool running() const { return wait == WaitKind::Running; }
    uint64_t suspendFrame() const { return uint64_t{frameHigh} << 32 | frameLow; }
    void SetSuspendFrame(uint64_t frame) {
      frameLow = static_cast<uint32_t>(frame);
      frameHigh = static_cast<uint16_t>(frame >> 32);
    }

    static void* operator new(std::size_t size) { return Pool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { Pool::Free(p, size); }

    Routine get_return_object() {
      return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Kept in the record (only a started routine runs), so the frame stays small.
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await on a routine starts it as a child of the awaiting routine's owner and resumes the
  // awaiting routine once the child has finished.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_{};
};

// Identifies a started routine so it can be stopped. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool valid() const { return id_ != 0; }
  // Unique among every routine started: the scheduler's slot for it under that slot's use count.
  uint64_t id() const { return id_; }
  bool operator==(const RoutineHandle&) const = default;

 private:
  friend class RoutineScheduler;
  RoutineHandle(uint32_t slot, uint32_t use) : id_(uint64_t{use} << 32 | slot) {}
  uint32_t slot() const { return static_cast<uint32_t>(id_); }
  uint32_t use() const { return static_cast<uint32_t>(id_ >> 32); }
  uint64_t id_ = 0;
};

// The timed awaiter.
struct WaitAwaiter {
  WaitKind kind;
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = kind;
    WakeAfter(h, kind, seconds);
  }
  void await_resume() const noexcept {}
  // A timed wait's end, kept in the routine's record.
  static void WakeAfter(Routine::Handle h, WaitKind kind, float seconds) noexcept;
};

// The next-frame awaiter: nothing to keep, so it takes no room in the routine's frame.
struct NextFrameAwaiter {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = WaitKind::NextFrame; }
  void await_resume() const noexcept {}
};

struct UntilAwaiter {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Seconds of scaled game time; frozen while the time scale is 0.
inline WaitAwaiter WaitSeconds(float seconds) { return {WaitKind::GameSeconds, seconds}; }
// Seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }
// Resumes on the next frame.
inline NextFrameAwaiter NextFrame() { return {}; }
// Resumes on the first frame the condition holds (tested once a frame).
inline UntilAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition)}; }
// Resumes once the request is done (any object with IsDone()).
template <typename Request>
UntilAwaiter WaitRequest(std::shared_ptr<Request> request) {
  return WaitUntil([r = std::move(request)] { return r->IsDone(); });
}

struct Routine::ChildAwaiter {
  Routine child;
  RoutineState* awaiting = nullptr;  // the routine at this co_await, once it waits
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle parent);
  // Throws what escaped the child, if anything did.
  void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

}  // namespace engine
