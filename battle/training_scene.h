// The training ground: the local fighter against the training dummy, with the six skill slots,
// the mana bar, the joystick and the dummy's defence and resistance panel.
//
//   RegisterTraining(engine);       // scene "Training", its templates and art
//   engine.LoadScene("Training");
#pragma once

#include "engine/math/vec.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace skirmish::battle {

void RegisterTraining(engine::Engine& engine);

// The pieces any battle scene shares, for the scene builders: the local fighter at `at` (tag
// "Player", built from the profile when it starts) and the dummy (tag "Trainer").
engine::Object& BuildLocalFighter(engine::Engine& engine, engine::Vec3 at);
engine::Object& BuildTrainer(engine::Engine& engine, engine::Vec3 at);
// The ranked opponent at `at` (tag "PlayerBattleEnemy", front view, set up from the opponent
// record by `PlayerController::SetupEnemy`): its slots "Skill1Enemy".."Skill6Enemy" two levels
// below it and its mana bar "ManaBarEnemy" under `canvas`.
engine::Object& BuildOpponent(engine::Engine& engine, engine::Vec3 at, engine::Object& canvas);
// Six slots "Skill1".."Skill6", "ManaBar", the joystick and "SkillsManager", under `canvas`.
void BuildSkillBar(engine::Engine& engine, engine::Object& canvas);

}  // namespace skirmish::battle
