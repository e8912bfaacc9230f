#include "skills/shots/shot_templates.h"

#include <functional>
#include <string>
#include <utility>

#include "battle/effect_registry.h"
#include "battle/radius_damage.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skills/shots/self_cast_shots.h"
#include "skills/shots/shot_tuning.h"
#include "skills/shots/shots_with_own_flight.h"

namespace skirmish::shots {

namespace {
const tuning::ShotLook* LookOf(std::string_view name) {
  for (const auto& look : tuning::kShots)
    if (look.name == name) return &look;
  return nullptr;
}

// Skill effects draw above the fighters.
constexpr int kShotOrder = 120;

// The object template of a shot: its look and trigger from the tuning table, and the danger
// radius the opponent's steering sidesteps (the trigger's own reach).
template <typename Shot>
void RegisterTemplate(engine::Engine& engine, std::string_view name,
                      std::function<void(engine::Object&)> extra = nullptr) {
  const tuning::ShotLook* look = LookOf(name);
  engine.assets().RegisterTemplate(
      std::string(tuning::kTemplatePrefix) + std::string(name),
      [look, extra](engine::Object& root) {
        root.SetTag("AttackObject");
        auto& renderer = root.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(std::string(tuning::kSpritePrefix) + std::string(look->name));
        renderer.sortingOrder = kShotOrder;
        auto& hit = root.AddComponent<engine::CircleCollider>();
        hit.radius = look->radius;
        hit.isTrigger = true;
        root.AddComponent<battle::RadiusDamage>().radius = look->radius;
        auto& shot = root.AddComponent<Shot>();
        shot.spd = look->spd;
        shot.Duration = static_cast<decltype(shot.Duration)>(look->Duration);
        if (extra) extra(root);
      });
}

// A shot cast from a skill slot: its template and its starter for the skill table.
template <typename Shot>
void Register(engine::Engine& engine, std::string_view name, std::string_view behaviourClass,
              std::string_view startMethod, void (Shot::*start)(const battle::CastContext&),
              std::function<void(engine::Object&)> extra = nullptr) {
  RegisterTemplate<Shot>(engine, name, std::move(extra));
  battle::EffectRegistry::Of(engine).Add(start, behaviourClass, startMethod);
}
}  // namespace

void RegisterShots(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      std::string(tuning::kSpritePrefix),
      [](std::string_view path) -> std::optional<engine::Sprite> {
        const tuning::ShotLook* look = LookOf(path.substr(tuning::kSpritePrefix.size()));
        if (look == nullptr) return std::nullopt;
        engine::Sprite s = engine::art::MakeEffectSprite(look->shape, look->colour, look->size);
        s.path = std::string(path);
        return s;
      });
  Register<FireballOffline>(engine, "Fireball", "FireballOffline", "StartFireball",
                            &FireballOffline::StartFireball);
  Register<FlyerJavelinOffline>(engine, "FlyerJavelin", "FlyerJavelinOffline", "StartJavelin",
                                &FlyerJavelinOffline::StartJavelin);
  Register<FierceAttackOffline>(engine, "FierceAttack", "FierceAttackOffline", "StartFierce",
                                &FierceAttackOffline::StartFierce);
  Register<EvilSoulOffline>(engine, "EvilSoul", "EvilSoulOffline", "StartEvilSoul",
                            &EvilSoulOffline::StartEvilSoul);
  Register<SentenceOffline>(engine, "Sentence", "SentenceOffline", "StartSentence",
                            &SentenceOffline::StartSentence);
  Register<GiantPunch>(engine, "GiantPunch", "GiantPunch", "StartPunch", &GiantPunch::StartPunch);
  Register<GoldenSunOffline>(engine, "GoldenSun", "GoldenSunOffline", "StartSun",
                             &GoldenSunOffline::StartSun);
  Register<FaceOfFear>(engine, "FaceOfFear", "FaceOfFear", "StartFear", &FaceOfFear::StartFear);
  Register<Firedraco>(engine, "Fireballdraco", "Firedraco", "StartFiredraco",
                      &Firedraco::StartFiredraco);
  Register<Ram>(engine, "Ram", "Ram", "StartRam", &Ram::StartRam);
  // Companions create these and start them themselves: templates only.
  RegisterTemplate<SpikeOffline>(engine, "Spike");
  RegisterTemplate<MagicDartOffline>(engine, "MagicDart");
  Register<ThrowingAxeOffline>(engine, "ThrowingAxe", "ThrowingAxeOffline", "StartAxe",
                               &ThrowingAxeOffline::StartAxe);
  Register<ShotlightOffline>(engine, "Shotlight", "ShotlightOffline", "StartShotLight",
                             &ShotlightOffline::StartShotLight);
  Register<Murder>(engine, "Murder", "Murder", "StartMurder", &Murder::StartMurder);
  Register<IvoryTrident>(engine, "IvoryTrident", "IvoryTrident", "StartTrident",
                         &IvoryTrident::StartTrident);
  Register<Supernova>(engine, "Supernova", "Supernova", "StartSupernova",
                      &Supernova::StartSupernova);
  Register<Megaxe>(engine, "Megaxe", "Megaxe", "StartMegaxe", &Megaxe::StartMegaxe);
  Register<TemplarVerdict>(engine, "VerdictTemplar", "TemplarVerdict", "StartTemplar",
                           &TemplarVerdict::StartTemplar);
  Register<TornadoOffline>(engine, "Tornado", "TornadoOffline", "StartTornado",
                           &TornadoOffline::StartTornado);
  Register<Corruption>(engine, "Corruption", "Corruption", "StartCorruption",
                       &Corruption::StartCorruption);
  Register<CaosVortexOffline>(engine, "CaosVortex", "CaosVortexOffline", "StartVortex",
                              &CaosVortexOffline::StartVortex, [](engine::Object& root) {
                                const float s = tuning::kVortexStartScale;
                                root.transform().localScale = {s, s, s};
                              });
  Register<BoomerangOffline>(engine, "Boomerang", "BoomerangOffline", "StartBoomerang",
                             &BoomerangOffline::StartBoomerang);
  Register<SpikedTrap>(engine, "SpikedTrap", "SpikedTrap", "StartTrap", &SpikedTrap::StartTrap,
                       [](engine::Object& root) {
                         // Child 0 holds the trap's snap, played through "SoundSource".
                         engine::Object& sound = root.engine().CreateObject("TrapSound", &root);
                         static const engine::AudioClipPtr snap =
                             std::make_shared<const engine::AudioClip>(
                                 engine::synth::NoiseBurst("TrapSnap", 0.18f, 0.6f, 0.5f, 3));
                         sound.AddComponent<engine::AudioSource>().clip = snap;
                       });
}

}  // namespace skirmish::shots
