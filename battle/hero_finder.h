// The hero battle's controller (scene "BattleHero"): creates the chosen hero from its template at
// the spawn marker with the catalogue's stats, runs the battle intro, ends the battle when one
// falls (awarding nothing itself) and after a first victory over this hero leads to its reward
// scene, otherwise back to the menu.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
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
  engine::Object* enemy = nullptr;  // the created hero from "Battle!" on
  engine::Object* player = nullptr;
  engine::Object* canvasFinish = nullptr;
  engine::Object *audioGong = nullptr, *audioBeep = nullptr, *audioDrums = nullptr;
  engine::Object* audioSource = nullptr;
  engine::Object* loading = nullptr;
  engine::ui::Label* count = nullptr;
  engine::ui::Label *playerName = nullptr, *enemyName = nullptr;
  engine::Object *visorPlayer = nullptr, *visorEnemy = nullptr;
  engine::Object* spawn = nullptr;
  int heroID = 0;
  bool finished = false;
  bool started = false;
  bool moveVisors = false;
  // Scene parts a created opponent is wired to: its mana bar and health bar.
  ManaBarEnemy* enemyBar = nullptr;
  LifeBar* enemyHealthBar = nullptr;

  std::string TypeName() const override { return "HeroFinder"; }

  engine::Routine GetHero();
  void GoToBounty();
  void GoToMenu();

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

}  // namespace skirmish::battle
