// A headless battle on the training ground: the local fighter, steered by a fixed input pattern and
// casting whenever its mana and cooldown allow, against a ranked opponent that steers itself and
// picks its own skills. Two minutes of game time at 60 frames a second per iteration: once with
// single shots, once with volleys on both sides, once with buffs, companions, flasks and their
// puddles and volleys on both sides, and once with a member of every family of skill effects in
// play, shields on both sides among them ("vs_goal" = 3,000 / its "x_real_time", at most 1 to
// pass: the goal is 3,000 times real time).
//
// Counters: "x_real_time" (game seconds per wall second, whole loop with the driver),
// "max_frame_ms" (the heaviest single engine frame of all iterations), plus sanity figures: live
// objects at the end, casts per side and health each side lost (a fight, not target practice).
// Both run on a preferences store kept on a file, as the game's is.
//
// BM_ThirtyHitsFrame: the one frame in which thirty shots land on the opponent, with the store's
// once-a-second commit due in that same frame, on the file-backed store and on the in-memory one
// alternately. "file_over_memory" is the ratio of their medians, "commits_in_frame" the store's
// commits in the measured frame (1: the commit is in it), "vs_goal" the file-backed median over
// the 2 ms a frame may take ("file_max_ms" the slowest).
//
// BM_ComponentLookupShare runs the same battle once more under valgrind's callgrind and reports
// the share of the frames' instructions spent finding components by type ("lookup_share"; goal at
// most 5 %, "vs_goal" = share / 0.05).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/testing/battle_fixture.h"
#include "bench/callgrind_profile.h"
#include "bench/thread_clock.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/scratch_folder.h"
#include "profile/profile_keys.h"
#include "skills/effects/effect_templates.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

#if SKIRMISH_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

using Clock = std::chrono::steady_clock;
using skirmish::battle::PlayerController;
using skirmish::battle::PlayerControllerOffline;
using skirmish::battle::Skill;
using skirmish::battle::testing::BattleFixture;
using skirmish::battle::testing::kStep;
namespace keys = skirmish::profile::keys;

constexpr int kFrames = 7200;  // 120 s at 1/60 s
constexpr double kGameSeconds = kFrames * double{kStep};

// Constitution 999 (9990 health) so nobody falls within the two minutes; mana regeneration and
// cooldown reduction raised so both sides cast every second or two.
constexpr std::string_view kPlayerStats = "999,010,005,010,005,010,150,100";
// Who casts what: the local fighter's skills and the opponent's record.
struct Loadout {
  std::string_view playerSkills;
  std::string_view opponentRecord;  // gear, skills, stats, colours, name
};
// Single shots (Fireball, Throwing Axe, Flyer Javelin, Shotlight, Murder, Fierce Attack).
constexpr Loadout kShots{"007,010,022,036,057,028",
                         "001,002,000,001,003,000"
                         "007,010,022,036,000,000"
                         "999,010,005,010,005,010,150,100"
                         "1322"
                         "rival"};
// Volleys: shurikens, dagger rain, multishot, roar, minighosts, steel rain against multishot,
// purifier fire, chakram waves and the needle barrage.
constexpr Loadout kVolleys{"001,003,004,012,015,093",
                           "001,002,000,001,003,000"
                           "004,018,073,038,000,000"
                           "999,010,005,010,005,010,150,100"
                           "1322"
                           "rival"};

// Effects that stay: attack buff, wombat, toxic flask, multishot, egg fairy and acid flask against
// the magic buff, the rhino, the flask of pain and purifier fire. A buff or companion slot casts
// again each time it comes round, as its key would, so companions and buffs pile up.
constexpr Loadout kEffects{"002,023,013,004,009,037",
                           "001,002,000,001,003,000"
                           "008,064,079,018,000,000"
                           "999,010,005,010,005,010,150,100"
                           "1322"
                           "rival"};

// The local fighter's steering, as a player would: three seconds of lining up under the opponent
// (shots fly straight up the arena), then a one-second sidestep, alternately left and right, with a
// slow up-and-down sway throughout.
engine::Vec2 Steering(int frame, float x, float opponentX) {
  const float t = static_cast<float>(frame) * kStep;
  const float sway = std::fmod(t, 3.0f) < 1.5f ? 0.4f : -0.4f;
  const float phase = std::fmod(t, 8.0f);
  if (phase >= 3.0f && phase < 4.0f) return {-1.0f, sway};
  if (phase >= 7.0f) return {1.0f, sway};
  return {std::clamp((opponentX - x) * 2.0f, -1.0f, 1.0f), sway};
}

