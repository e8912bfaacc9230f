#include "skills/effects/effect_templates.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "battle/effect_registry.h"
#include "battle/radius_damage.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/carrier_tuning.h"
#include "skills/effects/carriers.h"
#include "skills/effects/companions.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/growing_waves.h"
#include "skills/effects/heals_dashes.h"
#include "skills/effects/puddles.h"
#include "skills/effects/sacred_cross.h"
#include "skills/effects/shields.h"
#include "skills/effects/stat_buffs.h"
#include "skills/effects/sweeps.h"

namespace skirmish::effects {

namespace {
// Drawing orders: puddles lie on the floor, glows just behind their fighter, labels above the
// fighters' names, the cross and the blades with the flying shots.
constexpr int kPuddleOrder = -50;
constexpr int kGlowOrder = -5;
constexpr int kLabelOrder = 96;
constexpr int kStandingOrder = 115;
constexpr int kFlyingOrder = 120;

std::string TemplatePath(std::string_view name) {
  return std::string(kSkillTemplates) + std::string(name);
}

using ArtRef = std::shared_ptr<PreparedArt>;

// `n` children of `root` evenly round its centre at `radius`, each drawn with `art`, a trigger
// circle of `hitRadius`, `tag` (if any) and the behaviour `Piece`: a carrier's flames, a wall's
// pieces.
template <typename Piece>
void Ring(engine::Object& root, int n, float radius, std::string_view name, const PreparedArt& art,
          int order, float hitRadius, const char* tag) {
  for (int i = 0; i < n; ++i) {
    engine::Object& p = root.engine().CreateObject(std::string(name), &root);
    const float a = 6.2831853f * float(i) / float(n);
    p.transform().localPosition = {radius * std::cos(a), radius * std::sin(a), 0};
    if (tag != nullptr) p.SetTag(tag);
    DrawArt(p, art, order);
    auto& hit = p.AddComponent<engine::CircleCollider>();
    hit.radius = hitRadius;
    hit.isTrigger = true;
    p.AddComponent<Piece>();
  }
}

template <typename Effect>
void Starter(engine::Engine& engine, std::string_view behaviourClass, std::string_view startMethod,
             void (Effect::*entry)(const battle::CastContext&)) {
  battle::EffectRegistry::Of(engine).Add(entry, behaviourClass, startMethod);
}

// The entry a member's row names: the one start method its class has.
template <typename C>
constexpr auto EntryOf() {
  if constexpr (requires { &C::StartAtk; })
    return &C::StartAtk;
  else if constexpr (requires { &C::StartMag; })
    return &C::StartMag;
  else if constexpr (requires { &C::StartDef; })
    return &C::StartDef;
  else if constexpr (requires { &C::StartRes; })
    return &C::StartRes;
  else if constexpr (requires { &C::StartCon; })
    return &C::StartCon;
  else if constexpr (requires { &C::StartSpd; })
    return &C::StartSpd;
  else if constexpr (requires { &C::StartLance; })
    return &C::StartLance;
  else if constexpr (requires { &C::StartOnslaught; })
    return &C::StartOnslaught;
  else if constexpr (requires { &C::StartNidhogg; })
    return &C::StartNidhogg;
  else if constexpr (requires { &C::StartRagnarok; })
    return &C::StartRagnarok;
  else if constexpr (requires { &C::StartFairy; })
    return &C::StartFairy;
  else if constexpr (requires { &C::StartWombat; })
    return &C::StartWombat;
  else if constexpr (requires { &C::StartDraco; })
    return &C::StartDraco;
  else if constexpr (requires { &C::StartRhino; })
    return &C::StartRhino;
  else if constexpr (requires { &C::StartTricera; })
    return &C::StartTricera;
  else if constexpr (requires { &C::StartGuardian; })
    return &C::StartGuardian;
  else if constexpr (requires { &C::StartRejuvenation; })
    return &C::StartRejuvenation;
  else if constexpr (requires { &C::StartPotion; })
    return &C::StartPotion;
  else if constexpr (requires { &C::StartDash; })
    return &C::StartDash;
  else if constexpr (requires { &C::StartShadowyStep; })
    return &C::StartShadowyStep;
  else if constexpr (requires { &C::StartStomp; })
    return &C::StartStomp;
  else if constexpr (requires { &C::StartWave; })
    return &C::StartWave;
  else if constexpr (requires { &C::StartPsicho; })
    return &C::StartPsicho;
  else if constexpr (requires { &C::StartFrost; })
    return &C::StartFrost;
  else if constexpr (requires { &C::StartBastion; })
    return &C::StartBastion;
  else if constexpr (requires { &C::StartShell; })
    return &C::StartShell;
  else if constexpr (requires { &C::StartDivineShield; })
    return &C::StartDivineShield;
  else if constexpr (requires { &C::StartUltrashield; })
    return &C::StartUltrashield;
  else if constexpr (requires { &C::StartPraesidium; })
    return &C::StartPraesidium;
  else if constexpr (requires { &C::StartWall; })
    return &C::StartWall;
  else if constexpr (requires { &C::StartCage; })
    return &C::StartCage;
  else if constexpr (requires { &C::StartFlask; })
    return &C::StartFlask;
  else if constexpr (requires { &C::StartPain; })
    return &C::StartPain;
}

// ---- Stat buffs ----

template <size_t I>
void RegisterBuff(engine::Engine& engine) {
  constexpr const tuning::StatBuffRow& row = tuning::kStatBuffs[I];
  using Buff = StatBuff<row.id>;
  std::array<ArtRef, 6> labels;
  for (int k = 0; k < 6; ++k)
    labels[k] = PrepareArt(engine, TemplatePath(row.templateName), LabelSprite(k));
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [glow = PrepareArt(engine, TemplatePath(row.templateName), GlowSprite(row.labelChild)),
       labels](engine::Object& root) {
        engine::Engine& e = root.engine();
        DrawArt(root, *glow, kGlowOrder).color.a = tuning::kGlowAlpha;
        // The six label children; the entry switches on its own.
        for (int k = 0; k < 6; ++k) {
          engine::Object& label = e.CreateObject(std::string(tuning::kLabelTexts[k]), &root);
          label.transform().localPosition = {
              0, tuning::kLabelHeight + tuning::kLabelStep * float(k), 0};
          DrawArt(label, *labels[k], kLabelOrder);
          label.SetActive(false);
        }
        root.AddComponent<Buff>().fadeTime = row.fadeTime;
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<Buff>());
}

// ---- Flasks and puddles ----

template <size_t I>
void RegisterPuddle(engine::Engine& engine) {
  constexpr const tuning::PuddleRow& row = tuning::kPuddles[I];
  using FlaskClass = Flask<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.flaskTemplate),
      [art = PrepareArt(engine, TemplatePath(row.flaskTemplate),
                        TemplateSprite(row.flaskTemplate))](engine::Object& root) {
        root.SetTag("AttackObject");
        DrawArt(root, *art, kFlyingOrder);
        auto& hit = root.AddComponent<engine::CircleCollider>();
        hit.radius = row.flaskRadius;
        hit.isTrigger = true;
        root.AddComponent<battle::RadiusDamage>().radius = row.flaskRadius;
        root.AddComponent<FlaskClass>();
      });
  engine.assets().RegisterTemplate(
      TemplatePath(row.puddleTemplate),
      [art = PrepareArt(engine, TemplatePath(row.puddleTemplate),
                        TemplateSprite(row.puddleTemplate))](engine::Object& root) {
        root.SetTag("AttackObject");
        root.transform().localScale = {row.puddleScale, row.puddleScale, row.puddleScale};
        DrawArt(root, *art, kPuddleOrder);
        auto& area = root.AddComponent<engine::BoxCollider>();
        area.size = row.puddleBox;
        area.isTrigger = true;
        root.AddComponent<battle::RadiusDamage>().radius = row.puddleRadius;
        root.AddComponent<typename FlaskClass::PuddleClass>();
      });
  Starter(engine, row.flaskClass, row.flaskEntry, EntryOf<FlaskClass>());
  battle::EffectRegistry::Of(engine).AddMade(TemplatePath(row.flaskTemplate),
                                             TemplatePath(row.puddleTemplate));
}

