#include "equipment/panel_widgets.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/mainmenu/menu_sounds.h"
#include "menu/mainmenu/menu_widgets.h"
#include "menu/startup/scene_widgets.h"

namespace skirmish::equipment {

engine::ui::Button& SoundButton(engine::Object& parent, std::string_view name,
                                std::string_view caption, engine::Vec2 size, engine::Vec2 position,
                                std::function<void()> onClick) {
  engine::ui::Button& button =
      profile::widgets::AddButton(parent, name, caption, size, position, std::move(onClick));
  button.object().AddComponent<profile::AudioSoundButton>().sound = profile::MenuClickSound();
  return button;
}

engine::ui::Image& Picture(engine::Object& parent, std::string_view name, engine::Vec2 position,
                           float size, std::string_view sprite) {
  engine::ui::Image& image =
      profile::widgets::AddImage(parent, name, {size, size}, position, engine::Color::White());
  image.SetSpriteWhenShown(sprite);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

void SetText(const engine::ComponentRef<engine::ui::Label>& label, std::string_view text,
             std::optional<engine::Color> colour) {
  if (auto* l = label.Get()) {
    l->text = std::string(text);
    if (colour) l->color = *colour;
  }
}

}  // namespace skirmish::equipment