// A fresh store file in a scratch folder, removed with it.
class StoreFile {
 public:
  // Moves what the fixture's store holds onto a new file and puts that in its place.
  void Use(BattleFixture& b) {
    auto file = engine::Prefs::Open(folder_ / ("prefs-" + std::to_string(++opened_) + ".sqlite3"));
    for (const engine::PrefEntry& e : b.engine.prefs().Entries()) {
      if (e.kind == engine::PrefKind::Integer)
        file->SetInt(e.key, e.number);
      else
        file->SetString(e.key, e.text);
    }
    file->Commit();
    b.engine.SetPrefs(std::move(file));
  }

 private:
  engine::testing::ScratchFolder folder_{"bench-prefs"};
  int opened_ = 0;
};

struct Battle {
  StoreFile storeFile;
  BattleFixture b{skirmish::shots::RegisterShots, skirmish::shots::RegisterVolleys,
                  skirmish::effects::RegisterEffects};
  PlayerController* opponent = nullptr;
  PlayerControllerOffline* fighter = nullptr;
  std::array<Skill*, 6> slots{};
  std::array<Skill*, 6> enemySlots{};
  std::string error;

  explicit Battle(const Loadout& loadout) {
    storeFile.Use(b);
    b.profile().SetString(keys::kStats, kPlayerStats);
    b.profile().SetString(keys::kSkills, loadout.playerSkills);
    b.Start();
    // The dummy would stand between the fighters and take the local fighter's shots.
    b.Find("Trainer").SetActive(false);
    if (!b.AddOpponent(loadout.opponentRecord)) {
      error = "opponent set-up refused the record";
      return;
    }
    opponent = &b.Opponent();
    fighter = &b.Fighter();
    for (int n = 1; n <= 6; ++n) {
      slots[static_cast<size_t>(n - 1)] = &b.Slot(n);
      enemySlots[static_cast<size_t>(n - 1)] = &b.EnemySlot(n);
    }
    for (Skill* s : slots)
      if (!b.Manager().CanInstantiate(s->ID, BattleFixture::kPlayer))
        error = "skill " + std::to_string(s->ID) + " is not built";
    // "Battle!": both bars run and both fighters are released.
    b.profile().SetInt(keys::kManaBarRun, 1);
    opponent->spd = opponent->Realspd;
    fighter->spd = fighter->Realspd;
  }

  // The next slot (round robin) the local mana and the shared cooldown allow, cast.
  bool CastIfAffordable() {
    const float mana = b.ManaImage().fillAmount() * 10;
    for (size_t i = 0; i < slots.size(); ++i) {
      Skill& s = *slots[(next_ + i) % slots.size()];
      if (s.isReloading || s.cost == 0 || mana < s.cost) continue;
      s.CastSkill();
      next_ = (next_ + i + 1) % slots.size();
      return s.isReloading;
    }
    return false;
  }

  bool EnemyReloading() const { return enemySlots[0]->isReloading; }

  // The player's part of a frame: steering, then a cast if one is affordable (true when made).
  bool Drive(int frame) {
    b.engine.input().SetScriptedAxes(
        Steering(frame, fighter->transform().Position().x, opponent->transform().Position().x));
    return CastIfAffordable();
  }

 private:
  size_t next_ = 0;
};

// Every family: a volley, a shield, a companion, a flask and its puddle, a sweep and a shot with a
// side effect against a single shot, a stat buff, a carrier, a dash, a growing wave and another
// shield.
constexpr Loadout kEveryFamily{"004,035,009,013,006,031",
                               "001,002,000,001,003,000"
                               "007,008,087,020,029,027"
                               "999,010,005,010,005,010,150,100"
                               "1322"
                               "rival"};
constexpr double kRealTimeGoal = 3000;