// ---- Sweeps ----

template <size_t I>
void RegisterSweep(engine::Engine& engine) {
  constexpr const tuning::SweepRow& row = tuning::kSweeps[I];
  using SweepClass = Sweep<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = PrepareArt(engine, TemplatePath(row.templateName), TemplateSprite(row.templateName))](
          engine::Object& root) {
        root.SetTag("AttackObject");
        DrawArt(root, *art, kStandingOrder);
        // The blade reaches out from the pivot, the point it turns about.
        auto& blade = root.AddComponent<engine::BoxCollider>();
        blade.size = {row.bladeWidth, row.reach};
        blade.offset = {0, tuning::kSweeps[I].reach / 2};
        blade.isTrigger = true;
        root.AddComponent<SweepClass>();
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<SweepClass>());
}

// ---- Flame carriers ----

template <size_t I>
void RegisterCarrier(engine::Engine& engine) {
  constexpr const tuning::CarrierRow& row = tuning::kCarriers[I];
  using Carrier = FlameCarrier<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [ring = PrepareArt(engine, TemplatePath(row.templateName), TemplateSprite(row.templateName)),
       flame = PrepareArt(engine, TemplatePath(row.templateName), FlameSprite(row.templateName))](
          engine::Object& root) {
        constexpr const tuning::CarrierRow& r = tuning::kCarriers[I];
        root.SetTag("AttackObject");
        DrawArt(root, *ring, kFlyingOrder - 1);
        root.AddComponent<battle::RadiusDamage>().radius = r.orbit + r.flameRadius;
        // The flames, evenly round the centre: the carrier's children 0 to n-1.
        Ring<typename Carrier::FlameClass>(root, r.flames, r.orbit, r.flameClass, *flame,
                                           kFlyingOrder, r.flameRadius, "AttackObject");
        root.AddComponent<Carrier>();
      });
  Starter(engine, row.carrierClass, row.startMethod, &Carrier::StartNecroRing);
}

