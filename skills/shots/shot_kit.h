// The kit of the shots: one projectile cast from where its caster stands, flying along the arena
// toward the far end, hurting the first fighter or dummy it touches once, and gone after its hit
// or its lifetime. A member is one `ShotRow` (its names, numbers and look, typed once) in the
// table `kShots` (`shot_rows.h`), keyed by the skill that casts it; `Shot<7>` is its behaviour
// class, reachable by the row's class name. A shot whose flight or side effect is its own names
// its rule in its row, and the rule's policy (`shot_flights.h`, `shot_side_effects.h`) is mixed
// into its class: the policy holds only the fields of its own and replaces the steps it changes.
//
//   {7, "FireballOffline", "StartFireball", "SkillsPrefabsOffline/Fireball", {.mag = 1.6f}, ...},
//   b.Live<Shot<7>>();
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "engine/assets/art_effect.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "engine/render/sprite.h"
#include "skills/kit/flight.h"
#include "skills/kit/prepared_art.h"
#include "skills/kit/rows.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace skirmish::shots {

// A shot's damage from its caster's stats: atk x attack + mag x magic + fixed.
struct ShotDamage {
  float atk = 0;
  float mag = 0;
  float fixed = 0;
};

// How a shot is drawn while it travels: turned along its path, keeping the rotation it was made
// with, or spinning by `spin` (the k of `effects::Spin`).
enum class Motion { Turned, Kept, Spinning };

// The picture drawn for a shot, under "Effects/" and the last part of its template's path.
struct ShotLook {
  engine::art::EffectShape shape;
  engine::Color colour;
  int size;  // pixels at 100 per unit
};

// The policy of a shot whose flight or side effect is its own (`ShotPolicy` below).
enum class ShotRule {
  Straight,   // the plain shot
  ZigZag,     // between the x of "PointUp" and of "PointUpRight"
  Growing,    // its size and damage grow frame by frame
  Returning,  // flies back to its caster
  Lying,      // stops, lies still, snaps
  SelfWound,  // wounds its caster first
  Draining,   // hurts while a contact lasts and heals its caster
  Forking,    // flies through, then forks into two small bolts
  Small,      // a forked bolt's small bolt
  Clearing,   // clears the attack objects it touches
};

// What a few members do beyond the rest.
struct ShotExtra {
  float gain = 0;              // units per second it speeds up each second
  bool flipOnFarSide = false;  // drawn half a turn round once when cast from the far end
  float startScale = 1;        // the scale its template makes it with
  ShotRule rule = ShotRule::Straight;
};

struct ShotRow {
  int id;                         // the skill that casts it (a companion's, for what it fires)
  std::string_view className;     // the behaviour class, as the skill table names it
  std::string_view startMethod;   // its start method, as the skill table names it
  std::string_view templatePath;  // its object template; its art under "Effects/"
  ShotDamage damage;
  int type;  // the damage type of its hit
  Motion motion;
  float spin;    // for `Motion::Spinning`
  float spd;     // units per second
  int Duration;  // seconds
  float radius;  // of the trigger circle and the danger the opponent sidesteps, in units
  ShotLook look;
  ShotExtra extra = {};
  int n = 0;  // 1: made by the shot of kind 0 of its skill, not cast
};

inline constexpr std::string_view kSpritePrefix = "Effects/";

// ---- The steps every shot takes

// A frame's drawing by the row's motion: turned along its way, or spinning.
template <typename S>
void DrawShot(S& s, const ShotRow& row) {
  namespace effects = battle::effects;
  if (row.motion == Motion::Turned) effects::Turn(s.transform(), s.Dir, s.pos);
  if (row.motion == Motion::Spinning)
    effects::Spin(s.transform(), row.spin, s.engine().time().timeScale);
}

