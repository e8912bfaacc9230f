// The ranked battle's controller (scene "Battle"): asks the server for another player's stored
// fighter, sets the opponent up from it, runs the intro ("3", "2", "1", "Battle!") that releases
// both fighters and their mana bars, ends the battle when one falls, draws the crowns won or lost
// by the player's level, posts the new total and leads on to the reward scene.
#pragma once

#include <string>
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

class EnemyFinder : public engine::Behaviour {
 public:
  engine::ObjectRef enemy;   // carries the opponent's `PlayerController`
  engine::ObjectRef player;  // carries the local fighter's `PlayerControllerOffline`
  engine::ObjectRef canvasFinish;
  engine::ObjectRef audioGong, audioBeep, audioDrums;
  engine::ObjectRef audioSource;  // the battle music
  engine::ObjectRef loading;
  engine::ComponentRef<engine::ui::Label> crownsV, crownsL;
  engine::ComponentRef<engine::ui::Label> count;
  engine::ComponentRef<engine::ui::Label> playerName, enemyName;
  engine::ObjectRef visorPlayer, visorEnemy;
  bool finished = false;
  bool started = false;
  bool moveVisors = false;
  int crownsToUpdate = 0;

  std::string TypeName() const override { return "EnemyFinder"; }

  // The crowns won (`victory`) or lost at `level`: the lower bound of the level's band; every
  // band is eight values wide.
  static int CrownsLowerBound(int level, bool victory);

  engine::Routine GetDatabase();
  engine::Routine SetDBCrowns();
  // The pictures the opponent of `record` shows, one a frame, before it is set up (its look is
  // known only from the reply), so the frame it arrives in draws none.
  engine::Routine PrepareOpponentLook(std::string record);
  // The art of the opponent's effects, one step a frame from the frame after its arrival (it
  // casts nothing before "Battle!"), so no frame carries it all.
  engine::Routine PrepareOpponentEffects(std::vector<int> skills);
  // The finish panel's buttons: both lead to the reward scene, which reads `Result`.
  void GoToBounty();
  void GoToMenu();

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Finish(bool victory);
};

}  // namespace skirmish::battle
