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

// A template's picture: fetched once when a battle scene is built, then handed to each new
// instance without a lookup (by its path only before any battle scene was prepared).
struct Art {
  std::string path;
  std::shared_ptr<const engine::Sprite> sprite;
};
using ArtRef = std::shared_ptr<Art>;

ArtRef Prepared(engine::Engine& engine, std::string path) {
  auto art = std::make_shared<Art>(Art{std::move(path), nullptr});
  battle::EffectRegistry::Of(engine).AddPrepare(
      [art](engine::Engine& e) { art->sprite = e.assets().FindSprite(art->path); });
  return art;
}

engine::SpriteRenderer& Draw(engine::Object& o, const Art& art, int order) {
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  if (art.sprite)
    r.sprite = art.sprite;
  else
    r.SetSprite(art.path);
  r.sortingOrder = order;
  return r;
}

template <typename Effect>
void Starter(engine::Engine& engine, std::string_view behaviourClass, std::string_view startMethod,
             void (Effect::*entry)(const battle::CastContext&)) {
  battle::EffectRegistry::Of(engine).Add(entry, behaviourClass, startMethod);
}

// ---- Stat buffs ----

// The entry a buff's row names.
template <typename Buff>
constexpr auto BuffEntry() {
  if constexpr (requires { &Buff::StartAtk; })
    return &Buff::StartAtk;
  else if constexpr (requires { &Buff::StartMag; })
    return &Buff::StartMag;
  else if constexpr (requires { &Buff::StartDef; })
    return &Buff::StartDef;
  else if constexpr (requires { &Buff::StartRes; })
    return &Buff::StartRes;
  else if constexpr (requires { &Buff::StartCon; })
    return &Buff::StartCon;
  else
    return &Buff::StartSpd;
}

template <size_t I>
void RegisterBuff(engine::Engine& engine) {
  constexpr const tuning::StatBuffRow& row = tuning::kStatBuffs[I];
  using Buff = StatBuff<row.id>;
  std::array<ArtRef, 6> labels;
  for (int k = 0; k < 6; ++k) labels[k] = Prepared(engine, LabelSprite(k));
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [glow = Prepared(engine, GlowSprite(row.labelChild)), labels](engine::Object& root) {
        engine::Engine& e = root.engine();
        Draw(root, *glow, kGlowOrder).color.a = tuning::kGlowAlpha;
        // The six label children; the entry switches on its own.
        for (int k = 0; k < 6; ++k) {
          engine::Object& label = e.CreateObject(std::string(tuning::kLabelTexts[k]), &root);
          label.transform().localPosition = {
              0, tuning::kLabelHeight + tuning::kLabelStep * float(k), 0};
          Draw(label, *labels[k], kLabelOrder);
          label.SetActive(false);
        }
        root.AddComponent<Buff>().fadeTime = row.fadeTime;
      });
  Starter(engine, row.behaviourClass, row.startMethod, BuffEntry<Buff>());
}

// ---- Flasks and puddles ----

template <size_t I>
void RegisterPuddle(engine::Engine& engine) {
  constexpr const tuning::PuddleRow& row = tuning::kPuddles[I];
  using FlaskClass = Flask<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.flaskTemplate),
      [art = Prepared(engine, TemplateSprite(row.flaskTemplate))](engine::Object& root) {
        root.SetTag("AttackObject");
        Draw(root, *art, kFlyingOrder);
        auto& hit = root.AddComponent<engine::CircleCollider>();
        hit.radius = row.flaskRadius;
        hit.isTrigger = true;
        root.AddComponent<battle::RadiusDamage>().radius = row.flaskRadius;
        root.AddComponent<FlaskClass>();
      });
  engine.assets().RegisterTemplate(
      TemplatePath(row.puddleTemplate),
      [art = Prepared(engine, TemplateSprite(row.puddleTemplate))](engine::Object& root) {
        root.SetTag("AttackObject");
        root.transform().localScale = {row.puddleScale, row.puddleScale, row.puddleScale};
        Draw(root, *art, kPuddleOrder);
        auto& area = root.AddComponent<engine::BoxCollider>();
        area.size = row.puddleBox;
        area.isTrigger = true;
        root.AddComponent<battle::RadiusDamage>().radius = row.puddleRadius;
        root.AddComponent<typename FlaskClass::PuddleClass>();
      });
  if constexpr (requires { &FlaskClass::StartFlask; })
    Starter(engine, row.flaskClass, row.flaskEntry, &FlaskClass::StartFlask);
  else
    Starter(engine, row.flaskClass, row.flaskEntry, &FlaskClass::StartPain);
}

// ---- Sweeps ----

template <typename SweepClass>
constexpr auto SweepEntry() {
  if constexpr (requires { &SweepClass::StartLance; })
    return &SweepClass::StartLance;
  else if constexpr (requires { &SweepClass::StartOnslaught; })
    return &SweepClass::StartOnslaught;
  else if constexpr (requires { &SweepClass::StartNidhogg; })
    return &SweepClass::StartNidhogg;
  else
    return &SweepClass::StartRagnarok;
}