// ---- Companions ----

template <size_t I>
void RegisterCompanion(engine::Engine& engine) {
  constexpr const tuning::CompanionRow& row = tuning::kCompanions[I];
  using C = Companion<row.id>;
  std::array<ArtRef, 2> wings;
  if (row.frontChildOrder != 0)
    for (int i = 0; i < 2; ++i)
      wings[i] = PrepareArt(engine, TemplatePath(row.templateName),
                            CompanionWingSprite(row.templateName, i));
  engine.assets().RegisterTemplate(TemplatePath(row.templateName), [wings](engine::Object& root) {
    root.AddComponent<engine::SpriteRenderer>().sortingOrder = tuning::kCompanionOrder;
    // Children 0 and 1, whose drawing order the entry sets by side: its wings.
    constexpr const tuning::CompanionRow& r = tuning::kCompanions[I];
    if constexpr (r.frontChildOrder != 0)
      for (int i = 0; i < 2; ++i)
        DrawArt(root.engine().CreateObject("Wing" + std::to_string(i), &root), *wings[i],
                r.frontChildOrder);
    root.AddComponent<C>();
  });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<C>());
  battle::EffectRegistry& effects = battle::EffectRegistry::Of(engine);
  effects.AddPrepare(TemplatePath(row.templateName), [](engine::Engine& e) {
    e.assets().FindSprite(row.frontSprite);
    e.assets().FindSprite(row.backSprite);
  });
  effects.AddMade(TemplatePath(row.templateName), row.shotTemplate);
}

// ---- Heals and dashes ----

template <size_t I>
void RegisterHeal(engine::Engine& engine) {
  constexpr const tuning::HealRow& row = tuning::kHeals[I];
  using HealClass = Heal<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [drop = PrepareArt(engine, TemplatePath(row.templateName), DropSprite(row.templateName))](
          engine::Object& root) {
        // Its drops round the fighter's feet, the children it fades.
        for (int i = 0; i < tuning::kHealDrops; ++i) {
          engine::Object& d = root.engine().CreateObject("Drop" + std::to_string(i), &root);
          const float a = 6.2831853f * float(i) / float(tuning::kHealDrops);
          d.transform().localPosition = {tuning::kHealDropRing * std::cos(a),
                                         0.6f + 0.5f * tuning::kHealDropRing * std::sin(a), 0};
          DrawArt(d, *drop, kStandingOrder);
        }
        root.AddComponent<HealClass>();
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<HealClass>());
}

template <size_t I>
void RegisterDash(engine::Engine& engine) {
  constexpr const tuning::DashRow& row = tuning::kDashes[I];
  using DashClass = Dash<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = PrepareArt(engine, TemplatePath(row.templateName), TemplateSprite(row.templateName))](
          engine::Object& root) {
        DrawArt(root, *art, kGlowOrder);
        root.AddComponent<DashClass>();
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<DashClass>());
}

// ---- Growing waves ----

