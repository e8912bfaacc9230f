// Cost of the 2D physics step's trigger pass: against an all-pairs pass over the same shapes in
// the same run ("ratio" = all-pairs time / step time), and its growth from 500 to 8,000
// colliders at a constant density ("vs_goal" = 50 / ratio: the goal is 50 times faster). Then a
// battle's volleys: pieces in an arena with two fighters and four walls, all at the caster's spot
// or spread over the arena, each step against its goal ("vs_goal" = step time / goal, at most 1 to
// pass), on a layer that does not meet itself and, at one spot, on one that does, where every
// pair of pieces is a contact.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/body.h"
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
  int GridPairs(Shapes& s, engine::Broadphase& grid) const {
    TakeShapes(s);
    int found = 0;
    for (auto [i, j] : grid.FindPairs(s.boxes)) found += Meet(s, i, j);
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
constexpr double kAllPairsGoal = 50;

// "ratio": the whole physics step (shapes, walls, pair search, contact bookkeeping, callbacks)
// against the naive all-pairs search alone. "search_ratio": the same all-pairs search against
// the step's own search (grid, then the exact test) over the same shapes.
void BM_TriggerPassVsAllPairs2000(benchmark::State& state) {
  Field field(2000);
  field.e.physics().Step(kDt);
  Field::Shapes shapes;
  engine::Broadphase grid;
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
    gridNs += Nanos([&] { gridFound = field.GridPairs(shapes, grid); });
    if (gridFound != allFound) state.SkipWithError("the grid search missed pairs");
  }
  state.counters["step_us"] = stepNs / state.iterations() / 1000;
  state.counters["search_us"] = gridNs / state.iterations() / 1000;
  state.counters["allpairs_us"] = allNs / state.iterations() / 1000;
  state.counters["ratio"] = allNs / stepNs;
  state.counters["vs_goal"] = kAllPairsGoal / (allNs / stepNs);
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

// ---------------------------------------------------------------------------------------------
// Volleys

constexpr int kFighterLayer = 8;
constexpr int kVolleyLayer = 9;

// An arena 40 x 60 units with a wall on each side, the caster at the bottom and its opponent at
// the top (each a body with a solid circle and a trigger circle, as a fighter has), and n pieces:
// all at the caster's spot, or spread over the arena, drifting as shots fly.
struct Volley {
  engine::Engine e;
  std::vector<engine::Object*> pieces;
  std::vector<engine::Vec2> velocity;

  Volley(int n, bool atOneSpot, bool piecesMeet) {
    e.physics().SetLayerCollision(kVolleyLayer, kVolleyLayer, piecesMeet);
    auto wall = [&](engine::Vec2 at, engine::Vec2 size) {
      engine::Object& o = e.CreateObject("Wall");
      o.transform().localPosition = engine::Vec3(at);
      o.AddComponent<engine::BoxCollider>().size = size;
    };
    wall({0, -31}, {42, 2});
    wall({0, 31}, {42, 2});
    wall({-21, 0}, {2, 60});
    wall({21, 0}, {2, 60});
    auto fighter = [&](engine::Vec2 at) {
      engine::Object& o = e.CreateObject("Fighter");
      o.SetLayer(kFighterLayer);
      o.transform().localPosition = engine::Vec3(at);
      o.AddComponent<engine::Body>();
      o.AddComponent<engine::CircleCollider>().radius = 1.0f;
      auto& hitbox = o.AddComponent<engine::CircleCollider>();
      hitbox.radius = 1.5f;
      hitbox.isTrigger = true;
      o.AddComponent<ContactCounter>();
    };
    fighter({0, -25});
    fighter({0, 25});
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < n; ++i) {
      engine::Object& o = e.CreateObject("Piece");
      o.SetLayer(kVolleyLayer);
      const engine::Vec2 at = atOneSpot ? engine::Vec2{0, -25}
                                        : engine::Vec2{-19 + 38 * unit(rng), -29 + 58 * unit(rng)};
      o.transform().localPosition = engine::Vec3(at);
      auto& c = o.AddComponent<engine::CircleCollider>();
      c.radius = 0.3f;
      c.isTrigger = true;
      o.AddComponent<ContactCounter>();  // a shot hearing its contacts
      pieces.push_back(&o);
      const float a = unit(rng) * 6.2831853f;
      velocity.push_back(engine::Vec2{std::cos(a), std::sin(a)} * 0.5f);
    }
    e.physics().Step(kDt);
  }

  void Move(float dt) {
    for (size_t i = 0; i < pieces.size(); ++i) {
      engine::Vec3& p = pieces[i]->transform().localPosition;
      p.x += velocity[i].x * dt;
      p.y += velocity[i].y * dt;
    }
  }
};

// Steps with the pieces drifting; the pieces go back to their places every 30 steps, so every
// iteration measures the same scene.
void RunVolley(benchmark::State& state, bool atOneSpot, bool piecesMeet, double goalUs) {
  const int n = static_cast<int>(state.range(0));
  Volley v(n, atOneSpot, piecesMeet);
  std::vector<engine::Vec3> start;
  for (engine::Object* p : v.pieces) start.push_back(p->transform().localPosition);
  double ns = 0;
  int steps = 0;
  for (auto _ : state) {
    if (steps % 30 == 0)
      for (size_t i = 0; i < v.pieces.size(); ++i)
        v.pieces[i]->transform().localPosition = start[i];
    v.Move(1.0f / 60);
    ns += Nanos([&] { v.e.physics().Step(kDt); });
    ++steps;
  }
  const double us = ns / steps / 1000;
  state.counters["step_us"] = us;
  if (goalUs > 0) state.counters["vs_goal"] = us / goalUs;
}

// BM_VolleyAtOneSpot/N/M: N pieces at one spot, on a layer that meets itself when M is 1. Goal:
// 300 pieces under 1 ms a step either way. Thirty and a thousand on a layer that does not meet
// itself show the growth; on one that does, every pair is a contact (n * (n - 1) / 2 of them,
// every one heard on both sides each step) and "contact_ns" is the step's time per contact, flat
// as n grows when no list is searched.
void BM_VolleyAtOneSpot(benchmark::State& state) {
  const bool meet = state.range(1) != 0;
  RunVolley(state, true, meet, state.range(0) == 300 ? 1000 : 0);
  if (!meet) return;
  const double n = static_cast<double>(state.range(0));
  state.counters["contact_ns"] = state.counters["step_us"] * 1000 / (n * (n - 1) / 2);
}
BENCHMARK(BM_VolleyAtOneSpot)
    ->Args({30, 0})
    ->Args({300, 0})
    ->Args({1000, 0})
    ->Args({30, 1})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_VolleySpread(benchmark::State& state) { RunVolley(state, false, false, 500); }
BENCHMARK(BM_VolleySpread)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
