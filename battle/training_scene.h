// The training ground: the local fighter against the training dummy, with the six skill slots,
// the mana bar, the joystick and the dummy's defence and resistance panel.
//
//   RegisterTraining(engine);       // scene "Training", its templates and art
//   engine.LoadScene("Training");
#pragma once

namespace engine {
class Engine;
}  // namespace engine

namespace skirmish::battle {

void RegisterTraining(engine::Engine& engine);

}  // namespace skirmish::battle