// One frame of travel toward the far end, drawn by the row's motion.
template <typename S>
void FlyShot(S& s, const ShotRow& row) {
  battle::effects::Travel(s.transform(), s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
  DrawShot(s, row);
}

// The standard hit with the row's damage type.
template <typename S>
battle::effects::HitResult HitShot(S& s, engine::Collider& other, const ShotRow& row,
                                   bool destroyOnFighterHit = true) {
  return battle::effects::StandardHit(s.object(), other, s.Dmg, row.type, s.nameplay, s.dmgDone,
                                      destroyOnFighterHit);
}

// ---- The policies

// The plain shot's steps, the hooks every policy has: its start after the shared one, its life,
// one frame of its flight, a contact beginning and lasting, what its template holds beyond the
// kit's, and what it registers beyond its template and start.
template <typename Self>
struct PlainShot {
  void Begin(Self&, const battle::CastContext&) {}
  engine::Routine Life(Self& s) { return battle::effects::DestroyAfter(s.object(), s.Duration); }
  void Fly(Self& s) {
    if constexpr (Self::kRow.extra.gain != 0)
      s.spd += s.engine().time().deltaTime * Self::kRow.extra.gain;
    FlyShot(s, Self::kRow);
  }
  void Enter(Self& s, engine::Collider& other) { HitShot(s, other, Self::kRow); }
  void Stay(Self&, engine::Collider&) {}
  static void Build(engine::Object&) {}
  static void Register(engine::Engine&, std::string_view /*templatePath*/) {}
};

// The policy of a rule: the plain shot, or the specialisation its rule's header gives.
template <ShotRule Rule, typename Self>
struct ShotPolicy : PlainShot<Self> {};

// ---- The class of a row

template <const auto& Rows, int Id, int N = 0>
class ShotKit final : public engine::Behaviour,
                      public kit::Flight,
                      public kit::CasterStats,
                      public ShotPolicy<kit::RowOf(Rows, Id, N).extra.rule, ShotKit<Rows, Id, N>> {
 public:
  static constexpr const ShotRow& kRow = kit::RowOf(Rows, Id, N);
  // The shot of another kind of the same skill (what a forked bolt makes).
  template <int K>
  using Kind = ShotKit<Rows, Id, K>;

  std::string TypeName() const override { return std::string(kRow.className); }

  // The entry, registered as the row's start method: the shared start, the policy's, its life.
  void Start(const battle::CastContext& cast) {
    kit::StartFlight(*this, cast, kRow.damage.atk, kRow.damage.mag, kRow.damage.fixed);
    if constexpr (kRow.extra.flipOnFarSide)
      if (pos == 1) transform().Rotate({0, 0, 180 * engine().time().timeScale});
    this->Begin(*this, cast);
    StartRoutine(this->Life(*this));
  }
  void OnTriggerEnter(engine::Collider& other) override { this->Enter(*this, other); }
  void OnTriggerStay(engine::Collider& other) override { this->Stay(*this, other); }

 protected:
  void OnUpdate() override { this->Fly(*this); }
};

// ---- Registration

// The art of a shot row, drawn under "Effects/<its template's name>", and its path.
engine::Sprite DrawShotArt(const ShotRow& row);
std::string ShotSprite(const ShotRow& row);

// A row of a table: its template and art, its start method in the effect registry (a shot of
// kind 0; one of a later kind is made by that one instead), and what its policy adds.
template <const auto& Rows, std::size_t I>
void RegisterShotRow(engine::Engine& e) {
  using S = ShotKit<Rows, Rows[I].id, Rows[I].n>;
  constexpr const ShotRow& row = S::kRow;
  kit::RegisterFlyingTemplate(e, row.templatePath, ShotSprite(row), row.radius,
                              [](engine::Object& root) {
                                constexpr float scale = S::kRow.extra.startScale;
                                if (scale != 1) root.transform().localScale = {scale, scale, scale};
                                S& shot = root.AddComponent<S>();
                                shot.spd = S::kRow.spd;
                                shot.Duration = static_cast<float>(S::kRow.Duration);
                                S::Build(root);
                              });
  battle::EffectRegistry& effects = battle::EffectRegistry::Of(e);
  if constexpr (S::kRow.n == 0)
    effects.Add(&S::Start, S::kRow.className, S::kRow.startMethod);
  else
    effects.AddMade(S::template Kind<0>::kRow.templatePath, S::kRow.templatePath);
  S::Register(e, S::kRow.templatePath);
}

// Every row of a table.
template <const auto& Rows>
void RegisterShotTable(engine::Engine& e) {
  kit::ForEachRow<Rows>([&e](auto i) { RegisterShotRow<Rows, decltype(i)::value>(e); });
}

}  // namespace skirmish::shots
