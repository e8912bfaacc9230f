/*
 * Draws gear, hair and body parts as sprites when the engine's assets ask for a path.
 * RegisterGearArt walks the catalogue once to index sprite keys by the piece they show, then
 * registers draw functions by path prefix that share this read-only index. A lookup turns the
 * indexed piece into a style and a colour for the art toolkit, and icons take the same route with
 * another scale. Body parts need no index, since DrawBody finds them by comparing paths. An
 * unmatched path gives std::nullopt, while an empty slot gives a real picture.
 */
#include "gear/gear_art.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/art.h"
#include "engine/core/engine.h"
#include "gear/figure_rules.h"
#include "gear/gear_catalogue.h"
#include "gear/paper_doll_art.h"
#include "profile/appearance.h"

namespace skirmish::gear {
namespace {

// Ids count from 1, so a tier is (id - 1) / 10: id 10 is still tier 0 and id 11 starts tier 1.
constexpr int kItemsPerTier = 10;

struct GearArt {
  gear::art::GearKind kind;
  int id = 0;
  bool left = true;  // gloves and boots: drawn for the picture's left limb
  bool back = false;
};

using ArtIndex = std::unordered_map<std::string, GearArt>;

// Picks the shape by a case-sensitive search for words in the key, bows before staffs.
// "Weapons/Windstalker" gives Bow, and "Weapons/Excalibur" matches no word and falls through to
// Sword, as a new weapon would until its word is listed.
gear::art::GearKind WeaponKind(std::string_view key) {
  using gear::art::GearKind;
  for (std::string_view bow : {"Bow", "Gandiva", "Windstalker"})
    if (key.find(bow) != std::string_view::npos) return GearKind::Bow;
  for (std::string_view staff : {"Rod", "Wand", "Staff", "Scepter", "Idol", "Halberd", "Fork",
                                 "Sickle", "GaeBolg", "Gungnir", "Trinity", "Nirvana", "Hand"})
    if (key.find(staff) != std::string_view::npos) return GearKind::Staff;
  return GearKind::Sword;
}

// Every picture the dressers ask for, from the catalogue and the placements of each view.
ArtIndex BuildIndex(const GearCatalogue& catalogue) {
  using gear::art::GearKind;
  // Assigning through [] replaces an earlier entry of the same key, while the try_emplace at the
  // end keeps it, so the order of these steps decides what a shared key draws.
  ArtIndex index;
  // Id 0 is left out because DrawGear answers the empty key before it looks here. For ids 1..60
  // Find returns an entry, so its result is used without a null check.
  for (int id = 1; id <= kLastItemId; ++id) {
    for (Slot slot : {Slot::Helmet, Slot::Armour}) {
      const GearKind kind = slot == Slot::Helmet ? GearKind::Helmet : GearKind::ChestArmour;
      const std::string& key = catalogue.Find(slot, id)->spriteKeys[0];
      index[key] = {kind, id, true, false};
      index[BackKey(key)] = {kind, id, true, true};
    }
    const GearItem& gloves = *catalogue.Find(Slot::Arms, id);
    index[gloves.spriteKeys[0]] = {GearKind::Glove, id, false, false};
    index[gloves.spriteKeys[1]] = {GearKind::Glove, id, true, false};
    // A boot is drawn for the leg the front and back views put it on.
    for (Dresser view : {Dresser::MenuFigure, Dresser::BattleBack}) {
      // The side comes from the plan and not from the key's name or its place in the catalogue
      // row.
      const SlotDress plan = PlanSlot(view, Slot::Legs, id, catalogue);
      for (const auto& [piece, key] : plan.sprites)
        index[key] = {GearKind::Boot, id, piece == Piece::LegLeft, view == Dresser::BattleBack};
    }
    const std::string& weapon = catalogue.Find(Slot::Weapon, id)->spriteKeys[0];
    index[weapon] = {WeaponKind(weapon), id, false, false};
    index[catalogue.Find(Slot::Trinket, id)->spriteKeys[0]] = {GearKind::Trinket, id, true, false};
  }
  // The arena's own names of the Barbarian gloves.
  for (const auto& [piece, key] : PlanSlot(Dresser::ArenaFront, Slot::Arms, 10, catalogue).sprites)
    index.try_emplace(key, GearArt{GearKind::Glove, 10, piece == Piece::ArmLeft, false});
  return index;
}

engine::Sprite EmptyPicture() {
  engine::Sprite empty;
  empty.image = std::make_shared<engine::Image>(1, 1, 0u);
  return empty;
}

std::optional<engine::Sprite> DrawPiece(const GearArt& art, float scale) {
  gear::art::GearStyle style;
  style.back = art.back;
  style.left = art.left;
  // Nothing caps the tier here, unlike in TierColour; the index holds ids 1..60 only, which keeps
  // it in 0..5.
  style.tier = (art.id - 1) / kItemsPerTier;
  style.variant = static_cast<uint32_t>(art.id);
  style.scale = scale;
  return gear::art::MakeGearSprite(art.kind, TierColour(art.id), style);
}

std::optional<engine::Sprite> DrawGear(const ArtIndex& index, std::string_view path) {
  // The empty picture and the arena's hair are answered first because BuildIndex does not add them
  // from the items it walks.
  if (path == kEmptyKey) return EmptyPicture();
  gear::art::FigureStyle body;
  body.scale = kGearArtScale;
  if (path == kArenaHairKey) return gear::art::MakeBodyPartSprite(gear::art::BodyPart::Hair, body);
  if (path == kArenaHairBackKey)
    return gear::art::MakeBodyPartSprite(gear::art::BodyPart::HairBack, body);
  const auto it = index.find(std::string(path));
  if (it == index.end()) return std::nullopt;
  return DrawPiece(it->second, kGearArtScale);
}

std::optional<engine::Sprite> DrawGearIcon(const ArtIndex& index, std::string_view path) {
  if (!path.starts_with(kGearIconPrefix)) return std::nullopt;
  const std::string_view key = path.substr(kGearIconPrefix.size());
  if (key == kEmptyKey) return EmptyPicture();
  const auto it = index.find(std::string(key));
  if (it == index.end()) return std::nullopt;
  const engine::Vec2 frame = gear::art::GearFrameSize(it->second.kind);
  // Dividing by the longer side makes that side 80 pixels and keeps the proportions: a frame of
  // 100 by 50 gets scale 0.8 and becomes 80 by 40.
  return DrawPiece(it->second, kGearIconPixels / std::max(frame.x, frame.y));
}

}  // namespace

gear::art::BodyPart ArtPartOf(profile::BodyPart part) {
  using A = gear::art::BodyPart;
  using P = profile::BodyPart;
  switch (part) {
    case P::Head:
      return A::Head;
    case P::Hair:
      return A::Hair;
    case P::BackHair:
      return A::HairBack;
    case P::Face:
      return A::Face;
    case P::Eyes:
      return A::Eyes;
    case P::Body:
      return A::Torso;
    case P::RightArm:
      return A::ArmRight;
    case P::LeftArm:
      return A::ArmLeft;
    case P::RightLeg:
      return A::LegRight;
    case P::LeftLeg:
      return A::LegLeft;
  }
  // Reached only by a value outside the named parts, since each case above returns.
  return A::Head;
}

namespace {

// Inverts profile::BodySpritePath by trying each gender and part until the path agrees, so the
// naming rule stays in one place.
std::optional<engine::Sprite> DrawBody(std::string_view path) {
  for (int gender : {1, 2}) {
    for (int i = 0; i < profile::kBodyPartCount; ++i) {
      const auto part = static_cast<profile::BodyPart>(i);
      if (profile::BodySpritePath(part, gender) != path) continue;
      gear::art::FigureStyle style;
      style.female = gender == 2;
      style.scale = kGearArtScale;
      return gear::art::MakeBodyPartSprite(ArtPartOf(part), style);
    }
  }
  return std::nullopt;
}

}  // namespace

engine::Color TierColour(int id) {
  // Brighter forms of the rarity text colours, so the pieces read on a figure.
  static constexpr std::array<engine::Color, 6> kTiers = {{
      {0.66f, 0.66f, 0.64f, 1},  // Common
      {0.30f, 0.72f, 0.30f, 1},  // Uncommon
      {0.22f, 0.52f, 0.88f, 1},  // Rare
      {0.66f, 0.32f, 0.80f, 1},  // Epic
      {0.92f, 0.56f, 0.16f, 1},  // Legendary
      {0.84f, 0.16f, 0.20f, 1},  // Mythic
  }};
  if (id < 1) return kTiers[0];
  // Id 35 gives 34 / 10 = 3, Epic. An id past 60 is held at the last colour, so 75 gives 7 and is
  // cut to 5.
  const int tier = std::min((id - 1) / kItemsPerTier, static_cast<int>(kTiers.size()) - 1);
  return kTiers[static_cast<std::size_t>(tier)];
}

void RegisterGearArt(engine::Engine& engine) {
  // The lambdas below hold copies of this pointer, which keeps the index alive after the function
  // returns.
  auto index = std::make_shared<const ArtIndex>(BuildIndex(GearCatalogue::Default()));
  auto draw = [index](std::string_view path) { return DrawGear(*index, path); };
  engine::Assets& assets = engine.assets();
  assets.RegisterSpriteFamily("Sets/", draw);
  assets.RegisterSpriteFamily("Weapons/", draw);
  assets.RegisterSpriteFamily("Trinkets/", draw);
  assets.RegisterSpriteFamily("Nude/", DrawBody);
  assets.RegisterSpriteFamily(std::string(kGearIconPrefix), [index](std::string_view path) {
    return DrawGearIcon(*index, path);
  });
}

std::string GearIconPath(std::string_view key) {
  return std::string(kGearIconPrefix) + std::string(key);
}

}  // namespace skirmish::gear
