#include "skills/shots/volley_templates.h"

#include <string>

#include "battle/effect_registry.h"
#include "battle/radius_damage.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "skills/shots/shot_piece_tuning.h"
#include "skills/shots/volley_spawners.h"

namespace skirmish::shots {

namespace {

constexpr std::string_view kTemplatePrefix = "SkillsPrefabsOffline/";
// Skill effects draw above the fighters.
constexpr int kPieceOrder = 120;

const tuning::PieceLook* LookOf(std::string_view name) {
  for (const auto& look : tuning::kPieces)
    if (look.name == name) return &look;
  return nullptr;
}

std::string SpritePath(std::string_view name) {
  return std::string(tuning::kPieceSpritePrefix) + std::string(name);
}

void RegisterPiece(engine::Engine& e, const tuning::PieceLook& look) {
  e.assets().RegisterTemplate(std::string(kTemplatePrefix) + std::string(look.name),
                              [&look](engine::Object& root) {
                                root.SetTag("AttackObject");
                                auto& renderer = root.AddComponent<engine::SpriteRenderer>();
                                renderer.SetSprite(SpritePath(look.name));
                                renderer.sortingOrder = kPieceOrder;
                                auto& hit = root.AddComponent<engine::CircleCollider>();
                                hit.radius = look.radius;
                                hit.isTrigger = true;
                                root.AddComponent<battle::RadiusDamage>().radius = look.radius;
                                look.add(root, look.spd, look.Duration);
                              });
}

// A spawner's template holds only its class: it shows nothing, and carries no collider, so no
// effect that clears attack objects can end a volley half-way.
template <typename Spawner>
void RegisterSpawner(engine::Engine& e) {
  constexpr const VolleyRow& row = Spawner::row;
  const std::string path = std::string(kTemplatePrefix) + std::string(row.spawnerTemplate);
  e.assets().RegisterTemplate(path, [](engine::Object& root) { root.AddComponent<Spawner>(); });
  battle::EffectRegistry& effects = battle::EffectRegistry::Of(e);
  effects.Add(&Spawner::Start, row.className, row.entry);
  for (std::string_view piece : row.pieces) effects.AddMade(path, piece);
}

template <typename... Spawners>
void RegisterSpawners(engine::Engine& e) {
  (RegisterSpawner<Spawners>(e), ...);
}

}  // namespace

void RegisterVolleys(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      std::string(tuning::kPieceSpritePrefix),
      [](std::string_view path) -> std::optional<engine::Sprite> {
        const tuning::PieceLook* look = LookOf(path.substr(tuning::kPieceSpritePrefix.size()));
        if (look == nullptr) return std::nullopt;
        engine::Sprite s = art::MakePieceSprite(look->shape, look->colour, look->size);
        s.path = std::string(path);
        return s;
      });
  for (const auto& look : tuning::kPieces) RegisterPiece(engine, look);
  // Each piece's picture is drawn when a battle scene with its volley in play is built, not inside
  // the frame of a first cast.
  for (const auto& look : tuning::kPieces)
    battle::EffectRegistry::Of(engine).AddPrepare(
        std::string(kTemplatePrefix) + std::string(look.name),
        [&look](engine::Engine& e) { e.assets().GetSprite(SpritePath(look.name)); });
  // A scream left unhit splits into two halves.
  battle::EffectRegistry::Of(engine).AddMade(std::string(kTemplatePrefix) + "Echo",
                                             std::string(kTemplatePrefix) + "EchoDivided");
  engine.physics().SetLayerCollision(kPieceLayer, kPieceLayer, false);
  RegisterSpawners<ShurikensOffline, DaggerRainOffline, MultishotOffline, GutturalRoarOffline,
                   MinighostsOffline, PurifierFireOffline, PiercingDartsOffline, IceStormOffline,
                   CuttingAirOffline, PenitenceOffline, NeedleBarrage, AlluviumOffline,
                   AvalancheOffline, Arsenal, Chidori, TiamatBreath, JugdmentOffline,
                   NightmareOffline, SacredRunesOffline, ChakramsWaves, SwordDance, SteelRain,
                   RoukenStorm, NitrofireTwins, PathToDeath, Telearrows, LaserRays,
                   RottenBreathOffline, CrimsonDeath, EchoscreamOffline, HalfmoonpairOffline,
                   TwinBladesOffline, ToxicBubbles, BloodRainOffline, LightBeamsOffline, Trihorn>(
      engine);
}

}  // namespace skirmish::shots
