// The kit of the shots: one projectile cast from where its caster stands, flying along the arena
// toward the far end, hurting the first fighter or dummy it touches once, and gone after its hit
// or its lifetime. A member is one `ShotRow` (its names, numbers and look, typed once) in a table;
// `Shot<Table, Index>` is its behaviour class, reachable by the row's class name, and
// `RegisterShotRow` gives it its object template, its art and its entry in the engine's effect
// registry under the row's start method name. A shot with a flight of its own keeps a
// hand-written class and shares the steps below (`StartShot`, `FlyShot`, `HitShot`).
//
//   inline constexpr ShotRow kRows[] = {{"FireballOffline", "StartFireball", "Fireball", ...}};
//   using FireballOffline = Shot<kRows, RowIndex(kRows, "FireballOffline")>;
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "engine/assets/art_effect.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/math/vec.h"
#include "engine/render/sprite.h"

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

// The picture drawn for a shot, under "Effects/" and its template name.
struct ShotLook {
  engine::art::EffectShape shape;
  engine::Color colour;
  int size;  // pixels at 100 per unit
};

// What a few members do beyond the rest.
struct ShotExtra {
  float gain = 0;              // units per second it speeds up each second
  bool flipOnFarSide = false;  // drawn half a turn round once when cast from the far end
  float startScale = 1;        // the scale its template makes it with
};

struct ShotRow {
  std::string_view className;     // the behaviour class, as the skill table names it
  std::string_view startMethod;   // its start method, as the skill table names it
  std::string_view templateName;  // under "SkillsPrefabsOffline/"; its art under "Effects/"
  ShotDamage damage;
  int type;  // the damage type of its hit
  Motion motion;
  float spin;    // for `Motion::Spinning`
  float spd;     // units per second
  int Duration;  // seconds
  float radius;  // of the trigger circle and the danger the opponent sidesteps, in units
  ShotLook look;
  ShotExtra extra = {};
};

inline constexpr std::string_view kTemplatePrefix = "SkillsPrefabsOffline/";
inline constexpr std::string_view kSpritePrefix = "Effects/";

// The index of the row of `className` in `rows`; no such row does not compile.
template <std::size_t N>
consteval std::size_t RowIndex(const ShotRow (&rows)[N], std::string_view className) {
  for (std::size_t i = 0; i < N; ++i)
    if (rows[i].className == className) return i;
  throw "no shot row of that class";
}

// ---- The steps every shot takes, for the row-made and the hand-written classes alike

// The start from the cast's context: who cast it, which stats it read (the stat fields the class
// keeps), its damage, direction and arena side.
template <typename S>
void StartShot(S& s, const battle::CastContext& cast, ShotDamage damage) {
  s.nameplay = cast.nameplay;
  s.getStats = cast.stats;
  float atk = 0;
  float mag = 0;
  if constexpr (requires { s.playerAtk; }) atk = s.playerAtk = cast.atk;
  if constexpr (requires { s.playerMag; }) mag = s.playerMag = cast.mag;
  s.Dmg = damage.atk * atk + damage.mag * mag + damage.fixed;
  s.Dir = {0, 1, 0};
  s.pos = cast.side;
}

// One frame of travel toward the far end, drawn by the row's motion.
template <typename S>
void FlyShot(S& s, const ShotRow& row) {
  namespace effects = battle::effects;
  effects::Travel(s.transform(), s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
  if (row.motion == Motion::Turned) effects::Turn(s.transform(), s.Dir, s.pos);
  if (row.motion == Motion::Spinning)
    effects::Spin(s.transform(), row.spin, s.engine().time().timeScale);
}

// The standard hit with the row's damage type.
template <typename S>
battle::effects::HitResult HitShot(S& s, engine::Collider& other, const ShotRow& row,
                                   bool destroyOnFighterHit = true) {
  return battle::effects::StandardHit(s.object(), other, s.Dmg, row.type, s.nameplay, s.dmgDone,
                                      destroyOnFighterHit);
}

// ---- The row-made class

template <const auto& Rows, std::size_t Index>
class Shot final : public engine::Behaviour {
 public:
  static constexpr const ShotRow& kRow = Rows[Index];

  float Dmg = 0;
  float spd = kRow.spd;
  int Duration = kRow.Duration;
  engine::Vec3 Dir{};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;
  float playerAtk = 0;
  float playerMag = 0;
  std::string getStats;

  std::string TypeName() const override { return std::string(kRow.className); }

  // The entry, registered as the row's start method: the shared start, then its lifetime.
  void Start(const battle::CastContext& cast) {
    StartShot(*this, cast, kRow.damage);
    if (kRow.extra.flipOnFarSide && pos == 1)
      transform().Rotate({0, 0, 180 * engine().time().timeScale});
    StartRoutine(battle::effects::DestroyAfter(object(), static_cast<float>(Duration)));
  }
  void OnTriggerEnter(engine::Collider& other) override { HitShot(*this, other, kRow); }

 protected:
  void OnUpdate() override {
    if constexpr (kRow.extra.gain != 0) spd += engine().time().deltaTime * kRow.extra.gain;
    FlyShot(*this, kRow);
  }
};

// ---- Registration

namespace detail {
// Adds a shot's behaviour to the root of its template and sets its template values from the row.
using AddShot = engine::Behaviour& (*)(engine::Object& root, const ShotRow& row);
// The object template of a shot (its look, trigger and danger radius from the row, then `add`
// and `extra`) and the step that fetches its art when a battle scene loads.
void RegisterShotTemplate(engine::Engine& e, const ShotRow& row, AddShot add,
                          void (*extra)(engine::Object& root));
}  // namespace detail

// A shot class `S` with its row: its template and its start method in the effect registry.
// `extra` adds what a hand-written member's template has beyond the row.
template <typename S>
void RegisterShotRow(engine::Engine& e, const ShotRow& row,
                     void (S::*start)(const battle::CastContext&),
                     void (*extra)(engine::Object& root) = nullptr) {
  detail::RegisterShotTemplate(
      e, row,
      [](engine::Object& root, const ShotRow& r) -> engine::Behaviour& {
        S& shot = root.AddComponent<S>();
        shot.spd = r.spd;
        shot.Duration = static_cast<decltype(shot.Duration)>(r.Duration);
        return shot;
      },
      extra);
  battle::EffectRegistry::Of(e).Add(start, row.className, row.startMethod);
}

// Every row of a table made into `Shot<Rows, i>`.
template <const auto& Rows>
void RegisterShotTable(engine::Engine& e) {
  [&e]<std::size_t... I>(std::index_sequence<I...>) {
    (RegisterShotRow(e, Rows[I], &Shot<Rows, I>::Start), ...);
  }
  (std::make_index_sequence<std::size(Rows)>());
}

// The art of a shot row, drawn under "Effects/<templateName>".
engine::Sprite DrawShotArt(const ShotRow& row);

}  // namespace skirmish::shots