template <size_t I>
void RegisterSweep(engine::Engine& engine) {
  constexpr const tuning::SweepRow& row = tuning::kSweeps[I];
  using SweepClass = Sweep<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = Prepared(engine, TemplateSprite(row.templateName))](engine::Object& root) {
        root.SetTag("AttackObject");
        Draw(root, *art, kStandingOrder);
        // The blade reaches out from the pivot, the point it turns about.
        auto& blade = root.AddComponent<engine::BoxCollider>();
        blade.size = {row.bladeWidth, row.reach};
        blade.offset = {0, tuning::kSweeps[I].reach / 2};
        blade.isTrigger = true;
        root.AddComponent<SweepClass>();
      });
  Starter(engine, row.behaviourClass, row.startMethod, SweepEntry<SweepClass>());
}

// ---- Flame carriers ----

template <size_t I>
void RegisterCarrier(engine::Engine& engine) {
  constexpr const tuning::CarrierRow& row = tuning::kCarriers[I];
  using Carrier = FlameCarrier<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [ring = Prepared(engine, TemplateSprite(row.templateName)),
       flame = Prepared(engine, FlameSprite(row.templateName))](engine::Object& root) {
        constexpr const tuning::CarrierRow& r = tuning::kCarriers[I];
        root.SetTag("AttackObject");
        Draw(root, *ring, kFlyingOrder - 1);
        root.AddComponent<battle::RadiusDamage>().radius = r.orbit + r.flameRadius;
        // The flames, evenly round the centre: the carrier's children 0 to n-1.
        for (int i = 0; i < r.flames; ++i) {
          engine::Object& f = root.engine().CreateObject(std::string(r.flameClass), &root);
          const float a = 6.2831853f * float(i) / float(r.flames);
          f.transform().localPosition = {r.orbit * std::cos(a), r.orbit * std::sin(a), 0};
          f.SetTag("AttackObject");
          Draw(f, *flame, kFlyingOrder);
          auto& hit = f.AddComponent<engine::CircleCollider>();
          hit.radius = r.flameRadius;
          hit.isTrigger = true;
          f.AddComponent<typename Carrier::FlameClass>();
        }
        root.AddComponent<Carrier>();
      });
  Starter(engine, row.carrierClass, row.startMethod, &Carrier::StartNecroRing);
}

// ---- Companions ----

template <typename C>
constexpr auto CompanionEntry() {
  if constexpr (requires { &C::StartFairy; })
    return &C::StartFairy;
  else if constexpr (requires { &C::StartWombat; })
    return &C::StartWombat;
  else if constexpr (requires { &C::StartDraco; })
    return &C::StartDraco;
  else if constexpr (requires { &C::StartRhino; })
    return &C::StartRhino;
  else if constexpr (requires { &C::StartTricera; })
    return &C::StartTricera;
  else
    return &C::StartGuardian;
}

template <size_t I>
void RegisterCompanion(engine::Engine& engine) {
  constexpr const tuning::CompanionRow& row = tuning::kCompanions[I];
  using C = Companion<row.id>;
  std::array<ArtRef, 2> wings;
  if (row.frontChildOrder != 0)
    for (int i = 0; i < 2; ++i)
      wings[i] = Prepared(engine, CompanionWingSprite(row.templateName, i));
  engine.assets().RegisterTemplate(TemplatePath(row.templateName), [wings](engine::Object& root) {
    root.AddComponent<engine::SpriteRenderer>().sortingOrder = tuning::kCompanionOrder;
    // Children 0 and 1, whose drawing order the entry sets by side: its wings.
    constexpr const tuning::CompanionRow& r = tuning::kCompanions[I];
    if constexpr (r.frontChildOrder != 0)
      for (int i = 0; i < 2; ++i)
        Draw(root.engine().CreateObject("Wing" + std::to_string(i), &root), *wings[i],
             r.frontChildOrder);
    root.AddComponent<C>();
  });
  Starter(engine, row.behaviourClass, row.startMethod, CompanionEntry<C>());
}

// ---- Heals and dashes ----

template <size_t I>
void RegisterHeal(engine::Engine& engine) {
  constexpr const tuning::HealRow& row = tuning::kHeals[I];
  using HealClass = Heal<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [drop = Prepared(engine, DropSprite(row.templateName))](engine::Object& root) {
        // Its drops round the fighter's feet, the children it fades.
        for (int i = 0; i < tuning::kHealDrops; ++i) {
          engine::Object& d = root.engine().CreateObject("Drop" + std::to_string(i), &root);
          const float a = 6.2831853f * float(i) / float(tuning::kHealDrops);
          d.transform().localPosition = {tuning::kHealDropRing * std::cos(a),
                                         0.6f + 0.5f * tuning::kHealDropRing * std::sin(a), 0};
          Draw(d, *drop, kStandingOrder);
        }
        root.AddComponent<HealClass>();
      });
  if constexpr (requires { &HealClass::StartPotion; })
    Starter(engine, row.behaviourClass, row.startMethod, &HealClass::StartPotion);
  else
    Starter(engine, row.behaviourClass, row.startMethod, &HealClass::StartRejuvenation);
}

