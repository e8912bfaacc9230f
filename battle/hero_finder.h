// The hero battle's controller (scene "BattleHero"): creates the chosen hero from its template at
// the spawn marker with the catalogue's stats, runs the battle intro, ends the battle when one
// falls (awarding nothing itself) and after a first victory over this hero leads to its reward
// scene, otherwise back to the menu.
#pragma once

#include <string>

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

class HeroFinder : public engine::Behaviour {
 public:
  engine::ObjectRef enemy;  // the created hero from "Battle!" on
  engine::ObjectRef player;
  engine::ObjectRef canvasFinish;
  engine::ObjectRef audioGong, audioBeep, audioDrums;
  engine::ObjectRef audioSource;
  engine::ObjectRef loading;
  engine::ComponentRef<engine::ui::Label> count;
  engine::ComponentRef<engine::ui::Label> playerName, enemyName;
  engine::ObjectRef visorPlayer, visorEnemy;
  engine::ObjectRef spawn;
  int heroID = 0;
  bool finished = false;
  bool started = false;
  bool moveVisors = false;
  // Scene parts a created opponent is wired to: its mana bar and health bar.
  engine::ComponentRef<ManaBarEnemy> enemyBar;
  engine::ComponentRef<LifeBar> enemyHealthBar;

  std::string TypeName() const override { return "HeroFinder"; }

  engine::Routine GetHero();
  void GoToBounty();
  void GoToMenu();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace skirmish::battle
