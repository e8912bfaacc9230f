#include "skills/shots/shots_with_side_effects.h"

#include <optional>

#include "battle/effect_registry.h"
#include "battle/fighter_ref.h"
#include "battle/trainer.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace skirmish::shots {

namespace effects = battle::effects;

namespace {
constexpr std::string_view kMiniBolt = "SkillsPrefabsOffline/MiniForkedBolt";
constexpr engine::Vec3 kMirrored{0.4f, -0.3f, 1};
}  // namespace

// ---- SharePain

void SharePain::StartSharePain(const battle::CastContext& cast) {
  StartShot(*this, cast, kRow.damage);
  playerCaster = cast.caster;
  // True damage of a share of what it has: it never takes the caster below 0, nor heals it.
  if (const battle::FighterRef self = cast.Fighter()) {
    calcHealth = self.health->CurrentVal() * kWoundShare;
    self.GetDmg(calcHealth, 0);
  }
  StartRoutine(effects::DestroyAfter(object(), static_cast<float>(Duration)));
}

void SharePain::OnUpdate() { FlyShot(*this, kRow); }
void SharePain::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kRow); }

// ---- DrainingBallOffline

void DrainingBallOffline::StartDrainingball(const battle::CastContext& cast) {
  StartShot(*this, cast, {});
  playerCaster = cast.caster;
  playerMag = cast.atk;
  Dmg = playerMag * kRow.damage.atk;
  StartRoutine(CastDrainingball());
}

engine::Routine DrainingBallOffline::CastDrainingball() {
  for (int armed = 0; armed < kArmings;) {
    co_await engine::WaitSeconds(kArming);
    dmgDone = false;
    ++armed;
  }
  engine().Destroy(&object());
}

void DrainingBallOffline::OnUpdate() { FlyShot(*this, kRow); }

// No handler for the first touch: the ball drains at every step while a contact lasts.
void DrainingBallOffline::OnTriggerStay(engine::Collider& other) { Drain(other); }

void DrainingBallOffline::Drain(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.CompareTag("Trainer")) {
    // The dummy ends it and heals nobody.
    effects::StandardHit(object(), other, Dmg, kRow.type, nameplay, dmgDone);
    return;
  }
  if (!(o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) || dmgDone) return;
  if (o.name() == nameplay) return;
  const battle::FighterRef hit = battle::FighterOf(o);
  if (!hit) return;
  hit.GetDmg(Dmg, kRow.type);
  dmgDone = true;
  // The caster of the other side is healed: the local one when an opponent was hit.
  if (engine::Object* caster = playerCaster.Get()) {
    const battle::FighterRef healed =
        hit.local ? battle::OpponentFighterOf(*caster) : battle::LocalFighterOf(*caster);
    if (healed) healed.GetHeal(Dmg - *hit.res);
  }
}

// ---- ForkedBoltOffline

void ForkedBoltOffline::StartForkedBolt(const battle::CastContext& cast) {
  StartShot(*this, cast, kRow.damage);
  StartRoutine(CastForkedBolt());
}

engine::Routine ForkedBoltOffline::CastForkedBolt() {
  co_await engine::WaitSeconds(Duration);
  // Reached only by a bolt that lived its whole flight: one ended earlier stops this routine.
  engine::Engine& e = engine();
  const engine::Vec3 at = transform().Position();
  for (float way : {1.0f, -1.0f})
    if (auto* bolt = e.Instantiate(kMiniBolt, at).GetComponent<MiniBoltOffline>())
      bolt->StartBolt(Dmg, {way, 0, 0}, nameplay);
  e.Destroy(&object());
}

void ForkedBoltOffline::OnUpdate() { FlyShot(*this, kRow); }

// One hit in its whole flight, and it flies on through everything.
void ForkedBoltOffline::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.object();
  if (o.CompareTag("Trainer")) {
    if (!dmgDone)
      if (auto* dummy = o.GetComponent<battle::Trainer>()) dummy->GetDmg(Dmg, kRow.type);
    dmgDone = true;
  }
  HitShot(*this, other, kRow, /*destroyOnFighterHit=*/false);
}

// ---- MiniBoltOffline

void MiniBoltOffline::StartBolt(float dmg, engine::Vec3 dir, const std::string& namep) {
  Dmg = dmg;
  Dir = dir;
  nameplay = namep;
  transform().Rotate({0, 0, -90});
  StartRoutine(CastBolt());
}

engine::Routine MiniBoltOffline::CastBolt() {
  return effects::DestroyAfter(object(), static_cast<float>(Duration));
}

void MiniBoltOffline::OnUpdate() {
  engine::Transform& t = transform();
  t.SetPosition(
      engine::MoveTowards(t.Position(), t.Position() + Dir, spd * engine().time().deltaTime));
  if (Dir.x < 0) t.localScale = kMirrored;
}

void MiniBoltOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kRow); }

// ---- Registration

void RegisterSideEffectShots(engine::Engine& e) {
  // Each look is drawn from its row when a battle scene first asks for it.
  for (const ShotRow& row : rows::kSideEffects)
    e.assets().RegisterSpriteFamily(
        std::string(kSpritePrefix) + std::string(row.templateName),
        [&row](std::string_view) -> std::optional<engine::Sprite> { return DrawShotArt(row); });
  RegisterShotRow(e, SharePain::kRow, &SharePain::StartSharePain);
  RegisterShotRow(e, DrainingBallOffline::kRow, &DrainingBallOffline::StartDrainingball);
  RegisterShotRow(e, ForkedBoltOffline::kRow, &ForkedBoltOffline::StartForkedBolt);
  // Started by the forked bolt, not from a slot: its template only.
  battle::EffectRegistry::Of(e).AddMade(
      std::string(kTemplatePrefix) + std::string(ForkedBoltOffline::kRow.templateName), kMiniBolt);
  detail::RegisterShotTemplate(
      e, MiniBoltOffline::kRow,
      [](engine::Object& root, const ShotRow& row) -> engine::Behaviour& {
        auto& bolt = root.AddComponent<MiniBoltOffline>();
        bolt.spd = row.spd;
        bolt.Duration = static_cast<float>(row.Duration);
        return bolt;
      },
      nullptr);
}

}  // namespace skirmish::shots
