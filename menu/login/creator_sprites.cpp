/*
 * Makes one shape icon for each class and adds it to the engine's assets under the class name, the
 * same name the creator passes to SetSprite. Shape and colour come from a table in class order.
 */
#include "menu/login/creator_sprites.h"

#include <array>
#include <string>

#include "engine/assets/art_icon.h"
#include "engine/core/engine.h"
#include "menu/login/login_tuning.h"
#include "profile/player_classes.h"

namespace skirmish::menu {

using profile::kClassCount;

namespace {

// Shapes repeat, as with Mage and Necromancer, so colour and the first character of the name keep
// such icons apart.
struct ClassIcon {
  engine::art::IconShape shape;
  engine::Color colour;
};
// In class order.
constexpr std::array<ClassIcon, kClassCount> kClassIcons = {{
    {engine::art::IconShape::Diamond, engine::Color::Bytes(92, 60, 140)},  // Assassin
    {engine::art::IconShape::Circle, engine::Color::Bytes(62, 130, 62)},   // Hunter
    {engine::art::IconShape::Hexagon, engine::Color::Bytes(52, 92, 190)},  // Mage
    {engine::art::IconShape::Shield, engine::Color::Bytes(170, 60, 44)},   // Warrior
    {engine::art::IconShape::Hexagon, engine::Color::Bytes(60, 70, 64)},   // Necromancer
    {engine::art::IconShape::Shield, engine::Color::Bytes(214, 172, 60)},  // Paladin
}};

}  // namespace

void RegisterCreatorSprites(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  for (int id = 1; id <= kClassCount; ++id) {
    // Class ids start at 1 and the table at 0: id 4, Warrior, reads entry 3.
    const ClassIcon& icon = kClassIcons[static_cast<std::size_t>(id - 1)];
    const std::string_view name = profile::ClassName(id);
    assets.AddSprite(std::string(name),
                     engine::art::MakeShapeSprite(icon.shape, login::kClassIconSize, icon.colour,
                                                  name.substr(0, 1)));
  }
}

}  // namespace skirmish::menu
