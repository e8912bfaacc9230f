/*
 * Hands the creator's pictures to the engine's asset store. Body parts go in as one family under
 * "Nude/", whose callback turns a requested path back into a part and a gender and draws it. The
 * empty picture and the class icons are instead built at once and stored under their own names.
 */
#include "profile/login/creator_sprites.h"

#include <array>
#include <optional>
#include <string>

#include "engine/assets/art_icon.h"
#include "engine/core/engine.h"
#include "profile/colour_string.h"
#include "profile/login/login_tuning.h"
#include "profile/player_classes.h"

namespace skirmish::profile {
namespace {

constexpr std::string_view kEmptySprite = "Sets/Empty";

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

// Rebuilds the path of each gender and part until one equals the request, so BodySpritePath alone
// decides the naming and nothing here parses it. A path that no pair produces gives nullopt.
std::optional<engine::Sprite> DrawBodySprite(std::string_view path) {
  for (int gender : {kMaleGender, kFemaleGender}) {
    for (int i = 0; i < kBodyPartCount; ++i) {
      const auto part = static_cast<BodyPart>(i);
      if (BodySpritePath(part, gender) != path) continue;
      engine::art::FigureStyle style;
      style.female = gender == kFemaleGender;
      // DressPreviewPart divides the sprite's pixel size by this same constant to get back to base
      // pixels, so both must keep using it.
      style.scale = login::kBodyDrawScale;
      return engine::art::MakeBodyPartSprite(ArtBodyPart(part), style);
    }
  }
  return std::nullopt;
}

}  // namespace

// Maps by name because the two enums name their parts differently (BackHair is HairBack, Body is
// Torso); a cast between them would rely on equal numbering.
engine::art::BodyPart ArtBodyPart(BodyPart part) {
  switch (part) {
    case BodyPart::Head:
      return engine::art::BodyPart::Head;
    case BodyPart::Hair:
      return engine::art::BodyPart::Hair;
    case BodyPart::BackHair:
      return engine::art::BodyPart::HairBack;
    case BodyPart::Face:
      return engine::art::BodyPart::Face;
    case BodyPart::Eyes:
      return engine::art::BodyPart::Eyes;
    case BodyPart::Body:
      return engine::art::BodyPart::Torso;
    case BodyPart::RightArm:
      return engine::art::BodyPart::ArmRight;
    case BodyPart::LeftArm:
      return engine::art::BodyPart::ArmLeft;
    case BodyPart::RightLeg:
      return engine::art::BodyPart::LegRight;
    case BodyPart::LeftLeg:
      return engine::art::BodyPart::LegLeft;
  }
  // Reached only by a value that is none of the enumerators, such as a bad cast.
  return engine::art::BodyPart::Head;
}

void RegisterCreatorSprites(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  assets.RegisterSpriteFamily("Nude/", DrawBodySprite);
  // The gear pictures may already draw the empty picture; only fill the gap.
  if (assets.FindSprite(kEmptySprite) == nullptr) {
    engine::Sprite empty;
    empty.image = std::make_shared<engine::Image>(1, 1, 0u);
    assets.AddSprite(std::string(kEmptySprite), std::move(empty));
  }
  for (int id = 1; id <= kClassCount; ++id) {
    // Class ids start at 1 and the array at 0: Assassin, id 1, uses cell 0.
    const ClassIcon& icon = kClassIcons[static_cast<std::size_t>(id - 1)];
    const std::string_view name = ClassName(id);
    // The name's first letter goes on the icon. Hexagon and Shield each serve two classes, which
    // colour and letter then tell apart.
    assets.AddSprite(std::string(name),
                     engine::art::MakeShapeSprite(icon.shape, login::kClassIconSize, icon.colour,
                                                  name.substr(0, 1)));
  }
}

}  // namespace skirmish::profile
