/*
 * Shows an amount as a number that climbs and fades. FloatingNumber::Show makes the object from
 * its template and hands it to InitiateText, which sets the picture, place and motion and starts
 * Fade. From then on OnUpdate moves the number while Fade lowers its alpha and finally destroys
 * the object.
 */
#include "battle/dmg_text.h"

#include <cmath>

#include "battle/number_art.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace skirmish::battle {

std::string DmgText::FormatAmount(float amount) {
  const double r = std::nearbyint(static_cast<double>(amount));  // default mode: half to even
  return std::to_string(static_cast<long long>(r));
}

void DmgText::InitiateText(float amount, engine::Object& target) {
  if (auto* label = object().GetComponentInChildren<engine::ui::Label>())
    label->text = FormatAmount(amount);
  // In the arena the number is a picture made from the glyphs prepared at scene load.
  if (auto* renderer = object().GetComponent<engine::SpriteRenderer>()) {
    // The renderer's tint goes into the picture at full opacity, and the renderer then turns white
    // so that the tint is not applied a second time.
    const engine::Color c = renderer->color;
    const auto value = static_cast<long long>(std::nearbyint(static_cast<double>(amount)));
    renderer->sprite = NumberArt::Of(engine()).Get(value, {c.r, c.g, c.b, 1});
    renderer->color = engine::Color::White();
  }
  transform().SetPosition(target.transform().Position() + engine::Vec3{0, 2, 0});
  speed = 0.4f;
  // Has to be set before Fade starts, which divides by it: 2.5 seconds give a rate of 0.4 a
  // second, so after one second alpha is at 60% of its start.
  fadeTime = 2.5f;
  direction = {0, 1, 0};
  StartRoutine(Fade());
}

void DmgText::OnUpdate() {
  transform().localPosition =
      transform().localPosition + direction * (speed * engine().time().deltaTime);
}

engine::Routine DmgText::Fade() {
  auto* label = object().GetComponentInChildren<engine::ui::Label>();
  auto* renderer = object().GetComponent<engine::SpriteRenderer>();
  const float startAlpha = label != nullptr ? label->color.a : 1;
  const float rate = 1 / fadeTime;
  float progress = 0;
  while (true) {
    if (label != nullptr) label->color.a = startAlpha * (1 - progress);
    if (renderer != nullptr) renderer->color.a = startAlpha * (1 - progress);
    progress += rate * engine().time().deltaTime;
    co_await engine::NextFrame();
    // Tested before the loop writes alpha again, so progress is below 1 at each write and the fade
    // factor never turns negative.
    if (progress >= 1) {
      engine().Destroy(&object());
      co_return;
    }
  }
}

void FloatingNumber::Show(engine::Object& target, const std::string& templatePath, float amount) {
  engine::Engine& e = target.engine();
  // Path, factory and instance name are renewed together. A null factory is looked up again on the
  // next call, so a failed search is not remembered.
  if (factory_ == nullptr || templatePath != path_) {
    path_ = templatePath;
    factory_ = templatePath.empty() ? nullptr : e.assets().FindTemplate(templatePath);
    instanceName_ = engine::Assets::BaseName(templatePath) + "(Clone)";
  }
  if (factory_ == nullptr) return;
  engine::Object& number = e.Instantiate(*factory_, instanceName_);
  if (auto* text = number.GetComponent<DmgText>()) text->InitiateText(amount, target);
}

}  // namespace skirmish::battle
