// The widgets the craft, material and equipment pages share: a button with the menu's click
// sound, a picture that keeps its sprite's proportions and lets taps through, and the stats table.
#pragma once

#include <functional>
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

// A stats row drawn as eight columns across `width`, each value under its caption ("Con" ..
// "Cdr", the group `name` + "Head" at `captionY`). The returned label, `name` at `valuesY`,
// holds the whole row's text and is not drawn; its children `name` + "1" .. "8" draw the values.
// Set it with SetStatsRow.
engine::ui::Label& StatsTable(engine::Object& parent, std::string_view name, float width,
                              float captionY, float valuesY, int fontSize);
// The row's text, and each of its words into its column.
void SetStatsRow(const engine::ComponentRef<engine::ui::Label>& row, std::string_view text);

}  // namespace skirmish::equipment
