// The widgets the craft and equipment pages share: a button with the menu's click sound and a
// picture that keeps its sprite's proportions and lets taps through.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/vec.h"

namespace engine {
class Object;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace skirmish::equipment {

engine::ui::Button& SoundButton(engine::Object& parent, std::string_view name,
                                std::string_view caption, engine::Vec2 size, engine::Vec2 position,
                                std::function<void()> onClick);
engine::ui::Image& Picture(engine::Object& parent, std::string_view name, engine::Vec2 position,
                           float size, std::string_view sprite);

}  // namespace skirmish::equipment
