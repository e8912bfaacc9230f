/*
 * Registers how opponents and their pictures are made, then builds the intro's picture places.
 * Registration only stores callbacks: a hero or boss is assembled when its template is
 * instantiated, and a sprite is painted when its path is asked for. BuildOpponentPictures creates
 * children without sprites, and DrawOpponentPicture later gives one of them a portrait path, which
 * leads back to the portrait callback registered here. Names from the hero catalogue tie
 * templates, children and portraits together.
 */
#include "battle/opponent_templates.h"

#include <memory>
#include <optional>

#include "battle/battle_tuning.h"
#include "battle/boss_finder.h"
#include "battle/fighter_setup.h"
#include "battle/hero_catalogue.h"
#include "battle/player_controller.h"
#include "battle/scene_parts.h"
#include "engine/assets/art.h"
#include "engine/assets/art_icon.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace skirmish::battle {

namespace {
using engine::Color;
namespace art = engine::art;

// The tier is used directly as an index without a range check, so the table must keep the order of
// HeroTier and have an entry for each tier.
Color TierColour(HeroTier tier) {
  static constexpr Color kColours[] = {
      Color::Bytes(150, 150, 150), Color::Bytes(80, 170, 80),  Color::Bytes(70, 120, 220),
      Color::Bytes(160, 80, 210),  Color::Bytes(230, 160, 40), Color::Bytes(220, 60, 60),
  };
  return kColours[static_cast<int>(tier)];
}

// A sea serpent rising from the water, seen from the front: coils, a finned head, two eyes.
engine::Image Leviathan() {
  // Later shapes cover earlier ones, so the order matters: water and coils lie behind the neck,
  // the fins go before the head so that it hides their roots, and the pupils go last, 2 pixels
  // below the centres of the eyes.
  engine::Image img(260, 240);
  art::Canvas c(img);
  const Color scales = Color::Bytes(40, 110, 130), belly = Color::Bytes(150, 200, 170);
  const Color fin = Color::Bytes(30, 70, 100);
  c.Fill(art::Ellipse({130, 226}, {126, 14}), Color{0.1f, 0.3f, 0.6f, 0.55f});
  c.FillShaded(art::Ellipse({50, 200}, {44, 26}), scales);
  c.FillShaded(art::Ellipse({210, 200}, {44, 26}), scales);
  c.FillShaded(art::RoundedBox({88, 70, 84, 150}, 40), scales);
  c.Fill(art::RoundedBox({108, 100, 44, 116}, 22), belly);
  c.Fill(art::Polygon({{92, 40}, {60, 4}, {112, 30}}), fin);
  c.Fill(art::Polygon({{168, 40}, {200, 4}, {148, 30}}), fin);
  c.FillShaded(art::Ellipse({130, 60}, {58, 46}), scales);
  c.Fill(art::Ellipse({130, 84}, {34, 16}), belly);
  c.Fill(art::Circle({108, 52}, 10), Color::Bytes(255, 230, 80));
  c.Fill(art::Circle({152, 52}, 10), Color::Bytes(255, 230, 80));
  c.Fill(art::Circle({108, 54}, 4), Color::Bytes(20, 20, 20));
  c.Fill(art::Circle({152, 54}, 4), Color::Bytes(20, 20, 20));
  return img;
}

void BuildHero(engine::Object& root, const HeroRow& hero) {
  engine::Engine& e = root.engine();
  engine::Engine::Batch batch(e);
  auto& fighter = root.AddComponent<PlayerController>();
  // The kind is marked while the template is built, so it is already in place when the opponent's
  // set-up runs later.
  fighter.isHero = true;
  fighter.heroFemale = hero.female;
  BuildOpponentFrame(e, root, fighter);
  DressFighterBody(fighter, std::string(hero.colour));
  DressGear(fighter, std::string(hero.gear));
  ShowName(root, std::string(hero.name));
}

void BuildBoss(engine::Object& root) {
  engine::Engine& e = root.engine();
  engine::Engine::Batch batch(e);
  auto& fighter = root.AddComponent<PlayerController>();
  fighter.isBoss = true;
  BuildMonsterFrame(e, root, fighter, kBossSprite, tuning::kBossHitBox);
  ShowName(root, std::string(kBossName));
}
}  // namespace

void RegisterOpponentTemplates(engine::Engine& engine) {
  auto& assets = engine.assets();
  // The callback holds a reference to the row, not a copy, so the catalogue's rows must stay in
  // place for as long as the templates can be instantiated.
  for (const HeroRow& hero : HeroCatalogue())
    assets.RegisterTemplate(HeroTemplatePath(hero),
                            [&hero](engine::Object& root) { BuildHero(root, hero); });
  assets.RegisterTemplate(std::string(kBossTemplate),
                          [](engine::Object& root) { BuildBoss(root); });
  assets.RegisterSpriteFamily("Bosses/",
                              [](std::string_view path) -> std::optional<engine::Sprite> {
                                if (path == kBossSprite)
                                  return art::ToSprite(Leviathan(), path, {0.5f, 0.06f});
                                return std::nullopt;
                              });
  assets.RegisterSpriteFamily(
      std::string(kPortraitPrefix), [](std::string_view path) -> std::optional<engine::Sprite> {
        // Expects a path that starts with the prefix, since substr throws on one shorter than it.
        // The prefix has 10 characters, so "Portraits/Knight" leaves "Knight".
        const std::string_view name = path.substr(kPortraitPrefix.size());
        if (name == kBossName) return art::ToSprite(Leviathan(), path);
        for (const HeroRow& hero : HeroCatalogue())
          if (hero.name == name) {
            engine::Sprite s =
                art::MakeShapeSprite(art::IconShape::Shield, 256, TierColour(hero.tier), name);
            // The shape sprite was made with the bare name; it must carry the full path it was
            // requested by.
            s.path = std::string(path);
            return s;
          }
        return std::nullopt;
      });
}

// The order of creation is the contract with DrawOpponentPicture, which finds a child by index and
// not by name. The boss variant has a single child, at index 0.
engine::Object& BuildOpponentPictures(engine::Engine& e, engine::Object& canvas, bool heroes) {
  engine::Object& holder = Widget(e, "PlayerVisorEnemy", canvas, {-170, 330}, {300, 300});
  auto picture = [&](std::string_view name) {
    engine::ui::Image& image =
        AddImage(e, std::string(name), holder, {0, 0}, {280, 280}, Color::White());
    // Keeps the pictures from catching pointer input meant for the widgets beneath them.
    image.raycastTarget = false;
    image.object().SetActive(false);
  };
  if (heroes)
    for (const HeroRow& hero : HeroCatalogue()) picture(hero.name);
  else
    picture(kBossName);
  return holder;
}

// Only assigns the sprite; the child is not switched on here. Missing pictures, an index without a
// child or a child without an image leave everything unchanged. The sign is tested before the
// cast, as -1 would turn into a huge size_t.
void DrawOpponentPicture(engine::Object* pictures, int index, std::string_view name) {
  engine::Object* picture =
      pictures != nullptr && index >= 0 ? pictures->GetChild(static_cast<size_t>(index)) : nullptr;
  if (picture == nullptr) return;
  if (auto* image = picture->GetComponent<engine::ui::Image>())
    image->SetSprite(std::string(kPortraitPrefix) + std::string(name));
}

}  // namespace skirmish::battle
