// Cost of the 2D physics step's trigger pass: against an all-pairs pass over the same shapes in
// the same run ("ratio" = all-pairs time / step time), and its growth from 500 to 8,000
// colliders at a constant density.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shape.h"

namespace {

using Clock = std::chrono::steady_clock;

struct ContactCounter : engine::Behaviour {
  int n = 0;
  void OnTriggerEnter(engine::Collider&) override { benchmark::DoNotOptimize(++n); }
  void OnTriggerStay(engine::Collider&) override { benchmark::DoNotOptimize(++n); }
  void OnTriggerExit(engine::Collider&) override { benchmark::DoNotOptimize(++n); }
};

// n colliders drifting in a square sized for about 4 square units each: three in four are
// triggers, one in five is a turned box, the rest circles; every object counts its contacts.
struct Field {
  engine::Engine e;
  std::vector<engine::Object*> objects;
  std::vector<engine::Vec2> velocity;
  std::vector<engine::Collider*> colliders;
  float side;

  explicit Field(int n) : side(std::sqrt(4.0f * static_cast<float>(n))) {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < n; ++i) {
      engine::Object& o = e.CreateObject("c");
      o.transform().localPosition = {unit(rng) * side, unit(rng) * side, 0};
      engine::Collider* c;
      if (i % 5 == 0) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = {0.3f + unit(rng), 0.3f + unit(rng)};
        o.transform().SetLocalEulerAngles({0, 0, unit(rng) * 360});
        c = &box;
      } else {
        auto& circle = o.AddComponent<engine::CircleCollider>();
        circle.radius = 0.2f + 0.4f * unit(rng);
        c = &circle;
      }
      c->isTrigger = i % 4 != 0;
      o.AddComponent<ContactCounter>();
      objects.push_back(&o);
      colliders.push_back(c);
      float a = unit(rng) * 6.2831853f;
      velocity.push_back(engine::Vec2{std::cos(a), std::sin(a)} * 2.0f);
    }
  }

  void Move(float dt) {
    for (size_t i = 0; i < objects.size(); ++i) {
      engine::Vec3& p = objects[i]->transform().localPosition;
      p.x += velocity[i].x * dt;
      p.y += velocity[i].y * dt;
      if (p.x < 0 || p.x > side) velocity[i].x = -velocity[i].x;
      if (p.y < 0 || p.y > side) velocity[i].y = -velocity[i].y;
    }
  }

  struct Shapes {
    std::vector<engine::Shape> shapes;
    std::vector<engine::Aabb> boxes;
    std::vector<char> trigger;
  };
  void TakeShapes(Shapes& out) const {
    out.shapes.clear();
    out.boxes.clear();
    out.trigger.clear();
    for (engine::Collider* c : colliders) {
      out.shapes.push_back(c->WorldShape());
      out.boxes.push_back(engine::Bounds(out.shapes.back()));
      out.trigger.push_back(c->isTrigger ? 1 : 0);
    }
  }
  static bool Meet(const Shapes& s, size_t i, size_t j) {
    return (s.trigger[i] || s.trigger[j]) && engine::AabbOverlap(s.boxes[i], s.boxes[j]) &&
           engine::Overlaps(s.shapes[i], s.shapes[j]);
  }
  // The naive pass: every pair's bounds, then its exact test, over freshly taken shapes.
  int AllPairs(Shapes& s) const {
    TakeShapes(s);
    int found = 0;
    for (size_t i = 0; i < s.shapes.size(); ++i)
      for (size_t j = i + 1; j < s.shapes.size(); ++j) found += Meet(s, i, j);
    return found;
  }
  // The step's pair search alone (grid, then the exact test) over the same shapes.
  int GridPairs(Shapes& s, engine::Broadphase& grid,
                std::vector<engine::Broadphase::Pair>& pairs) const {
    TakeShapes(s);
    grid.FindPairs(s.boxes, pairs);
    int found = 0;
    for (auto [i, j] : pairs) found += Meet(s, i, j);
    return found;
  }
};

template <typename F>
double Nanos(F&& f) {
  auto t0 = Clock::now();
  f();
  return std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
}

constexpr float kDt = 0.02f;

// "ratio": the whole physics step (shapes, walls, pair search, contact bookkeeping, callbacks)
// against the naive all-pairs search alone. "search_ratio": the same all-pairs search against
// the step's own search (grid, then the exact test) over the same shapes.
void BM_TriggerPassVsAllPairs2000(benchmark::State& state) {
  Field field(2000);
  field.e.physics().Step(kDt);
  Field::Shapes shapes;
  engine::Broadphase grid;
  std::vector<engine::Broadphase::Pair> pairs;
  double stepNs = 0, allNs = 0, gridNs = 0;
  int allFound = 0, gridFound = 0;
  bool stepFirst = true;  // alternate, so neither side always runs on the other's cache
  for (auto _ : state) {
    field.Move(kDt);
    auto step = [&] { stepNs += Nanos([&] { field.e.physics().Step(kDt); }); };
    auto all = [&] { allNs += Nanos([&] { allFound = field.AllPairs(shapes); }); };
    if (stepFirst) {
      step();
      all();
    } else {
      all();
      step();
    }
    stepFirst = !stepFirst;
    gridNs += Nanos([&] { gridFound = field.GridPairs(shapes, grid, pairs); });
    if (gridFound != allFound) state.SkipWithError("the grid search missed pairs");
  }
  state.counters["step_us"] = stepNs / state.iterations() / 1000;
  state.counters["search_us"] = gridNs / state.iterations() / 1000;
  state.counters["allpairs_us"] = allNs / state.iterations() / 1000;
  state.counters["ratio"] = allNs / stepNs;
  state.counters["search_ratio"] = allNs / gridNs;
  state.counters["pairs"] = allFound;
}
BENCHMARK(BM_TriggerPassVsAllPairs2000)->Unit(benchmark::kMicrosecond);

void BM_TriggerPassScaling(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Field field(n);
  field.e.physics().Step(kDt);
  for (auto _ : state) {
    field.Move(kDt);
    double ns = Nanos([&] { field.e.physics().Step(kDt); });
    state.SetIterationTime(ns * 1e-9);
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_TriggerPassScaling)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Complexity();

}  // namespace
