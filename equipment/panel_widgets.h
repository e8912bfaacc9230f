// The widgets the craft, material and equipment pages share: a button with the menu's click
// sound, a picture that keeps its sprite's proportions and lets taps through, and the text of a
// label that may have gone.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/object_ref.h"
#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace skirmish::equipment {

engine::ui::Button& SoundButton(engine::Object& parent, std::string_view name,
                                std::string_view caption, engine::Vec2 size, engine::Vec2 position,
                                std::function<void()> onClick);
engine::ui::Image& Picture(engine::Object& parent, std::string_view name, engine::Vec2 position,
                           float size, std::string_view sprite);

// Sets the text (and the colour, when one is given) of a label still there.
void SetText(const engine::ComponentRef<engine::ui::Label>& label, std::string_view text,
             std::optional<engine::Color> colour = std::nullopt);

}  // namespace skirmish::equipment
