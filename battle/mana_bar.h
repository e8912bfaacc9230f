// The local fighter's mana bar: the image's fill is the mana (0..1 for 0..10), refilled with time
// once the battle has begun, and at once on the training ground.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/prefs/prefs.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::battle {

class ManaBar : public engine::Behaviour {
 public:
  float manaReg = 0;
  engine::ComponentRef<engine::ui::Label> manaAmount;
  std::string sceneName;

  std::string TypeName() const override { return "ManaBar"; }

  // Fill per second for a mana regeneration stat.
  static float RegenerationPerSecond(float reg) { return reg / 1000 + 0.05f; }
  // One frame's regeneration of a bar image: up by `manaReg` x `dt` below full, else held full.
  static void Refill(engine::ui::Image& image, float manaReg, float dt);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  // Found once at the start: the run flag every frame reads, and the bar's own image.
  engine::Prefs::IntKey manaBarRun_;
  engine::ComponentRef<engine::ui::Image> image_;
};

}  // namespace skirmish::battle
