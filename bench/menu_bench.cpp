// The main menu's first frame: the scene built and its first frame run, on a fresh engine as a
// player entering the menu gets it (nothing drawn or synthesized before). The goal is 50 ms; the
// counter `vs_goal` is the mean first frame over that goal (below 1 meets it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/backend/headless_platform.h"
#include "engine/testing/scripted_transport.h"
#include "gear/gear_art.h"
#include "menu/mainmenu/main_menu_scene.h"
#include "profile/profile_keys.h"
#include "profile/testing/server_world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kGoalSeconds = 0.050;

void BM_MainMenuFirstFrame(benchmark::State& state) {
  namespace keys = skirmish::profile::keys;
  double total = 0, worst = 0;
  for (auto _ : state) {
    skirmish::profile::testing::ServerWorld world;
    world.engine.SetPlatform(std::make_shared<engine::HeadlessPlatform>());
    world.net().ScriptAlways("GetData.php", engine::ScriptedReply::Text(""));
    world.net().ScriptAlways("PlayerData.php", engine::ScriptedReply::Text(""));
    skirmish::gear::RegisterGearArt(world.engine);
    skirmish::profile::RegisterMainMenu(world.engine, skirmish::profile::StandardMenuPanels());
    world.store().SetString(keys::kPlayerName, "ann");
    world.store().SetInt(keys::kAudioVolume, 1);

    const Clock::time_point start = Clock::now();
    world.engine.LoadSceneNow("MainMenu");
    world.engine.Frame(1.0f / 60);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["first_frame_ms"] = mean * 1000;
  state.counters["worst_ms"] = worst * 1000;
  state.counters["vs_goal"] = mean / kGoalSeconds;
}
BENCHMARK(BM_MainMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
