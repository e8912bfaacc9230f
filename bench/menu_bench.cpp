// The main menu as a player entering it gets it: the game's own registration (every panel the
// game adds: forge, gear, hero, ranking, search, raid, shop, places), a full profile stored from
// the last visit and served again as the download, on a fresh engine (nothing drawn or
// synthesized before).
//
// BM_MainMenuFirstFrame: the scene built and its first frame run; goal 50 ms.
// BM_MainMenuSheetFrame: the frame in which the download lands and the sheet is built from it
// (texts, preview figure with its gear, skill icons); goal 16 ms, one frame at 60 a second.
// BM_PageFirstShow/<page>: the frame in which a forge or gear page is first shown; goal 16 ms.
// BM_MenuDrawnFrame: the main menu drawn to pixels at the window's logical size (768 x 1280)
// offscreen by the renderer the window uses, as the sheet shows after the download: the first
// picture (its textures made) and the frames after it; goal 16 ms a frame.
// Each counter `vs_goal` is the mean over its goal (below 1 meets it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/game.h"
#include "bench/full_profile.h"
#include "engine/backend/headless_platform.h"
#include "engine/testing/scripted_transport.h"
#include "engine/ui/button.h"
#include "menu/mainmenu/update_from_database.h"
#include "profile/profile_keys.h"
#include "profile/testing/server_world.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFirstFrameGoal = 0.050;
constexpr double kFrameGoal = 0.016;
constexpr float kFrame = 1.0f / 60;

double Since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// A fresh engine with the game registered and the full profile stored and served.
struct MenuWorld {
  skirmish::profile::testing::ServerWorld world;

  MenuWorld() {
    namespace keys = skirmish::profile::keys;
    skirmish::RegisterGame(world.engine);
    world.net().ScriptAlways("GetData.php",
                             engine::ScriptedReply::Text(skirmish::bench::FullProfileReply()));
    world.net().ScriptAlways("PlayerData.php", engine::ScriptedReply::Text(""));
    world.net().ScriptAlways("CraftingInfo.php", engine::ScriptedReply::Text("1"));
    skirmish::bench::StoreFullProfile(world.store());
    world.store().SetString(keys::kPlayerName, "ann");
    world.store().SetInt(keys::kAudioVolume, 1);
  }

  engine::Engine& engine() { return world.engine; }

  bool SheetBuilt() {
    engine::Object* o = engine().Find("UpdateDatabase");
    auto* sheet = o != nullptr ? o->GetComponent<skirmish::menu::UpdateFromDatabase>() : nullptr;
    return sheet != nullptr && sheet->synced();
  }

  // Runs frames until the sheet is built; the seconds of the frame that built it.
  double RunUntilSheet() {
    for (int i = 0; i < 100; ++i) {
      const Clock::time_point start = Clock::now();
      engine().Frame(kFrame);
      const double seconds = Since(start);
      if (SheetBuilt()) return seconds;
    }
    return -1;
  }

  // Runs frames until the button `name` is shown and takes taps.
  bool RunUntilTappable(std::string_view name) {
    for (int i = 0; i < 200; ++i) {
      engine().Frame(kFrame);
      engine::Object* o = engine().Find(name);
      auto* button = o != nullptr ? o->GetComponent<engine::ui::Button>() : nullptr;
      if (button != nullptr && button->interactable) return true;
    }
    return false;
  }

  void Click(std::string_view name) {
    engine::Object* o = engine().Find(name);
    if (o == nullptr) return;
    if (auto* button = o->GetComponent<engine::ui::Button>()) button->Click();
  }
};

void Report(benchmark::State& state, double total, double worst, double goal,
            const char* meanName) {
  const double mean = total / static_cast<double>(state.iterations());
  state.counters[meanName] = mean * 1000;
  state.counters["worst_ms"] = worst * 1000;
  state.counters["vs_goal"] = mean / goal;
}

