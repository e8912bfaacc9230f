// The layout of the skill equip panel (child 2 of "SkillsMenu", also named "SkillsToRead") that
// its code addresses by child index.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/render/sprite.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace skirmish::menu::equip_panel {

inline constexpr std::size_t kPanelInSkillsMenu = 2;
inline constexpr std::size_t kListInSkillsMenu = 3;
inline constexpr std::size_t kIconList = 6;  // child i: the icon of skill i + 1
inline constexpr std::size_t kInfoIcon = 7;  // its child 0 is the image
inline constexpr std::size_t kInfoName = 8;  // children 8..11: each child 0 is a label
inline constexpr std::size_t kInfoText = 9;
inline constexpr std::size_t kInfoCost = 10;
inline constexpr std::size_t kInfoDamage = 11;

// What the damage line of every skill screen starts with, before the skill's damage text.
inline constexpr std::string_view kDamagePrefix = "Damage = ";

// Child 2 of the shown "SkillsMenu"; nullptr when it is hidden.
engine::Object* Panel(engine::Engine& engine);

// The icon-list sprite of skill `id` (1..108) on `panel`; nullptr for any other id.
std::shared_ptr<const engine::Sprite> ListIcon(engine::Object* panel, int id);

// Puts `sprite` on the image of `o`, if both are there.
void SetImage(engine::Object* o, std::shared_ptr<const engine::Sprite> sprite);

// The label of child 0 of `o` (the info texts and the unlock detail holders).
void SetHolderText(engine::Object* o, std::string_view text);

}  // namespace skirmish::menu::equip_panel
