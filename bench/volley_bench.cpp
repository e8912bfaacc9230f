// Live volley pieces on the training ground: N daggers flying at once, spread over the arena (in
// bunches of ten, as volleys leave their caster), frame by frame for one second of game time.
//
// Counters: "mean_frame_ms" and "max_frame_ms" of engine time per frame with N pieces alive, and
// "live_pieces" at the end (all still flying).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "battle/battle_tuning.h"
#include "battle/testing/battle_fixture.h"
#include "skills/shots/shot_pieces.h"
#include "skills/shots/volley_templates.h"

namespace {

using Clock = std::chrono::steady_clock;
using skirmish::battle::testing::BattleFixture;
using skirmish::battle::testing::kStep;
using skirmish::shots::DaggerOffline;
namespace bt = skirmish::battle::tuning;

constexpr int kFrames = 60;

void BM_LivePieces(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  double total = 0, maxFrame = 0, live = 0;
  long frames = 0;
  for (auto _ : state) {
    BattleFixture b(skirmish::shots::RegisterVolleys);
    b.Start();
    b.Find("Trainer").SetActive(false);
    engine::Random& random = b.engine.random();
    for (int i = 0; i < n; i += 10) {
      // A bunch of ten leaves one point, fanned; bunches lie all over the arena.
      const engine::Vec3 at{random.Range(bt::kArenaLeft, bt::kArenaRight),
                            random.Range(bt::kArenaBottom, bt::kArenaTop), 0};
      for (int k = 0; k < 10 && i + k < n; ++k) {
        engine::Object& o = b.engine.Instantiate("SkillsPrefabsOffline/Dagger", at);
        o.GetComponent<DaggerOffline>()->Start(10, {0.1f * float(k - 5), 1, 0},
                                               BattleFixture::kPlayer);
      }
    }
    b.Step(1);  // every piece started
    for (int f = 0; f < kFrames; ++f) {
      const Clock::time_point t0 = Clock::now();
      b.engine.Frame(kStep);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      total += ms;
      maxFrame = std::max(maxFrame, ms);
      ++frames;
    }
    live += static_cast<double>(b.Live<DaggerOffline>().size());
  }
  state.counters["mean_frame_ms"] = total / static_cast<double>(frames);
  state.counters["max_frame_ms"] = maxFrame;
  state.counters["live_pieces"] = live / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LivePieces)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
