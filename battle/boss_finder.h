// The raid battle's controller (scene "BattleRaid"): creates the raid boss with the stats of the
// player's level band and the health the server last reported, runs the battle intro, ends the
// battle when one falls showing the damage dealt, and on leaving posts the player's raid result
// and the boss's remaining health before going back to the menu; a result the server refuses is
// shown as a toast with its reason first.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"

namespace engine {
class Object;
namespace ui {
class Label;
}
}  // namespace engine

namespace skirmish::battle {

class ManaBarEnemy;
class LifeBar;

inline constexpr std::string_view kBossTemplate = "BossPrefabs/Leviathan";
inline constexpr std::string_view kBossName = "Leviathan";

class BossFinder : public engine::Behaviour {
 public:
  engine::ObjectRef enemy;  // the created boss from "Battle!" on
  engine::ObjectRef player;
  engine::ObjectRef canvasFinish;
  engine::ObjectRef audioGong, audioBeep, audioDrums;
  engine::ObjectRef audioSource;
  engine::ObjectRef loading;
  engine::ComponentRef<engine::ui::Label> count;
  engine::ComponentRef<engine::ui::Label> playerName, enemyName;
  engine::ObjectRef visorPlayer, visorEnemy;
  engine::ObjectRef spawn;
  engine::ObjectRef heroToInstantiate;
  int BossID = 0;
  bool finished = false;
  bool started = false;
  bool moveVisors = false;
  engine::ComponentRef<ManaBarEnemy> enemyBar;
  engine::ComponentRef<LifeBar> enemyHealthBar;

  std::string TypeName() const override { return "BossFinder"; }

  // The boss's stats string for the player's level.
  static std::string_view BossStats(int level);
  // The skill ids of the boss's six slots (0: empty).
  static std::vector<int> BossSkills();
  // The boss's remaining health as the server is told it: a whole decimal number (rounded up, so
  // a boss left with a sliver of health is never reported beaten).
  static std::string LifeText(float health);

  engine::Routine GetBoss();
  engine::Routine DatabaseUpdate();
  void GoToMenu();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  bool leaving_ = false;
};

}  // namespace skirmish::battle
