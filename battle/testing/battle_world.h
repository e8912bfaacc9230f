// Test helper: the battle scenes on a headless engine with a scripted game server, a test profile
// and stand-in "MainMenu" and reward scenes and message toast, for tests of the ranked, hero and
// raid battles.
//
//   BattleWorld world;
//   world.net().ScriptAlways("FindEnemy.php", engine::ScriptedReply::Text(record));
//   world.Load("Battle");
//   world.Seconds(13);                    // through the intro to "Battle!"
//   world.Opponent().health.SetCurrentVal(0);
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/battle_scenes.h"
#include "battle/enemy_finder.h"
#include "battle/player_controller.h"
#include "battle/player_controller_offline.h"
#include "battle/skill_icons.h"
#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gear/figure_builders.h"
#include "gear/gear_art.h"
#include "profile/profile_keys.h"
#include "profile/testing/server_world.h"

namespace skirmish::battle::testing {

class BattleWorld : public profile::testing::ServerWorld {
 public:
  static constexpr float kStep = 1.0f / 60;
  static constexpr const char* kPlayer = "ann";

  // `withRewards`: the reward scenes exist (as in a build that has them). `families`: the
  // registration functions of the effect families the test needs.
  template <typename... Family>
  explicit BattleWorld(bool withRewards = true, Family... families) {
    gear::RegisterGearArt(engine);
    gear::RegisterFigureTemplates(engine);
    RegisterSkillIcons(engine);
    // The message toast belongs to the menus; a bare stand-in shows that a battle raises it.
    engine.assets().RegisterTemplate("UserMessage", [](engine::Object&) {});
    RegisterBattles(engine);
    auto stand_in = [](engine::Engine& e) { e.CreateObject("Canvas"); };
    engine.RegisterScene("MainMenu", stand_in);
    if (withRewards)
      for (const char* scene : {"BountyBattle", "BountyHero"})
        engine.RegisterScene(scene, stand_in);
    auto s = store();
    namespace keys = profile::keys;
    s.SetString(keys::kPlayerName, kPlayer);
    s.SetString(keys::kStats, "010,005,005,005,005,010,001,001");
    s.SetString(keys::kColor, "1111");
    s.SetString(keys::kGear, "001,001,001,001,001,001");
    s.SetString(keys::kSkills, "007,000,000,000,000,000");
    s.SetString(keys::kLevel, "5");
    s.SetString(keys::kCrowns, "100");
    (families(engine), ...);
  }

  void Load(std::string_view scene) {
    engine.LoadSceneNow(scene);
    Frames(1);
  }
  // Game seconds at 60 frames a second (the time scale may stop game time; frames still run).
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kStep))); }

  engine::Object& Find(std::string_view name) {
    engine::Object* o = engine.Find(name);
    if (o == nullptr) throw std::runtime_error("no active object " + std::string(name));
    return *o;
  }
  std::string Text(std::string_view name) {
    return Find(name).GetComponent<engine::ui::Label>()->text;
  }
  PlayerControllerOffline& Fighter() {
    return *Find(kPlayer).GetComponent<PlayerControllerOffline>();
  }
  PlayerController& Opponent() {
    engine::Object* o = engine.FindWithTag("PlayerBattleEnemy");
    if (o == nullptr) throw std::runtime_error("no opponent");
    return *o->GetComponent<PlayerController>();
  }
  // The finish panel's child "Victory" or "Defeat", when shown.
  bool PanelShown(std::string_view which) { return engine.Find(which) != nullptr; }
};

// Gear, skills (Fireball), stats (constitution 10), colours and the name "rival".
inline constexpr std::string_view kRivalRecord =
    "001,002,000,001,003,000"
    "007,000,000,000,000,000"
    "010,005,003,005,004,010,001,001"
    "1322"
    "rival";

// The ranked battle, its opponent request always answered with `kRivalRecord`.
struct RankedWorld : BattleWorld {
  explicit RankedWorld(bool withRewards = true) : BattleWorld(withRewards) {
    net().ScriptAlways("FindEnemy.php", engine::ScriptedReply::Text(std::string(kRivalRecord)));
  }
  EnemyFinder& Finder() { return *Find("EnemyFinder").GetComponent<EnemyFinder>(); }
};

}  // namespace skirmish::battle::testing