void RunBattle120s(benchmark::State& state, const Loadout& loadout) {
  double wallTotal = 0, maxFrame = 0, maxFrameCpu = 0;
  double objects = 0, playerCasts = 0, enemyCasts = 0, playerLost = 0, enemyLost = 0;
  for (auto _ : state) {
    Battle battle(loadout);
    if (!battle.error.empty()) {
      state.SkipWithError(battle.error.c_str());
      return;
    }
    const float playerStart = battle.fighter->health.CurrentVal();
    const float enemyStart = battle.opponent->health.CurrentVal();
    bool enemyWasReloading = battle.EnemyReloading();

    // The wall clock counts the bench's steering and every frame; the thread clock, read outside
    // it (each read is a system call), times each frame with its steering.
    double wall = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
      const double cpu0 = ThreadCpuMs();
      const Clock::time_point t0 = Clock::now();
      if (battle.Drive(frame)) ++playerCasts;
      const Clock::time_point t1 = Clock::now();
      battle.b.engine.Frame(kStep);
      const Clock::time_point t2 = Clock::now();
      maxFrameCpu = std::max(maxFrameCpu, ThreadCpuMs() - cpu0);
      wall += std::chrono::duration<double>(t2 - t0).count();
      maxFrame = std::max(maxFrame, std::chrono::duration<double, std::milli>(t2 - t1).count());
      const bool reloading = battle.EnemyReloading();
      if (reloading && !enemyWasReloading) ++enemyCasts;
      enemyWasReloading = reloading;
    }
    state.SetIterationTime(wall);
    wallTotal += wall;

    objects += static_cast<double>(battle.b.engine.Objects().size());
    playerLost += playerStart - battle.fighter->health.CurrentVal();
    enemyLost += enemyStart - battle.opponent->health.CurrentVal();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = kGameSeconds * n / wallTotal;
  state.counters["max_frame_ms"] = maxFrame;
  state.counters["max_frame_thread_ms"] = maxFrameCpu;
  state.counters["live_objects"] = objects / n;
  state.counters["player_casts"] = playerCasts / n;
  state.counters["opponent_casts"] = enemyCasts / n;
  state.counters["player_hp_lost"] = playerLost / n;
  state.counters["opponent_hp_lost"] = enemyLost / n;
}
void BM_Battle120s(benchmark::State& state) { RunBattle120s(state, kShots); }
void BM_VolleyBattle120s(benchmark::State& state) { RunBattle120s(state, kVolleys); }
void BM_EffectsBattle120s(benchmark::State& state) { RunBattle120s(state, kEffects); }
void BM_EveryFamilyBattle120s(benchmark::State& state) {
  RunBattle120s(state, kEveryFamily);
  if (state.counters.count("x_real_time") != 0)
    state.counters["vs_goal"] = kRealTimeGoal / state.counters["x_real_time"];
}
BENCHMARK(BM_Battle120s)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VolleyBattle120s)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsBattle120s)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryFamilyBattle120s)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kVolley = 30;

// Thirty Fireballs cast at once from under a standing opponent: they fly together and land in
// one frame. Real time runs a commit interval a frame while they fly, so the store commits what
// the frame wrote at its end, the hits' damage included. Gives that frame's wall time in ms (0
// when no frame saw all thirty land) and the store's commits during it.
struct HitFrame {
  double ms = 0;
  uint64_t commits = 0;
};

