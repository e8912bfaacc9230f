/*
 * Paints a portrait in layers from two sources: the colour string in the profile store and the
 * sprites on the fighter's gear pieces. `Set` first loads female body sprites if asked, then tints
 * eyes, hair and skin, then copies the gear. For the player it goes on to swap the copied helmet
 * and armour for their front forms, which works on the path of the sprite just copied and so has
 * to follow the copying. Missing children are passed over throughout.
 */
#include "gear/visor_enemy_battle.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "gear/figure_pieces.h"
#include "gear/figure_rules.h"
#include "profile/appearance.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::gear {
namespace {

using profile::BodyPart;

// The values are child indices of the portrait object, so this order has to match the order in
// which its children are created.
enum Child {
  kRightLeg = 0,
  kLeftLeg,
  kBackHair,
  kHead,
  kBody,
  kLeftArm,
  kRightArm,
  kFace,
  kEyes,
  kHair,
  kRightBoot,
  kLeftBoot,
  kLeftGlove,
  kRightGlove,
  kArmour,
  kHelmet,
  kWeapon,
};

// Value of the first colour digit that selects the female sprites; it is also passed on to build
// their paths.
constexpr int kFemale = 2;

struct BodyChild {
  int child;
  BodyPart part;
};
// The female sprites, in the order they are loaded.
constexpr std::array<BodyChild, 10> kFemaleLoads = {{
    {kHair, BodyPart::Hair},
    {kHead, BodyPart::Head},
    {kFace, BodyPart::Face},
    {kEyes, BodyPart::Eyes},
    {kLeftLeg, BodyPart::LeftLeg},
    {kRightLeg, BodyPart::RightLeg},
    {kBody, BodyPart::Body},
    {kRightArm, BodyPart::RightArm},
    {kLeftArm, BodyPart::LeftArm},
    {kBackHair, BodyPart::BackHair},
}};

// `value()` throws when the palette has no entry, so a wrong index in the constructor fails at
// once instead of giving a stray colour.
engine::Color Palette(std::optional<engine::Color> colour) { return colour.value(); }

// The colour digit at `index`, when there is one.
std::optional<int> Digit(std::string_view colours, std::size_t index) {
  // The length is tested first, so `colours[index]` is never read past the end.
  if (index >= colours.size() || colours[index] < '0' || colours[index] > '9') return std::nullopt;
  return colours[index] - '0';
}

}  // namespace

VisorEnemyBattle::VisorEnemyBattle()
    : skinWhite(Palette(profile::SkinTone(1))),
      skinBrown(Palette(profile::SkinTone(2))),
      skinBlack(Palette(profile::SkinTone(3))),
      White(Palette(profile::EyeOrHairColour(1))),
      Green(Palette(profile::EyeOrHairColour(2))),
      Blue(Palette(profile::EyeOrHairColour(3))),
      Brown(Palette(profile::EyeOrHairColour(4))),
      Red(Palette(profile::EyeOrHairColour(5))),
      Yellow(Palette(profile::EyeOrHairColour(6))) {}

void VisorEnemyBattle::Set() {
  engine::Object& portrait = object();
  // Gives null both for a missing child and for a child without an image, so callers need a single
  // check.
  auto imageAt = [&portrait](int child) -> engine::ui::Image* {
    engine::Object* o = portrait.GetChild(static_cast<std::size_t>(child));
    return o ? o->GetComponent<engine::ui::Image>() : nullptr;
  };
  auto tint = [&](std::initializer_list<int> children, engine::Color colour) {
    for (int child : children)
      if (engine::ui::Image* image = imageAt(child)) image->color = colour;
  };

  auto store = profile::ProfileStore::Of(engine());
  const std::string colours =
      store.GetString(isPlayer ? profile::keys::kColor : profile::keys::kEnemyColor);

  // A short colour string skips the steps whose digit it lacks.
  if (Digit(colours, 0) == kFemale)
    for (const BodyChild& load : kFemaleLoads)
      if (engine::ui::Image* image = imageAt(load.child))
        ShowOnImage(*image, profile::BodySpritePath(load.part, kFemale), unitsPerBasePixel);

  // Digits count from 1 and the arrays from 0: in "2341" the eye digit 3 picks index 2, Blue, and
  // the hair digit 4 picks index 3, Brown. The range checks below keep 0 and 7 to 9 from indexing
  // outside the arrays.
  const std::array<engine::Color, 6> eyeAndHair = {White, Green, Blue, Brown, Red, Yellow};
  const std::array<engine::Color, 3> skins = {skinWhite, skinBrown, skinBlack};
  if (auto eyes = Digit(colours, 1); eyes && *eyes >= 1 && *eyes <= 6)
    tint({kEyes}, eyeAndHair[static_cast<std::size_t>(*eyes - 1)]);
  if (auto hair = Digit(colours, 2); hair && *hair >= 1 && *hair <= 6)
    tint({kBackHair, kHair}, eyeAndHair[static_cast<std::size_t>(*hair - 1)]);
  // The face keeps its own colours.
  if (auto skin = Digit(colours, 3); skin && *skin >= 1 && *skin <= 3)
    tint({kLeftLeg, kHead, kLeftArm, kBody, kRightLeg, kRightArm},
         skins[static_cast<std::size_t>(*skin - 1)]);

  auto copy = [&](int child, const engine::ComponentRef<engine::SpriteRenderer>& piece) {
    engine::ui::Image* image = imageAt(child);
    // A piece that is gone leaves the image alone, while a living piece without a sprite still
    // passes its null on.
    if (engine::SpriteRenderer* from = piece.Get(); image && from)
      ShowOnImage(*image, from->sprite, unitsPerBasePixel);
  };
  copy(kHelmet, PlayerHelmet);
  copy(kArmour, PlayerArmor);
  copy(kRightGlove, PlayerArmorArmRight);
  copy(kLeftGlove, PlayerArmorArmLeft);
  copy(kRightBoot, PlayerArmorLegRight);
  copy(kLeftBoot, PlayerArmorLegLeft);

  if (isPlayer) {
    // The local fighter wears "<name>Back" sprites: load "Sets/<name>" for the portrait. A
    // sprite-less piece or a name too short to be a back form has no front form.
    constexpr std::size_t kBackSuffix = 4;
    for (int child : {kArmour, kHelmet}) {
      engine::ui::Image* image = imageAt(child);
      if (!image) continue;
      std::shared_ptr<const engine::Sprite> front;
      if (image->sprite) {
        const std::string name = engine::Assets::BaseName(image->sprite->path);
        // The last four characters are cut without checking what they are: "BasicChestBack"
        // becomes "BasicChest", while "Empty" becomes "E", for which no sprite is found.
        if (name.size() > kBackSuffix)
          front = engine().assets().FindSprite("Sets/" + name.substr(0, name.size() - kBackSuffix));
      }
      // A null `front` is shown as well, which removes the back view; the next loop then puts the
      // empty sprite on images left without one.
      ShowOnImage(*image, front, unitsPerBasePixel);
    }
    for (int child : {kArmour, kHelmet})
      if (engine::ui::Image* image = imageAt(child); image && !image->sprite)
        ShowOnImage(*image, kEmptyKey, unitsPerBasePixel);
  }

  // The weapon is shown as the fighter holds it, with no front form looked up.
  copy(kWeapon, PlayerWeapon);
}

}  // namespace skirmish::gear
