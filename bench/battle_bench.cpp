// A headless battle on the training ground: the local fighter, steered by a fixed input pattern and
// casting whenever its mana and cooldown allow, against a ranked opponent that steers itself and
// picks its own skills. Two minutes of game time at 60 frames a second per iteration: once with
// single shots, once with volleys on both sides.
//
// Counters: "x_real_time" (game seconds per wall second, whole loop with the driver),
// "max_frame_ms" (the heaviest single engine frame of all iterations), plus sanity figures: live
// objects at the end, casts per side and health each side lost (a fight, not target practice).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>

#include "battle/testing/battle_fixture.h"
#include "profile/profile_keys.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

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

struct Battle {
  BattleFixture b{skirmish::shots::RegisterShots, skirmish::shots::RegisterVolleys};
  PlayerController* opponent = nullptr;
  PlayerControllerOffline* fighter = nullptr;
  std::array<Skill*, 6> slots{};
  std::array<Skill*, 6> enemySlots{};
  std::string error;

  explicit Battle(const Loadout& loadout) {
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

 private:
  size_t next_ = 0;
};

void RunBattle120s(benchmark::State& state, const Loadout& loadout) {
  double wallTotal = 0, maxFrame = 0;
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

    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kFrames; ++frame) {
      battle.b.engine.input().SetScriptedAxes(Steering(frame,
                                                       battle.fighter->transform().Position().x,
                                                       battle.opponent->transform().Position().x));
      if (battle.CastIfAffordable()) ++playerCasts;
      const Clock::time_point t0 = Clock::now();
      battle.b.engine.Frame(kStep);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      maxFrame = std::max(maxFrame, ms);
      const bool reloading = battle.EnemyReloading();
      if (reloading && !enemyWasReloading) ++enemyCasts;
      enemyWasReloading = reloading;
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(wall);
    wallTotal += wall;

    objects += static_cast<double>(battle.b.engine.Objects().size());
    playerLost += playerStart - battle.fighter->health.CurrentVal();
    enemyLost += enemyStart - battle.opponent->health.CurrentVal();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["x_real_time"] = kGameSeconds * n / wallTotal;
  state.counters["max_frame_ms"] = maxFrame;
  state.counters["live_objects"] = objects / n;
  state.counters["player_casts"] = playerCasts / n;
  state.counters["opponent_casts"] = enemyCasts / n;
  state.counters["player_hp_lost"] = playerLost / n;
  state.counters["opponent_hp_lost"] = enemyLost / n;
}
void BM_Battle120s(benchmark::State& state) { RunBattle120s(state, kShots); }
void BM_VolleyBattle120s(benchmark::State& state) { RunBattle120s(state, kVolleys); }
BENCHMARK(BM_Battle120s)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VolleyBattle120s)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