HitFrame ThirtyHits(StoreFile* storeFile) {
  double realtime = 0;
  BattleFixture b{skirmish::shots::RegisterShots};
  b.engine.SetRealtimeSource([&realtime] { return realtime; });
  if (storeFile != nullptr) storeFile->Use(b);
  b.profile().SetString(keys::kStats, kPlayerStats);
  b.Start();
  b.Find("Trainer").SetActive(false);
  if (!b.AddOpponent(kShots.opponentRecord)) return {};
  PlayerControllerOffline& fighter = b.Fighter();
  const PlayerController& opponent = b.Opponent();
  engine::Vec3 at = fighter.transform().Position();
  at.x = opponent.transform().Position().x;
  fighter.transform().SetPosition(at);
  b.Step(1);
  for (int i = 0; i < kVolley; ++i)
    if (!b.Cast(7)) return {};
  const float full = opponent.health.CurrentVal();
  for (int frame = 0; frame < 600; ++frame) {
    realtime += engine::Prefs::kCommitInterval;
    const uint64_t commits = b.engine.prefs().CommitCount();
    const Clock::time_point t0 = Clock::now();
    b.engine.Frame(kStep);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (opponent.health.CurrentVal() == full) continue;
    // All thirty in this frame: the next one takes nothing more.
    const float after = opponent.health.CurrentVal();
    b.Step(5);
    if (opponent.health.CurrentVal() != after) return {};
    return {ms, b.engine.prefs().CommitCount() - commits};
  }
  return {};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

constexpr double kFrameGoalMs = 2.0;

void BM_ThirtyHitsFrame(benchmark::State& state) {
  StoreFile storeFile;
  std::vector<double> file, memory;
  double commits = 0;
  for (auto _ : state) {
    // Taken in turns, so neither gains from running second.
    const bool fileFirst = file.size() % 2 == 0;
    HitFrame onFile, inMemory;
    if (fileFirst) onFile = ThirtyHits(&storeFile);
    inMemory = ThirtyHits(nullptr);
    if (!fileFirst) onFile = ThirtyHits(&storeFile);
    if (onFile.ms == 0 || inMemory.ms == 0) {
      state.SkipWithError("the volley did not land in one frame");
      return;
    }
    file.push_back(onFile.ms);
    memory.push_back(inMemory.ms);
    commits += static_cast<double>(onFile.commits);
    state.SetIterationTime(onFile.ms / 1000);
  }
  state.counters["file_ms"] = Median(file);
  state.counters["file_max_ms"] = *std::max_element(file.begin(), file.end());
  state.counters["memory_ms"] = Median(memory);
  state.counters["file_over_memory"] = Median(file) / Median(memory);
  state.counters["commits_in_frame"] = commits / static_cast<double>(state.iterations());
  state.counters["vs_goal"] = Median(file) / kFrameGoalMs;
}
BENCHMARK(BM_ThirtyHitsFrame)->Iterations(25)->UseManualTime()->Unit(benchmark::kMillisecond);
// Functions and inlined code that find components by type: the queries of objects and of the
// engine, and the type numbers and tables behind them.
bool IsLookupFunction(const std::string& name) {
  for (const char* part :
       {"::GetComponent<", "::GetComponents<", "::GetComponentInChildren<", "::FindComponent<",
        "engine::ComponentAs<", "engine::KnownComponentAs<", "engine::IsComponentKind<",
        "engine::ComponentTypeId<", "engine::detail::AskKind<", "engine::detail::KindTable<"})
    if (name.find(part) != std::string::npos) return true;
  return false;
}

constexpr const char* kLookupChild = "SKIRMISH_LOOKUP_PROFILE_CHILD";
constexpr double kLookupGoal = 0.05;

void BM_ComponentLookupShare(benchmark::State& state) {
  if (std::getenv(kLookupChild) != nullptr) {
    // The run under callgrind: collect over the frames (the player's part included) only.
    for (auto _ : state) {
      Battle battle(kShots);
      for (int frame = 0; frame < kFrames; ++frame) {
        CALLGRIND_TOGGLE_COLLECT;
        battle.Drive(frame);
        battle.b.engine.Frame(kStep);
        CALLGRIND_TOGGLE_COLLECT;
      }
    }
    return;
  }
#if !SKIRMISH_HAVE_CALLGRIND
  state.SkipWithError("built without valgrind's callgrind header");
  return;
#endif
  const std::filesystem::path out = std::filesystem::temp_directory_path() /
                                    ("skirmish_lookup_" + std::to_string(getpid()) + ".callgrind");
  std::optional<bench::InstructionShare> share;
  for (auto _ : state) {
    if (!bench::RunSelfUnderCallgrind({"--benchmark_filter=^BM_ComponentLookupShare/"},
                                      std::string(kLookupChild) + "=1", out)) {
      state.SkipWithError("valgrind --tool=callgrind could not run this benchmark");
      return;
    }
    share = bench::ReadInstructionShare(out, {IsLookupFunction, [](const std::string& file) {
                                                return file.find("engine/core/component_type.h") !=
                                                       std::string::npos;
                                              }});
  }
  std::filesystem::remove(out);
  if (!share) {
    state.SkipWithError("the callgrind profile could not be read");
    return;
  }
  state.counters["lookup_share"] = share->Share();
  state.counters["vs_goal"] = share->Share() / kLookupGoal;
  state.counters["frame_instructions"] = double(share->total) / kFrames;
}
BENCHMARK(BM_ComponentLookupShare)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