template <size_t I>
void RegisterWave(engine::Engine& engine) {
  constexpr const tuning::WaveRow& row = tuning::kWaves[I];
  using W = GrowingWave<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = PrepareArt(engine, TemplatePath(row.templateName), TemplateSprite(row.templateName))](
          engine::Object& root) {
        constexpr const tuning::WaveRow& r = tuning::kWaves[I];
        // Tagged so shields stop it: its rooting is guarded, so its caster walks again.
        root.SetTag("AttackObject");
        root.transform().localScale = {r.startScale, r.startScale, r.startScale};
        DrawArt(root, *art, kPuddleOrder + 1);
        auto& area = root.AddComponent<engine::CircleCollider>();
        area.radius = r.radius;
        area.isTrigger = true;
        root.AddComponent<W>().Duration = r.Duration;
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<W>());
}

// ---- Shields and walls ----

template <size_t I>
void RegisterShield(engine::Engine& engine) {
  constexpr const tuning::ShieldRow& row = tuning::kShields[I];
  using S = Shield<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = PrepareArt(engine, TemplatePath(row.templateName), TemplateSprite(row.templateName))](
          engine::Object& root) {
        DrawArt(root, *art, kStandingOrder);
        auto& body = root.AddComponent<engine::CircleCollider>();
        body.radius = tuning::kShields[I].radius;
        body.isTrigger = true;
        root.AddComponent<S>();
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<S>());
}

template <size_t I>
void RegisterWall(engine::Engine& engine) {
  constexpr const tuning::WallRow& row = tuning::kWalls[I];
  using W = Wall<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [piece = PrepareArt(engine, TemplatePath(row.templateName), PieceSprite(row.templateName))](
          engine::Object& root) {
        constexpr const tuning::WallRow& r = tuning::kWalls[I];
        Ring<Bone>(root, r.pieces, r.ring, "Bone", *piece, kStandingOrder, r.pieceRadius, nullptr);
        root.AddComponent<W>().time = r.time;
      });
  Starter(engine, row.behaviourClass, row.startMethod, EntryOf<W>());
}

// Calls `f` with each index of a table of `N` rows, as a compile-time constant.
template <size_t N, typename F>
void ForEachRow(F&& f) {
  [&]<size_t... I>(std::index_sequence<I...>) { (f(std::integral_constant<size_t, I>{}), ...); }
  (std::make_index_sequence<N>{});
}
}  // namespace

void RegisterEffects(engine::Engine& engine) {
  if (engine.assets().HasTemplate("SkillsPrefabsOffline/SacredCross")) return;  // once is enough
  RegisterEffectArt(engine);
  ForEachRow<std::size(tuning::kStatBuffs)>([&](auto i) { RegisterBuff<i>(engine); });
  ForEachRow<std::size(tuning::kPuddles)>([&](auto i) { RegisterPuddle<i>(engine); });
  ForEachRow<std::size(tuning::kSweeps)>([&](auto i) { RegisterSweep<i>(engine); });
  ForEachRow<std::size(tuning::kCarriers)>([&](auto i) { RegisterCarrier<i>(engine); });
  ForEachRow<std::size(tuning::kCompanions)>([&](auto i) { RegisterCompanion<i>(engine); });
  ForEachRow<std::size(tuning::kHeals)>([&](auto i) { RegisterHeal<i>(engine); });
  ForEachRow<std::size(tuning::kDashes)>([&](auto i) { RegisterDash<i>(engine); });
  ForEachRow<std::size(tuning::kWaves)>([&](auto i) { RegisterWave<i>(engine); });
  ForEachRow<std::size(tuning::kShields)>([&](auto i) { RegisterShield<i>(engine); });
  ForEachRow<std::size(tuning::kWalls)>([&](auto i) { RegisterWall<i>(engine); });

  engine.assets().RegisterTemplate(
      "SkillsPrefabsOffline/SacredCross",
      [art = PrepareArt(engine, "SkillsPrefabsOffline/SacredCross", TemplateSprite("SacredCross"))](
          engine::Object& root) {
        root.SetTag("AttackObject");
        DrawArt(root, *art, kStandingOrder);
        auto& body = root.AddComponent<engine::BoxCollider>();
        body.size = tuning::kCrossBox;
        body.isTrigger = true;
        root.AddComponent<SacredCrossOffline>().fadeTime = tuning::kCrossFadeTime;
      });
  Starter(engine, "SacredCrossOffline", "StartSacredCross", &SacredCrossOffline::StartSacredCross);
}

}  // namespace skirmish::effects
