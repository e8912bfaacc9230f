/*
 * Assembles the figures that wear gear, piece by piece, under a root object the caller supplies.
 * Search cards and portraits are made of UI images scaled by k, while fighters are made of world
 * sprites at a fixed scale; both take their positions from the same anchors, measured in base
 * pixels. Each builder creates the body pieces and empty gear pieces first, then adds the
 * component that goes with the figure. The registered templates run these same builders, so a
 * change to one reaches the figures made from its template as well.
 */
#include "gear/figure_builders.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "gear/figure_layout.h"
#include "gear/gear_art.h"
#include "gear/paper_doll_art.h"
#include "gear/player_battle_info.h"
#include "gear/search_card_figure.h"
#include "gear/visor_enemy_battle.h"

namespace skirmish::gear {
namespace {

using profile::BodyPart;
// Passed to BodySpritePath by all the builders, so every figure starts with this body variant.
constexpr int kMale = 1;
// World units per base pixel: the art's pixelsPerUnit is 100 per base pixel.
constexpr float kWorldPerBasePixel = 0.01f;

// Indexed by BodyPart, so the names must keep the order of that enum.
constexpr std::array<const char*, profile::kBodyPartCount> kBodyNames = {
    "PlayerHead", "PlayerHair",     "PlayerBackHair", "PlayerFace",     "PlayerEyes",
    "PlayerBody", "PlayerArmRight", "PlayerArmLeft",  "PlayerLegRight", "PlayerLegLeft"};

engine::Vec2 BodyAnchor(BodyPart part) { return gear::art::BodyPartAnchor(ArtPartOf(part)); }

// Where a gear piece stands, in base pixels. For paired kinds the flag is true for the left side.
// The weapon uses the sword's anchor whatever item is worn later, and a value outside the cases
// gives the zero point.
engine::Vec2 GearAnchorOf(Piece piece) {
  using gear::art::GearKind;
  switch (piece) {
    case Piece::Helmet:
      return gear::art::GearAnchor(GearKind::Helmet);
    case Piece::Armor:
      return gear::art::GearAnchor(GearKind::ChestArmour);
    case Piece::ArmRight:
      return gear::art::GearAnchor(GearKind::Glove, false);
    case Piece::ArmLeft:
      return gear::art::GearAnchor(GearKind::Glove, true);
    case Piece::LegRight:
      return gear::art::GearAnchor(GearKind::Boot, false);
    case Piece::LegLeft:
      return gear::art::GearAnchor(GearKind::Boot, true);
    case Piece::Weapon:
      return gear::art::GearAnchor(GearKind::Sword, false);  // in the right hand
    case Piece::Trinket:
      return gear::art::GearAnchor(GearKind::Trinket);
  }
  return {};
}

std::size_t Index(Piece piece) { return static_cast<std::size_t>(piece); }
std::size_t Index(BodyPart part) { return static_cast<std::size_t>(part); }

// A UI piece standing at `anchor` (base pixels from the figure's ground point).
engine::ui::Image& AddUiPiece(engine::Object& root, std::string name, engine::Vec2 anchor, float k,
                              std::optional<int> canvasOrder, std::string_view key) {
  engine::Object& o = root.engine().CreateObject(std::move(name), &root);
  auto& rect = engine::ui::UiRect::Of(o);
  // Both anchors sit at the bottom centre of the root, so positions count from the ground point.
  // With k = 2 an anchor of (10, 40) lands at (20, 80).
  rect.SetAnchors({0.5f, 0}, {0.5f, 0});
  rect.SetAnchoredPosition(anchor * k);
  // Only pieces given an order get a canvas of their own; the portrait passes none and relies on
  // child order.
  if (canvasOrder) o.AddComponent<engine::ui::Canvas>().sortingOrder = *canvasOrder;
  auto& image = o.AddComponent<engine::ui::Image>();
  image.raycastTarget = false;
  ShowOnImage(image, key, k);
  return image;
}

engine::SpriteRenderer& AddWorldPiece(engine::Object& parent, std::string name,
                                      engine::Vec2 localBasePixels, int order,
                                      std::string_view key) {
  engine::Object& o = parent.engine().CreateObject(std::move(name), &parent);
  // The position is relative to the parent: (25, 50) base pixels become (0.25, 0.5) world units. z
  // is 0 for every piece, so stacking rests on the sorting order.
  o.transform().localPosition = {localBasePixels.x * kWorldPerBasePixel,
                                 localBasePixels.y * kWorldPerBasePixel, 0};
  auto& renderer = o.AddComponent<engine::SpriteRenderer>();
  renderer.sortingOrder = order;
  renderer.SetSprite(key);
  return renderer;
}

void PrepareUiRoot(engine::Object& root, float k) {
  auto& rect = engine::ui::UiRect::Of(root);
  // Scales with the pieces: k = 2 gives a root of 240 by 320.
  constexpr engine::Vec2 kFootprint{120, 160};  // base pixels around the figure
  rect.SetSizeDelta(kFootprint * k);
}

}  // namespace

// Creates the body pieces, then the gear, each with the canvas order the layout holds for it.
// Without the trinket its entry in parts is not assigned, so callers that pass false must not use
// it. The returned pointers refer to components on the root's children.
UiFigureParts BuildUiFigure(engine::Object& root, float k, bool withTrinket) {
  engine::Engine::Batch batch(root.engine());
  PrepareUiRoot(root, k);
  UiFigureParts parts;
  for (int i = 0; i < profile::kBodyPartCount; ++i) {
    const auto part = static_cast<BodyPart>(i);
    parts.body[Index(part)] =
        &AddUiPiece(root, kBodyNames[Index(part)], BodyAnchor(part), k,
                    layout::kUiBodyOrders[Index(part)], profile::BodySpritePath(part, kMale));
  }
  for (int i = 0; i < kPieceCount; ++i) {
    const auto piece = static_cast<Piece>(i);
    if (piece == Piece::Trinket && !withTrinket) continue;
    parts.gear[Index(piece)] = &AddUiPiece(root, std::string(PieceName(piece)), GearAnchorOf(piece),
                                           k, layout::kUiGearOrders[Index(piece)], kEmptyKey);
  }
  return parts;
}

SearchCardFigure& BuildSearchCardFigure(engine::Object& root, float k) {
  // BuildUiFigure opens another Batch inside this one, so batches have to nest.
  engine::Engine::Batch batch(root.engine());
  const UiFigureParts parts = BuildUiFigure(root, k, false);
  auto& figure = root.AddComponent<SearchCardFigure>();
  // Must be the same k the pieces were placed with, since the component keeps it as its own scale.
  figure.unitsPerBasePixel = k;
  figure.PlayerHelmet = parts.gear[Index(Piece::Helmet)];
  figure.PlayerArmor = parts.gear[Index(Piece::Armor)];
  figure.PlayerArmorArmRight = parts.gear[Index(Piece::ArmRight)];
  figure.PlayerArmorArmLeft = parts.gear[Index(Piece::ArmLeft)];
  figure.PlayerArmorLegRight = parts.gear[Index(Piece::LegRight)];
  figure.PlayerArmorLegLeft = parts.gear[Index(Piece::LegLeft)];
  figure.PlayerWeapon = parts.gear[Index(Piece::Weapon)];
  return figure;
}

// Builds a fighter for one fixed view. Body orders differ between the views, but gear orders are
// shared. From behind there are no face and eyes, so those two entries of rig.body are not
// assigned. All eight gear pieces are made, the trinket included, and handed to the look, whose
// setters work on them.
FighterRig BuildFighterRig(engine::Object& root, FighterView view) {
  engine::Engine::Batch batch(root.engine());
  const bool back = view == FighterView::Back;
  const auto& bodyOrders = back ? layout::kBackBodyOrders : layout::kFrontBodyOrders;
  FighterRig rig;
  for (int i = 0; i < profile::kBodyPartCount; ++i) {
    const auto part = static_cast<BodyPart>(i);
    if (back && (part == BodyPart::Face || part == BodyPart::Eyes)) continue;
    // From behind the hair of the back of the head covers the head.
    const std::string_view key = back && part == BodyPart::BackHair
                                     ? kArenaHairBackKey
                                     : profile::BodySpritePath(part, kMale);
    rig.body[Index(part)] = &AddWorldPiece(root, kBodyNames[Index(part)], BodyAnchor(part),
                                           bodyOrders[Index(part)], key);
  }
  auto& look = root.AddComponent<BattleFighterLook>(view);
  std::array<engine::SpriteRenderer*, kPieceCount> gear{};
  for (int i = 0; i < kPieceCount; ++i) {
    const auto piece = static_cast<Piece>(i);
    gear[Index(piece)] = &AddWorldPiece(root, std::string(PieceName(piece)), GearAnchorOf(piece),
                                        layout::kWorldGearOrders[Index(piece)], kEmptyKey);
  }
  look.PlayerHelmet = gear[Index(Piece::Helmet)];
  look.PlayerArmor = gear[Index(Piece::Armor)];
  look.PlayerArmorArmRight = gear[Index(Piece::ArmRight)];
  look.PlayerArmorArmLeft = gear[Index(Piece::ArmLeft)];
  look.PlayerArmorLegRight = gear[Index(Piece::LegRight)];
  look.PlayerArmorLegLeft = gear[Index(Piece::LegLeft)];
  look.PlayerWeapon = gear[Index(Piece::Weapon)];
  look.PlayerTrinket = gear[Index(Piece::Trinket)];
  rig.look = &look;
  return rig;
}

// Unlike the other UI figure, this one gets no canvas orders, and its component is given the scale
// but no pointers to the pieces.
VisorEnemyBattle& BuildPortrait(engine::Object& root, float k) {
  engine::Engine::Batch batch(root.engine());
  PrepareUiRoot(root, k);
  struct Child {
    const char* name;
    engine::Vec2 anchor;
    std::string_view key;
  };
  auto body = [](BodyPart part) {
    return Child{kBodyNames[Index(part)], BodyAnchor(part), profile::BodySpritePath(part, kMale)};
  };
  auto gear = [](Piece piece) {
    // The name is kept as a bare pointer and becomes a std::string later, so PieceName has to
    // return null-terminated text.
    return Child{PieceName(piece).data(), GearAnchorOf(piece), kEmptyKey};
  };
  // Drawn in child order, back to front.
  const std::array<Child, 17> children = {
      body(BodyPart::RightLeg), body(BodyPart::LeftLeg), body(BodyPart::BackHair),
      body(BodyPart::Head),     body(BodyPart::Body),    body(BodyPart::LeftArm),
      body(BodyPart::RightArm), body(BodyPart::Face),    body(BodyPart::Eyes),
      body(BodyPart::Hair),     gear(Piece::LegRight),   gear(Piece::LegLeft),
      gear(Piece::ArmLeft),     gear(Piece::ArmRight),   gear(Piece::Armor),
      gear(Piece::Helmet),      gear(Piece::Weapon),
  };
  // Ten body pieces and seven gear pieces make 17, with no trinket. Moving an entry in the array
  // changes what covers what.
  for (const Child& child : children)
    AddUiPiece(root, child.name, child.anchor, k, std::nullopt, child.key);
  auto& portrait = root.AddComponent<VisorEnemyBattle>();
  portrait.unitsPerBasePixel = k;
  return portrait;
}

// Builds the layout that BattleManager walks by child index, so the order of creation matters as
// much as the names. The tag is how the manager finds the fighter, and the returned component is
// where it reads the name, colours and gear.
PlayerBattleInfo& BuildArenaFighter(engine::Object& root) {
  engine::Engine::Batch batch(root.engine());
  root.SetTag("Player");
  // The view is not known until the manager dresses the fighter, so the front orders serve for
  // both.
  const auto& orders = layout::kFrontBodyOrders;
  // The manager takes child 0 of the fighter as the rig, so root should have no children before
  // this.
  engine::Object& rig = root.engine().CreateObject("Rig", &root);
  // Rig children 0..5 in the dresser's order.
  constexpr std::array<BodyPart, 6> kRigParts = {BodyPart::Head,     BodyPart::RightLeg,
                                                 BodyPart::LeftLeg,  BodyPart::Body,
                                                 BodyPart::RightArm, BodyPart::LeftArm};
  std::array<engine::SpriteRenderer*, 6> parts{};
  for (std::size_t i = 0; i < kRigParts.size(); ++i)
    parts[i] =
        &AddWorldPiece(rig, kBodyNames[Index(kRigParts[i])], BodyAnchor(kRigParts[i]),
                       orders[Index(kRigParts[i])], profile::BodySpritePath(kRigParts[i], kMale));
  // Hangs a gear piece under a body part. With no offset it sits exactly on the part's own point.
  auto piece = [&](std::size_t part, Piece p, engine::Vec2 offset = {}) {
    AddWorldPiece(parts[part]->object(), std::string(PieceName(p)), offset,
                  layout::kWorldGearOrders[Index(p)], kEmptyKey);
  };
  // The hair starts in its back-view form; the front view puts "Sets/Hair" on it.
  AddWorldPiece(parts[0]->object(), kBodyNames[Index(BodyPart::Hair)], {},
                orders[Index(BodyPart::Hair)], kArenaHairBackKey);
  // Has to follow the hair, because the manager expects hair as head child 0 and helmet as child
  // 1.
  piece(0, Piece::Helmet);
  piece(1, Piece::LegRight);
  piece(2, Piece::LegLeft);
  piece(3, Piece::Armor);
  piece(4, Piece::ArmRight);
  // Comes after the glove, to be right arm child 1. Its parent already stands at the arm's anchor,
  // so that is subtracted: with the arm at (10, 60) and the weapon at (14, 50) the offset is (4,
  // -10).
  piece(4, Piece::Weapon, GearAnchorOf(Piece::Weapon) - BodyAnchor(BodyPart::RightArm));
  piece(5, Piece::ArmLeft);
  return root.AddComponent<PlayerBattleInfo>();
}

// The templates call the builders without k, so card and portrait get the default scale. The
// opponent is built from the front and the local fighter from behind.
void RegisterFigureTemplates(engine::Engine& engine) {
  engine::Assets& assets = engine.assets();
  assets.RegisterTemplate("Figures/SearchCardFigure",
                          [](engine::Object& root) { BuildSearchCardFigure(root); });
  assets.RegisterTemplate("Figures/OpponentFighter",
                          [](engine::Object& root) { BuildFighterRig(root, FighterView::Front); });
  assets.RegisterTemplate("Figures/LocalFighter",
                          [](engine::Object& root) { BuildFighterRig(root, FighterView::Back); });
  assets.RegisterTemplate("Figures/Portrait", [](engine::Object& root) { BuildPortrait(root); });
  assets.RegisterTemplate("Figures/ArenaFighter",
                          [](engine::Object& root) { BuildArenaFighter(root); });
}

}  // namespace skirmish::gear