void BM_MainMenuFirstFrame(benchmark::State& state) {
  double total = 0, worst = 0;
  for (auto _ : state) {
    MenuWorld menu;
    const Clock::time_point start = Clock::now();
    menu.engine().LoadSceneNow("MainMenu");
    menu.engine().Frame(kFrame);
    const double seconds = Since(start);
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
  }
  Report(state, total, worst, kFirstFrameGoal, "first_frame_ms");
}
BENCHMARK(BM_MainMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_MainMenuSheetFrame(benchmark::State& state) {
  double total = 0, worst = 0;
  for (auto _ : state) {
    MenuWorld menu;
    menu.engine().LoadSceneNow("MainMenu");
    menu.engine().Frame(kFrame);
    const double seconds = menu.RunUntilSheet();
    if (seconds < 0) {
      state.SkipWithError("the sheet was never built");
      return;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
  }
  Report(state, total, worst, kFrameGoal, "sheet_frame_ms");
}
BENCHMARK(BM_MainMenuSheetFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The buttons that lead to a page from the sheet, and the page; the page's first frame is timed.
struct PagePath {
  const char* name;
  std::vector<const char*> clicks;
  const char* page;
};
const PagePath kPages[] = {
    {"ForgeHelmets", {"ForgeMenu", "ForgeMenuCraft", "CraftHelmets"}, "crafthelmets"},
    {"ForgeWeapons", {"ForgeMenu", "ForgeMenuCraft", "CraftWeapons"}, "craftweapons"},
    {"ForgeInventory", {"ForgeMenu", "ForgeMenuInventory"}, "forgemenuinventory"},
    {"GearHelmets", {"EquipMenu", "EnableHelmets"}, "equiphelmets"},
    {"SkillsEquipList",
     {"SkillsMenu2", "SkillsToEquipMenu", "OnClick1", "SkillsToEquipMenuChange"},
     "SkillsList"},
};

void BM_PageFirstShow(benchmark::State& state) {
  const PagePath& page = kPages[state.range(0)];
  state.SetLabel(page.name);
  double total = 0, worst = 0;
  for (auto _ : state) {
    MenuWorld menu;
    menu.engine().LoadSceneNow("MainMenu");
    menu.engine().Frame(kFrame);
    if (menu.RunUntilSheet() < 0) {
      state.SkipWithError("the sheet was never built");
      return;
    }
    // The pages on the way open first (each button waits until it takes taps: the skill slot's
    // details come from the server first).
    for (std::size_t i = 0; i + 1 < page.clicks.size(); ++i) {
      menu.Click(page.clicks[i]);
      if (!menu.RunUntilTappable(page.clicks[i + 1])) {
        state.SkipWithError("a button on the way to the page never took taps");
        return;
      }
    }
    const Clock::time_point start = Clock::now();
    menu.Click(page.clicks.back());
    menu.engine().Frame(kFrame);
    const double seconds = Since(start);
    if (menu.engine().Find(page.page) == nullptr) {
      state.SkipWithError("the page did not open");
      return;
    }
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
  }
  Report(state, total, worst, kFrameGoal, "first_show_ms");
}
BENCHMARK(BM_PageFirstShow)
    ->DenseRange(0, static_cast<int>(std::size(kPages)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_MenuDrawnFrame(benchmark::State& state) {
  MenuWorld menu;
  engine::HeadlessPlatform& platform = menu.world.platform();
  menu.engine().LoadSceneNow("MainMenu");
  menu.engine().Frame(kFrame);
  if (menu.RunUntilSheet() < 0) {
    state.SkipWithError("the sheet was never built");
    return;
  }
  menu.engine().Frame(kFrame);
  Clock::time_point start = Clock::now();
  platform.Draw(menu.engine());
  const double first = Since(start);
  double total = 0, worst = 0;
  for (auto _ : state) {
    start = Clock::now();
    menu.engine().Frame(kFrame);
    platform.Draw(menu.engine());
    const double seconds = Since(start);
    state.SetIterationTime(seconds);
    total += seconds;
    worst = std::max(worst, seconds);
  }
  state.counters["first_picture_ms"] = first * 1000;
  Report(state, total, worst, kFrameGoal, "frame_ms");
}
BENCHMARK(BM_MenuDrawnFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace
