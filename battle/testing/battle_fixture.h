// Test helper: a headless "Training" battle with the local fighter (from a test profile) and the
// training dummy; tests cast by skill id and step fixed frames.
//
//   BattleFixture battle(RegisterTestShots);     // profile: name "ann", starting stats; the
//                                                // effects the test casts, registered (the
//                                                // battle's test shots, or effect families)
//   battle.profile().SetString(keys::kStats, "005,010,005,020,005,010,001,001");
//   battle.Start();                              // loads "Training" and runs one frame
//   battle.Cast(7);                              // the fighter casts skill 7
//   battle.Step(30);
//   battle.AddOpponent(BattleFixture::kOpponentRecord);  // a ranked opponent, set up
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_tuning.h"
#include "battle/effect_registry.h"
#include "battle/mana_bar.h"
#include "battle/mana_bar_enemy.h"
#include "battle/player_controller.h"
#include "battle/player_controller_offline.h"
#include "battle/scene_parts.h"
#include "battle/skill.h"
#include "battle/skill_icons.h"
#include "battle/skills_manager.h"
#include "battle/trainer.h"
#include "battle/training_scene.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "gear/figure_builders.h"
#include "gear/gear_art.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/testing/server_world.h"

namespace skirmish::battle::testing {

inline constexpr float kStep = 1.0f / 60;
inline constexpr std::string_view kStartingStats = "005,005,005,005,005,010,001,001";

class BattleFixture : public profile::testing::ServerWorld {
 public:
  static constexpr const char* kPlayer = "ann";
  // Gear, skills (Fireball, Shurikens), stats, colours (male, blue eyes, green hair, brown skin)
  // and the name "rival".
  static constexpr std::string_view kOpponentRecord =
      "001,002,000,001,003,000"
      "007,001,000,000,000,000"
      "010,005,003,005,004,010,001,001"
      "1322"
      "rival";

  // `families`: the registration functions of the effect families the test casts (each
  // `void(engine::Engine&)`), registered after the battle's own parts.
  template <typename... Family>
  explicit BattleFixture(Family... families) {
    gear::RegisterGearArt(engine);
    gear::RegisterFigureTemplates(engine);
    RegisterSkillIcons(engine);
    RegisterTraining(engine);
    auto store = profile();
    store.SetString(profile::keys::kPlayerName, kPlayer);
    store.SetString(profile::keys::kStats, kStartingStats);
    store.SetString(profile::keys::kColor, "1111");
    store.SetString(profile::keys::kGear, "001,001,001,001,001,001");
    store.SetString(profile::keys::kSkills, "007,010,036,057,000,000");
    store.SetString(profile::keys::kEnemyStats, kStartingStats);
    (families(engine), ...);
  }

  profile::ProfileStore profile() { return profile::ProfileStore::Of(engine); }

  // Loads "Training" and runs one frame, so every start has run.
  void Start() {
    engine.LoadSceneNow("Training");
    Step(1);
  }
  void Step(int frames = 1, float dt = kStep) {
    for (int i = 0; i < frames; ++i) engine.Frame(dt);
  }
  // The skill table's cast, as a slot makes it (without mana or cooldown).
  bool Cast(int id, std::string_view caster = kPlayer) {
    return Manager().InstantiateSkill(id, std::string(caster));
  }

  // Writes `record` as `EnemyData`, builds the ranked opponent at `at` chasing the local
  // fighter, lets its slots start and sets it up; false when set-up refused the record. Its
  // skills' pictures are then drawn, as the ranked intro draws them before "Battle!".
  bool AddOpponent(std::string_view record = kOpponentRecord,
                   engine::Vec3 at = tuning::kOpponentStart) {
    profile().SetString(profile::keys::kEnemyData, record);
    engine::Object& o = BuildOpponent(engine, at, Find("Canvas"));
    opponent_ = o.GetComponent<PlayerController>();
    opponent_->otherPlayer = &Fighter().object();
    Step(1);
    if (!opponent_->SetupEnemy()) return false;
    const std::vector<int> skills = SkillIds(profile().GetString(profile::keys::kEnemySkills));
    EffectRegistry::Of(engine).Prepare(engine, skills);
    return true;
  }
  PlayerController& Opponent() {
    if (opponent_ == nullptr) throw std::runtime_error("no opponent");
    return *opponent_;
  }
  Skill& EnemySlot(int n) {
    return *Find("Skill" + std::to_string(n) + "Enemy").GetComponent<Skill>();
  }
  ManaBarEnemy& EnemyBar() { return *Find("ManaBarEnemy").GetComponent<ManaBarEnemy>(); }
  engine::ui::Image& EnemyManaImage() {
    return *Find("ManaBarEnemy").GetComponent<engine::ui::Image>();
  }

  engine::Object& Find(std::string_view name) {
    engine::Object* o = engine.Find(name);
    if (o == nullptr) throw std::runtime_error("no active object " + std::string(name));
    return *o;
  }
  PlayerControllerOffline& Fighter() {
    return *Find(kPlayer).GetComponent<PlayerControllerOffline>();
  }
  Trainer& Dummy() { return *Find("Trainer").GetComponent<Trainer>(); }
  SkillsManager& Manager() { return *Find("SkillsManager").GetComponent<SkillsManager>(); }
  Skill& Slot(int n) { return *Find("Skill" + std::to_string(n)).GetComponent<Skill>(); }
  engine::ui::Image& ManaImage() { return *Find("ManaBar").GetComponent<engine::ui::Image>(); }
  void SetMana(float fill) { ManaImage().SetFillAmount(fill); }
  // Effects of the scene carrying `T`.
  template <typename T>
  std::vector<T*> Live() const {
    std::vector<T*> out;
    for (engine::Object* o : engine.Objects())
      if (o->activeInHierarchy())
        if (T* t = o->GetComponent<T>()) out.push_back(t);
    return out;
  }
  // Casts skill `id` and gives the newest live effect carrying `T`.
  template <typename T>
  T& CastLive(int id, std::string_view caster = kPlayer) {
    if (!Cast(id, caster)) throw std::runtime_error("cast refused: " + std::to_string(id));
    const std::vector<T*> live = Live<T>();
    if (live.empty()) throw std::runtime_error("no live effect of " + std::to_string(id));
    return *live.back();
  }
  engine::Image Render() { return platform().ReadPixels(engine); }
  bool Screenshot(const std::string& path) { return platform().Screenshot(engine, path); }

 private:
  PlayerController* opponent_ = nullptr;
};

}  // namespace skirmish::battle::testing
