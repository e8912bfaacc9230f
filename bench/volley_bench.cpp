// Live volley pieces on the training ground: N daggers flying at once, spread over the arena (in
// bunches of ten, as volleys leave their caster), frame by frame for one second of game time.
//
// BM_LivePieces/N counters: "mean_frame_ms" and "max_frame_ms" of engine time per frame with N
// pieces alive, measured on the wall clock and, as "mean_frame_cpu_ms" and "max_frame_cpu_ms", in
// this thread's own processor time (which a busy machine's preemption does not inflate), and
// "live_pieces" at the end (all still flying).
//
// BM_PieceGrowth measures 10 and 1,000 live pieces in the same run: "growth_10_to_1000" is the
// ratio of their mean frame times, "us_per_piece" the frame time each further piece adds, and
// "vs_goal" the heaviest frame with 1,000 pieces over the 2 ms goal (below 1 meets it), all in
// processor time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "battle/battle_tuning.h"
#include "battle/testing/battle_fixture.h"
#include "bench/thread_clock.h"
#include "skills/shots/piece_rows.h"
#include "skills/shots/volley_templates.h"

namespace {

using Clock = std::chrono::steady_clock;
using skirmish::battle::testing::BattleFixture;
using skirmish::battle::testing::kStep;
using DaggerOffline = skirmish::shots::Piece<3>;  // the dagger rain's
namespace bt = skirmish::battle::tuning;

constexpr int kFrames = 60;
constexpr double kGoalMs = 2;

struct Figures {
  double total = 0, max = 0;        // wall clock, ms
  double cpuTotal = 0, cpuMax = 0;  // thread time, ms
  long frames = 0;
  double live = 0;
  int runs = 0;
  double Mean() const { return total / static_cast<double>(frames); }
  double CpuMean() const { return cpuTotal / static_cast<double>(frames); }
};

// One second of game time with `n` pieces alive, added to `f`.
void Run(int n, Figures& f) {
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
  for (int frame = 0; frame < kFrames; ++frame) {
    const double cpu0 = ThreadCpuMs();
    const Clock::time_point t0 = Clock::now();
    b.engine.Frame(kStep);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    const double cpu = ThreadCpuMs() - cpu0;
    f.total += ms;
    f.max = std::max(f.max, ms);
    f.cpuTotal += cpu;
    f.cpuMax = std::max(f.cpuMax, cpu);
    ++f.frames;
  }
  f.live += static_cast<double>(b.Live<DaggerOffline>().size());
  ++f.runs;
}

void BM_LivePieces(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Figures f;
  for (auto _ : state) Run(n, f);
  state.counters["mean_frame_ms"] = f.Mean();
  state.counters["max_frame_ms"] = f.max;
  state.counters["mean_frame_cpu_ms"] = f.CpuMean();
  state.counters["max_frame_cpu_ms"] = f.cpuMax;
  state.counters["live_pieces"] = f.live / static_cast<double>(f.runs);
}
BENCHMARK(BM_LivePieces)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_PieceGrowth(benchmark::State& state) {
  Figures few, many;
  for (auto _ : state) {
    Run(10, few);
    Run(1000, many);
  }
  state.counters["growth_10_to_1000"] = many.CpuMean() / few.CpuMean();
  state.counters["us_per_piece"] = (many.CpuMean() - few.CpuMean()) * 1e3 / 990;
  state.counters["max_frame_cpu_ms"] = many.cpuMax;
  state.counters["vs_goal"] = many.cpuMax / kGoalMs;
}
BENCHMARK(BM_PieceGrowth)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
