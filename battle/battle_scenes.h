// The three battles against a computer-steered opponent, each from its intro to its finish panel:
// "Battle" (ranked, another player's stored fighter), "BattleHero" (one of the 24 heroes) and
// "BattleRaid" (the raid boss), with the heroes' and the boss's templates.
//
//   RegisterBattles(engine);
//   engine.LoadScene("Battle");
#pragma once

namespace engine {
class Engine;
}

namespace skirmish::battle {

void RegisterBattles(engine::Engine& engine);

}  // namespace skirmish::battle
