// Small builders for the account screens' widgets, so each scene builder reads like the layout it
// makes. Positions are from the parent's centre, in logical screen units.
#pragma once

#include <functional>
#include <string_view>

#include "engine/math/vec.h"
#include "engine/render/sprite.h"

namespace engine {
class Engine;
class Object;
namespace ui {
class Button;
class Image;
class InputField;
class Label;
}  // namespace ui
}  // namespace engine

namespace skirmish::menu::widgets {

// Colours shared by the account screens.
inline constexpr engine::Color kBackground = engine::Color::Bytes(24, 28, 44);
inline constexpr engine::Color kPanel = engine::Color::Bytes(44, 52, 80, 235);
inline constexpr engine::Color kButton = engine::Color::Bytes(206, 160, 64);
inline constexpr engine::Color kButtonText = engine::Color::Bytes(30, 24, 16);
inline constexpr engine::Color kText = engine::Color::Bytes(236, 232, 220);
inline constexpr engine::Color kField = engine::Color::Bytes(240, 238, 230);
inline constexpr int kTextSize = 30;
inline constexpr int kSmallestCaption = 16;

// The camera and the screen's root canvas, named "Canvas", with a full-screen background.
engine::Object& AddScreen(engine::Engine& engine);

// An object with a layout rectangle only (a group).
engine::Object& AddGroup(engine::Object& parent, std::string_view name, engine::Vec2 size,
                         engine::Vec2 position);
engine::ui::Image& AddImage(engine::Object& parent, std::string_view name, engine::Vec2 size,
                            engine::Vec2 position, engine::Color colour);
engine::ui::Label& AddLabel(engine::Object& parent, std::string_view name, std::string_view text,
                            engine::Vec2 size, engine::Vec2 position, int fontSize = kTextSize);
// A plain button with a caption (a child label named after it plus "Text"); `onClick` runs on every
// click.
engine::ui::Button& AddButton(engine::Object& parent, std::string_view name,
                              std::string_view caption, engine::Vec2 size, engine::Vec2 position,
                              std::function<void()> onClick);
engine::ui::InputField& AddInputField(engine::Object& parent, std::string_view name,
                                      std::string_view placeholder, engine::Vec2 size,
                                      engine::Vec2 position, bool password = false);

}  // namespace skirmish::menu::widgets
