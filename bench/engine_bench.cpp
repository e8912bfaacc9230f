// Engine core costs, each measured against the plainest C++ baseline in the same run and reported
// as a ratio counter ("ratio" = engine time / baseline time) and its goal's ("vs_goal" = ratio /
// goal, at most 1 to pass): a frame's dispatch against a direct loop of virtual calls (goal 1.5),
// a routine's resume against a call through a function pointer (goal 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <memory>
#include <vector>

#include "engine/core/engine.h"

// The baseline's objects: the same work behind a plain virtual call. Outside an unnamed namespace,
// so the compiler cannot know every class deriving from Plain and turn the call into a direct one.
namespace bench {
struct Plain {
  virtual ~Plain() = default;
  virtual void OnUpdate() = 0;
};
struct PlainCounter : Plain {
  int n = 0;
  void OnUpdate() override { benchmark::DoNotOptimize(++n); }
};
}  // namespace bench

namespace {

using bench::Plain;
using bench::PlainCounter;
using Clock = std::chrono::steady_clock;

struct Counter : engine::Behaviour {
  int n = 0;
  void OnUpdate() override { benchmark::DoNotOptimize(++n); }
};

constexpr double kDispatchGoal = 1.5;
constexpr double kResumeGoal = 2;

template <typename F>
double Nanos(F&& f) {
  auto t0 = Clock::now();
  f();
  return std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
}

// One whole frame of 10,000 live behaviours (per-frame calls, start queue, routines, end of
// frame) against a direct loop of virtual calls doing the same work on as many plain objects.
void BM_FrameDispatch10k(benchmark::State& state) {
  constexpr int kCount = 10000;
  engine::Engine e;
  e.time().timeScale = 0;  // no fixed steps: the per-frame dispatch alone
  for (int i = 0; i < kCount; ++i) e.CreateObject("o").AddComponent<Counter>();
  std::vector<std::unique_ptr<PlainCounter>> owned;
  std::vector<Plain*> plain;
  for (int i = 0; i < kCount; ++i) {
    owned.push_back(std::make_unique<PlainCounter>());
    plain.push_back(owned.back().get());
  }
  e.Frame(1.0f / 60);
  double engineNs = 0, plainNs = 0;
  bool engineFirst = true;  // alternate, so neither side always finds the other's warm cache
  for (auto _ : state) {
    auto runEngine = [&] { engineNs += Nanos([&] { e.Frame(1.0f / 60); }); };
    auto runPlain = [&] {
      plainNs += Nanos([&] {
        for (Plain* p : plain) p->OnUpdate();
      });
    };
    if (engineFirst) {
      runEngine();
      runPlain();
    } else {
      runPlain();
      runEngine();
    }
    engineFirst = !engineFirst;
  }
  state.counters["engine_us"] = engineNs / state.iterations() / 1000;
  state.counters["plain_us"] = plainNs / state.iterations() / 1000;
  state.counters["ratio"] = engineNs / plainNs;
  state.counters["vs_goal"] = engineNs / plainNs / kDispatchGoal;
}
BENCHMARK(BM_FrameDispatch10k);

// The same frame with the fixed step running every frame (the physics step finds no colliders).
void BM_FrameWithFixedStep10k(benchmark::State& state) {
  engine::Engine e(engine::EngineConfig{.fixedDeltaTime = 1.0f / 60});
  for (int i = 0; i < 10000; ++i) e.CreateObject("o").AddComponent<Counter>();
  e.Frame(1.0f / 60);
  for (auto _ : state) e.Frame(1.0f / 60);
}
BENCHMARK(BM_FrameWithFixedStep10k)->Unit(benchmark::kMicrosecond);

struct Looper : engine::Behaviour {
  int n = 0;
  engine::Routine Loop() {
    for (;;) {
      benchmark::DoNotOptimize(++n);
      co_await engine::NextFrame();
    }
  }
};

void PlainStep(int* n) { benchmark::DoNotOptimize(++*n); }

// Resuming 10,000 suspended routines against 10,000 calls through a function pointer doing the
// same work on the same behaviours.
void BM_RoutineResume(benchmark::State& state) {
  constexpr int kCount = 10000;
  engine::Engine e;
  std::vector<int*> counters;
  for (int i = 0; i < kCount; ++i) {
    auto& l = e.CreateObject("o").AddComponent<Looper>();
    l.StartRoutine(l.Loop());
    counters.push_back(&l.n);
  }
  void (*volatile fn)(int*) = &PlainStep;
  double routineNs = 0, plainNs = 0;
  bool routinesFirst = true;  // alternate, so neither side always finds the other's warm cache
  for (auto _ : state) {
    ++e.time().frameCount;
    auto routines = [&] { routineNs += Nanos([&] { e.routines().ResumeDue(); }); };
    auto plain = [&] {
      plainNs += Nanos([&] {
        for (int* c : counters) fn(c);
      });
    };
    if (routinesFirst) {
      routines();
      plain();
    } else {
      plain();
      routines();
    }
    routinesFirst = !routinesFirst;
  }
  state.counters["ratio"] = routineNs / plainNs;
  state.counters["vs_goal"] = routineNs / plainNs / kResumeGoal;
  state.counters["resume_ns"] = routineNs / state.iterations() / kCount;
}
BENCHMARK(BM_RoutineResume);

// The floor: resuming bare coroutine handles in a loop, no scheduler at all.
struct Bare {
  struct promise_type {
    Bare get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() {}
  };
  std::coroutine_handle<promise_type> h;
};
Bare BareLoop(int* n) {
  for (;;) {
    benchmark::DoNotOptimize(++*n);
    co_await std::suspend_always{};
  }
}
void BM_BareCoroutineResume(benchmark::State& state) {
  std::vector<int> counters(10000);
  std::vector<std::coroutine_handle<>> handles;
  for (int& c : counters) handles.push_back(BareLoop(&c).h);
  for (auto _ : state)
    for (auto h : handles) h.resume();
  for (auto h : handles) h.destroy();
  state.counters["resume_ns"] =
      benchmark::Counter(double(state.iterations()) * 10000,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BareCoroutineResume);

struct A : engine::Behaviour {};
struct B : engine::Behaviour {};
struct C : engine::Behaviour {};

// Instantiate and destroy of a three-component template, the destroy carried out by a frame.
void BM_InstantiateDestroy(benchmark::State& state) {
  engine::Engine e;
  e.assets().RegisterTemplate("Bench/Three", [](engine::Object& root) {
    root.AddComponent<A>();
    root.AddComponent<B>();
    root.AddComponent<C>();
  });
  for (auto _ : state) {
    engine::Object& o = e.Instantiate("Bench/Three", {1, 2, 0});
    e.Destroy(&o);
    e.Frame(1.0f / 60);
  }
}
BENCHMARK(BM_InstantiateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
