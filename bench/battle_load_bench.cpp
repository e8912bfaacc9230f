// A battle as a player starts it from the menu: the game's own registration (every effect family),
// a fresh engine (nothing drawn before), the scene loaded and its frames run through the intro to
// "Battle!" and a few seconds of fighting, with the opponent arriving from the scripted server.
//
// Per scene ("Battle", the ranked fight; "BattleHero"; "BattleRaid"):
//   load_ms      the scene's load, goal 16 ms ("vs_goal" = mean load over it);
//   arrival_ms   the frame in which the opponent is set up (dressed, its skills in their slots),
//                goal 2 ms ("arrival_vs_goal");
//   before_arrival_ms  the heaviest frame before it (the ranked opponent's pictures are drawn
//                then, one a frame, from the server's reply on);
//   max_frame_ms the heaviest frame of all, the arrival's included; goal 2 ms ("frame_vs_goal").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/game.h"
#include "battle/player_controller.h"
#include "engine/testing/scripted_transport.h"
#include "profile/profile_keys.h"
#include "profile/testing/server_world.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace keys = skirmish::profile::keys;
constexpr double kLoadGoal = 0.016;
constexpr double kFrameGoal = 0.002;
constexpr float kFrame = 1.0f / 60;
// The intro runs 13 s to "Battle!"; then five seconds of the fight.
constexpr int kFrames = 18 * 60;

// Gear, skills (fireball, dagger rain, the attack buff, the wombat, the toxic flask, the forked
// bolt), stats, colours and the name.
constexpr std::string_view kOpponentRecord =
    "012,034,021,045,033,027"
    "007,003,002,023,013,025"
    "400,010,005,010,005,010,150,100"
    "2354"
    "rival";

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct BattleRun {
  skirmish::profile::testing::ServerWorld world;

  BattleRun() {
    skirmish::RegisterGame(world.engine);
    world.net().ScriptAlways("FindEnemy.php",
                             engine::ScriptedReply::Text(std::string(kOpponentRecord)));
    auto s = world.store();
    s.SetString(keys::kPlayerName, "ann");
    s.SetString(keys::kStats, "400,010,005,010,005,010,150,100");
    s.SetString(keys::kColor, "1111");
    s.SetString(keys::kGear, "060,045,030,015,050,040");
    // Shurikens, the magic buff, the egg fairy, the acid flask, the tornado, the ice storm.
    s.SetString(keys::kSkills, "001,008,009,037,059,062");
    s.SetString(keys::kLevel, "30");
    s.SetString(keys::kCrowns, "100");
    s.SetInt(keys::kHeroID, 7);
    s.SetInt(keys::kBossID, 1);
    s.SetString(keys::kLifeBoss, "500000");
  }

  bool OpponentReady() {
    engine::Object* o = world.engine.FindWithTag("PlayerBattleEnemy");
    auto* c = o != nullptr ? o->GetComponent<skirmish::battle::PlayerController>() : nullptr;
    return c != nullptr && c->isReady;
  }
};

void BM_BattleLoad(benchmark::State& state, const char* scene) {
  double loads = 0, worstLoad = 0, arrivals = 0, worstFrame = 0, worstBeforeArrival = 0;
  int arrived = 0;
  for (auto _ : state) {
    BattleRun run;
    const Clock::time_point start = Clock::now();
    run.world.engine.LoadSceneNow(scene);
    const double load = Since(start);
    state.SetIterationTime(load);
    loads += load;
    worstLoad = std::max(worstLoad, load);
    bool ready = run.OpponentReady();
    for (int i = 0; i < kFrames; ++i) {
      const Clock::time_point frameStart = Clock::now();
      run.world.engine.Frame(kFrame);
      const double frame = Since(frameStart);
      worstFrame = std::max(worstFrame, frame);
      if (!ready && run.OpponentReady()) {
        ready = true;
        arrivals += frame;
        ++arrived;
      } else if (!ready) {
        worstBeforeArrival = std::max(worstBeforeArrival, frame);
      }
    }
    if (!ready) {
      state.SkipWithError("the opponent never arrived");
      return;
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["load_ms"] = loads / n * 1000;
  state.counters["worst_load_ms"] = worstLoad * 1000;
  state.counters["vs_goal"] = loads / n / kLoadGoal;
  state.counters["arrival_ms"] = arrived > 0 ? arrivals / arrived * 1000 : 0;
  state.counters["arrival_vs_goal"] = arrived > 0 ? arrivals / arrived / kFrameGoal : 0;
  state.counters["before_arrival_ms"] = worstBeforeArrival * 1000;
  state.counters["max_frame_ms"] = worstFrame * 1000;
  state.counters["frame_vs_goal"] = worstFrame / kFrameGoal;
}
BENCHMARK_CAPTURE(BM_BattleLoad, Ranked, "Battle")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK_CAPTURE(BM_BattleLoad, Hero, "BattleHero")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);
BENCHMARK_CAPTURE(BM_BattleLoad, Raid, "BattleRaid")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(4);

}  // namespace
