// The game binary itself, headless, fighting on the training ground with a skill of six families
// in its slots (a volley, a shield, a companion, a flask and its puddle, a sweep, a shot with a
// side effect), cast in turn through five fights of two minutes each (leaving for the menu and
// coming back between them, as a battle lasts); goal: at least 3,000 times real time.
//
// The binary runs as a player would start it, against the game server on loopback: each run logs
// in and walks to "Training" and back five times, either fighting there or leaving at once. What
// the fights add to the run's wall clock is their cost (the start, the login and the walks cancel
// out); each figure is the fastest of a few runs of each kind, taken alternately, so a busy
// machine's pauses count least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "app/testing/shell_world.h"

namespace {

using skirmish::testing::ShellWorld;
using Clock = std::chrono::steady_clock;

constexpr int kFights = 5;
constexpr int kFightFrames = 7'200;  // two minutes at 60 frames a second
constexpr double kGameSeconds = kFights * kFightFrames / 60.0;
constexpr double kRealTimeGoal = 3000;

// The skills inventory of a player who owns all 108 skills: "1,1,...,1".
std::string EveryOneOwned() {
  std::string owned = "1";
  for (int id = 2; id <= 108; ++id) owned += ",1";
  return owned;
}

// Sturdy, quick to cast and owning what it wears: the six skills, each of another family.
const ShellWorld::Fields kEveryFamilyFighter = {{"Stats", "100,010,010,100,020,000,999,250"},
                                                {"Skills", "004,035,009,013,006,031"},
                                                {"Inventory_Skills", EveryOneOwned()},
                                                {"Level", "10"},
                                                {"Exp", "0"}};

std::string Script(bool fight) {
  std::string script = ShellWorld::EnterMenuLines("bench", "pw");
  for (int n = 0; n < kFights; ++n) {
    script += ShellWorld::kToTraining;
    if (fight)
      for (int frame = 0; frame < kFightFrames; frame += 30)
        script += "key " + std::to_string(frame / 30 % 6 + 1) + "\nframes 30\n";
    script += "click BackToMenu\nwait scene MainMenu\n";
  }
  return script + "quit\n";
}

void BM_GameBinaryEveryFamilyTraining(benchmark::State& state) {
  ShellWorld world(SKIRMISH_GAME_BINARY, "skirmish-bench");
  world.StartServer();
  if (!world.AddPlayer("bench", "pw", kEveryFamilyFighter)) {
    state.SkipWithError("could not seed the player");
    return;
  }
  const std::string fight = Script(true), walk = Script(false);
  int runs = 0;
  auto timed = [&](const std::string& script) {
    // A device of its own each run: one that logged in before would skip the login screen.
    const std::string device = "device" + std::to_string(++runs);
    const Clock::time_point start = Clock::now();
    const int rc = world.Play(device, script);
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    return rc == 0 ? s : -1.0;
  };
  double fastestFight = std::numeric_limits<double>::max();
  double fastestWalk = std::numeric_limits<double>::max();
  for (auto _ : state) {
    const double f = timed(fight), w = timed(walk);
    if (f < 0 || w < 0) {
      state.SkipWithError(("the game failed: " + world.Log()).c_str());
      return;
    }
    fastestFight = std::min(fastestFight, f);
    fastestWalk = std::min(fastestWalk, w);
    state.SetIterationTime(f);
  }
  const double fightSeconds = fastestFight - fastestWalk;
  state.counters["run_with_fight_s"] = fastestFight;
  state.counters["run_without_s"] = fastestWalk;
  state.counters["x_real_time"] = kGameSeconds / fightSeconds;
  state.counters["vs_goal"] = kRealTimeGoal / (kGameSeconds / fightSeconds);
}
BENCHMARK(BM_GameBinaryEveryFamilyTraining)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