template <size_t I>
void RegisterDash(engine::Engine& engine) {
  constexpr const tuning::DashRow& row = tuning::kDashes[I];
  using DashClass = Dash<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = Prepared(engine, TemplateSprite(row.templateName))](engine::Object& root) {
        Draw(root, *art, kGlowOrder);
        root.AddComponent<DashClass>();
      });
  if constexpr (requires { &DashClass::StartDash; })
    Starter(engine, row.behaviourClass, row.startMethod, &DashClass::StartDash);
  else
    Starter(engine, row.behaviourClass, row.startMethod, &DashClass::StartShadowyStep);
}

// ---- Growing waves ----

template <typename W>
constexpr auto WaveEntry() {
  if constexpr (requires { &W::StartStomp; })
    return &W::StartStomp;
  else if constexpr (requires { &W::StartWave; })
    return &W::StartWave;
  else
    return &W::StartPsicho;
}

template <size_t I>
void RegisterWave(engine::Engine& engine) {
  constexpr const tuning::WaveRow& row = tuning::kWaves[I];
  using W = GrowingWave<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = Prepared(engine, TemplateSprite(row.templateName))](engine::Object& root) {
        constexpr const tuning::WaveRow& r = tuning::kWaves[I];
        // Tagged so shields stop it: its rooting is guarded, so its caster walks again.
        root.SetTag("AttackObject");
        root.transform().localScale = {r.startScale, r.startScale, r.startScale};
        Draw(root, *art, kPuddleOrder + 1);
        auto& area = root.AddComponent<engine::CircleCollider>();
        area.radius = r.radius;
        area.isTrigger = true;
        root.AddComponent<W>().Duration = r.Duration;
      });
  Starter(engine, row.behaviourClass, row.startMethod, WaveEntry<W>());
}

// ---- Shields and walls ----

template <typename S>
constexpr auto ShieldEntry() {
  if constexpr (requires { &S::StartFrost; })
    return &S::StartFrost;
  else if constexpr (requires { &S::StartBastion; })
    return &S::StartBastion;
  else if constexpr (requires { &S::StartShell; })
    return &S::StartShell;
  else if constexpr (requires { &S::StartDivineShield; })
    return &S::StartDivineShield;
  else if constexpr (requires { &S::StartUltrashield; })
    return &S::StartUltrashield;
  else
    return &S::StartPraesidium;
}

template <size_t I>
void RegisterShield(engine::Engine& engine) {
  constexpr const tuning::ShieldRow& row = tuning::kShields[I];
  using S = Shield<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [art = Prepared(engine, TemplateSprite(row.templateName))](engine::Object& root) {
        Draw(root, *art, kStandingOrder);
        auto& body = root.AddComponent<engine::CircleCollider>();
        body.radius = tuning::kShields[I].radius;
        body.isTrigger = true;
        root.AddComponent<S>();
      });
  Starter(engine, row.behaviourClass, row.startMethod, ShieldEntry<S>());
}

template <size_t I>
void RegisterWall(engine::Engine& engine) {
  constexpr const tuning::WallRow& row = tuning::kWalls[I];
  using W = Wall<row.id>;
  engine.assets().RegisterTemplate(
      TemplatePath(row.templateName),
      [piece = Prepared(engine, PieceSprite(row.templateName))](engine::Object& root) {
        constexpr const tuning::WallRow& r = tuning::kWalls[I];
        for (int i = 0; i < r.pieces; ++i) {
          engine::Object& p = root.engine().CreateObject("Bone" + std::to_string(i), &root);
          const float a = 6.2831853f * float(i) / float(r.pieces);
          p.transform().localPosition = {r.ring * std::cos(a), r.ring * std::sin(a), 0};
          Draw(p, *piece, kStandingOrder);
          auto& hit = p.AddComponent<engine::CircleCollider>();
          hit.radius = r.pieceRadius;
          hit.isTrigger = true;
          p.AddComponent<Bone>();
        }
        root.AddComponent<W>().time = r.time;
      });
  if constexpr (requires { &W::StartWall; })
    Starter(engine, row.behaviourClass, row.startMethod, &W::StartWall);
  else
    Starter(engine, row.behaviourClass, row.startMethod, &W::StartCage);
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
      [art = Prepared(engine, TemplateSprite("SacredCross"))](engine::Object& root) {
        root.SetTag("AttackObject");
        Draw(root, *art, kStandingOrder);
        auto& body = root.AddComponent<engine::BoxCollider>();
        body.size = tuning::kCrossBox;
        body.isTrigger = true;
        root.AddComponent<SacredCrossOffline>().fadeTime = tuning::kCrossFadeTime;
      });
  Starter(engine, "SacredCrossOffline", "StartSacredCross", &SacredCrossOffline::StartSacredCross);
}

}  // namespace skirmish::effects
