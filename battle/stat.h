// A fighter's health: the value with its bar. `Stat` is a plain record each controller holds;
// `LifeBar` is the behaviour on the bar's object that draws the fill.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"

namespace engine::ui {
class Image;
}

namespace skirmish::battle {

class LifeBar : public engine::Behaviour {
 public:
  float fillAmount = 1;
  engine::ComponentRef<engine::ui::Image> content;
  engine::Color high = engine::Color::Bytes(90, 210, 90);
  engine::Color low = engine::Color::Bytes(220, 60, 50);
  bool lerpColors = true;

  std::string TypeName() const override { return "LifeBar"; }

  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float v) { maxValue_ = v; }
  // The bar shows `v` of `MaxValue` (empty when the maximum is not positive).
  void SetValue(float v) { fillAmount = maxValue_ > 0 ? v / maxValue_ : 0; }

 protected:
  void OnEnable() override;
  void OnUpdate() override;

 private:
  float maxValue_ = 1;
};

struct Stat {
  engine::ComponentRef<LifeBar> bar;
  float maxVal = 100;
  float currentVal = 100;

  float CurrentVal() const { return currentVal; }
  // Held within 0..maxVal; the bar follows.
  void SetCurrentVal(float v);
  float MaxVal() const { return maxVal; }
  // The bar's fill changes only at the next current-value set: set the maximum first.
  void SetMaxVal(float v);
  void Initialize();
};

}  // namespace skirmish::battle
