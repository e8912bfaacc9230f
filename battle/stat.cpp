/*
 * Stat clamps its value and forwards it to a bar if one is set; LifeBar copies its fill to an
 * image on update and can blend the colour by it.
 */
#include "battle/stat.h"

#include <algorithm>

#include "engine/ui/image.h"

namespace skirmish::battle {

namespace {
engine::Color Blend(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
}  // namespace

void LifeBar::OnEnable() {
  if (lerpColors && content) content->color = high;
}

void LifeBar::OnUpdate() {
  if (!content) return;
  if (content->fillAmount() != fillAmount) content->SetFillAmount(fillAmount);
  if (lerpColors) content->color = Blend(low, high, std::clamp(fillAmount, 0.0f, 1.0f));
}

void Stat::SetCurrentVal(float v) {
  // The inner max keeps the upper bound from dropping below 0, which std::clamp requires: maxVal
  // -5 yields 0.
  currentVal = std::clamp(v, 0.0f, std::max(maxVal, 0.0f));
  if (bar) bar->SetValue(currentVal);
}

void Stat::SetMaxVal(float v) {
  maxVal = v;
  if (bar) bar->SetMaxValue(v);
}

void Stat::Initialize() {
  if (bar) bar->SetMaxValue(maxVal);
  SetCurrentVal(currentVal);
}

}  // namespace skirmish::battle
