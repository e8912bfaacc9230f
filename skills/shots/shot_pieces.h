// The shot pieces: one projectile of a volley, made by its spawner and started with a finished
// damage, a direction (dx, 1, 0) and the caster's name. It takes its side from where it was made,
// flies along the arena turned along its path or spinning, hurts the first fighter (never its
// caster) or dummy it touches once, and is gone after that hit or its lifetime.
//
// One kit, `ShotPiece`, and a table of members: a member is a row (its names, damage type and
// motion) with a one-line alias naming its class. The homing ghosts and ghouls are a second kit.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"

namespace engine {
class Collider;
}

namespace skirmish::shots {

struct PieceRow {
  std::string_view className;  // the behaviour class on the piece's templates
  std::string_view entry;      // its start method
  std::string_view lifetime;   // its lifetime routine
  int type;                    // the damage type of its hit
  float spin = 0;              // degrees a frame at time scale 1; 0: turned along its path
  // When not 0 the piece works out its own damage at its start, this times its caster's attack
  // as the caster's stats string holds it then, and ignores the damage it is handed.
  float ownAtk = 0;
  // Flies the other way of its side (toward position + `Dir` on side 1, - `Dir` on side 2), drawn
  // half a turn round once on side 2 before its first frame turns it.
  bool reversed = false;
};

template <const PieceRow& Row>
class ShotPiece final : public engine::Behaviour {
 public:
  static constexpr const PieceRow& row = Row;

  float Dmg = 0;
  float spd = 0;
  int Duration = 0;
  std::string nameplay;
  engine::Vec3 Dir{};
  int pos = 0;
  bool dmgDone = false;

  std::string TypeName() const override { return std::string(Row.className); }

  // The row's entry (`StartDagger`, `StartFlame`, ...).
  void Start(float dmg, engine::Vec3 dir, const std::string& caster);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  // The row's lifetime routine: the piece ends after `Duration` seconds of game time.
  engine::Routine Cast();
};

// clang-format off
inline constexpr PieceRow kShurikenRow{"ShurikenOffline", "StartShuriken", "CastShuriken", 1, 64};
inline constexpr PieceRow kDaggerRow{"DaggerOffline", "StartDagger", "CastDagger", 1};
inline constexpr PieceRow kArrowRow{"ArrowOffline", "StartArrow", "CastArrow", 1};
inline constexpr PieceRow kArrowAlluviumRow{"ArrowAlluvium", "StartArrowAlluvium", "CastArrow", 1};
inline constexpr PieceRow kRoarRow{"RoarOffline", "StartRoar", "CastRoar", 1};
inline constexpr PieceRow kFlameRow{"FlameOffline", "StartFlame", "CastFlame", 2};
inline constexpr PieceRow kRockRow{"RockOffline", "StartRock", "CastRock", 2, 24};
inline constexpr PieceRow kWeaponRow{"Weapon", "StartWeapon", "CastWeapon", 1, 24};
inline constexpr PieceRow kIceShardRow{"IceShardOffline", "StartIce", "CastIce", 2};
inline constexpr PieceRow kNeedleRow{"Needle", "StartNeedle", "CastNeedle", 1};
inline constexpr PieceRow kSwordlightRow{"SwordlightOffline", "StartLightSword", "CastLightSword", 1};
inline constexpr PieceRow kNitrofireRow{"Nitrofire", "StartNitrofire", "CastTwinBlade", 2};
inline constexpr PieceRow kSuperchakramRow{"Superchakram", "StartSuperchakram", "CastBird", 1};
inline constexpr PieceRow kTiamatFlameRow{"TiamatFlame", "StartTiamatFlame", "CastFlame", 2};
inline constexpr PieceRow kHammerLightRow{"HammerLight", "StartHammer", "CastHammer", 3};
inline constexpr PieceRow kDartRow{"DartOffline", "StartDart", "CastDart", 1};
inline constexpr PieceRow kDeathSoulRow{"DeathSoul", "StartDeathSoul", "CastFlame", 2};
inline constexpr PieceRow kDancingSwordRow{"DancingSword", "StartDancing", "CastChakram", 1, 18};
inline constexpr PieceRow kSharpedAirRow{"SharpedAirOffline", "StartAir", "CastFlame", 0};
inline constexpr PieceRow kRuneRow{"RuneOffline", "StartRune", "CastRune", 1};
inline constexpr PieceRow kRoukenRow{"Rouken", "StartRouken", "CastArrow", 1, 48};
inline constexpr PieceRow kChakramRow{"Chakram", "StartChakram", "CastChakram", 1, 64};
inline constexpr PieceRow kThunderbirdRow{"Thunderbird", "StartBird", "CastBird", 1};
inline constexpr PieceRow kRottenThingRow{"RottenThingOffline", "StartRot", "CastRot", 2, 24};
inline constexpr PieceRow kCrimsonDaggerRow{"CrimsonDagger", "StartCrimson", "CastFlame", 0, 0, 1.75f};
inline constexpr PieceRow kHornRow{"Horn", "StartHorn", "CastDagger", 1};
inline constexpr PieceRow kBloodRow{"BloodOffline", "StartBlood", "CastBlood", 2, 0, 0, true};
// clang-format on

using ShurikenOffline = ShotPiece<kShurikenRow>;
using DaggerOffline = ShotPiece<kDaggerRow>;
using ArrowOffline = ShotPiece<kArrowRow>;
using ArrowAlluvium = ShotPiece<kArrowAlluviumRow>;
using RoarOffline = ShotPiece<kRoarRow>;
using FlameOffline = ShotPiece<kFlameRow>;
using RockOffline = ShotPiece<kRockRow>;
using Weapon = ShotPiece<kWeaponRow>;
using IceShardOffline = ShotPiece<kIceShardRow>;
using Needle = ShotPiece<kNeedleRow>;
using SwordlightOffline = ShotPiece<kSwordlightRow>;
using Nitrofire = ShotPiece<kNitrofireRow>;
using Superchakram = ShotPiece<kSuperchakramRow>;
using TiamatFlame = ShotPiece<kTiamatFlameRow>;
using HammerLight = ShotPiece<kHammerLightRow>;
using DartOffline = ShotPiece<kDartRow>;
using DeathSoul = ShotPiece<kDeathSoulRow>;
using DancingSword = ShotPiece<kDancingSwordRow>;
using SharpedAirOffline = ShotPiece<kSharpedAirRow>;
using RuneOffline = ShotPiece<kRuneRow>;
using Rouken = ShotPiece<kRoukenRow>;
using Chakram = ShotPiece<kChakramRow>;
using Thunderbird = ShotPiece<kThunderbirdRow>;
using RottenThingOffline = ShotPiece<kRottenThingRow>;
using CrimsonDagger = ShotPiece<kCrimsonDaggerRow>;
using BloodOffline = ShotPiece<kBloodRow>;
using Horn = ShotPiece<kHornRow>;

// The homing pieces: made beside their caster with no direction, they chase the dummy, or else
// their caster's opponent, at `speed`, and hit by magic (type 2). Each ends on its hit or on
// touching any other skill effect that is not of its own kind; it has no lifetime, so one that
// never arrives chases on until the battle scene ends.
struct HomingRow {
  std::string_view className;
  std::string_view entry;
  std::string_view kin;   // the object name of its own kind, which it passes through
  bool turnsForOpponent;  // drawn half a turn round when the opponent cast it
};

template <const HomingRow& Row>
class HomingPiece final : public engine::Behaviour {
 public:
  static constexpr const HomingRow& row = Row;

  engine::ObjectRef playerCaster;
  engine::ObjectRef playerTarget;
  bool dmgDone = false;
  float Dmg = 0;
  std::string nameplay;
  float speed = 0;

  std::string TypeName() const override { return std::string(Row.className); }

  // The row's entry (`StartGhost`, `StartGhoul`).
  void Start(float dmg, const std::string& caster);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;
};

inline constexpr HomingRow kGhostRow{"GhostOffline", "StartGhost", "Ghost(Clone)", false};
inline constexpr HomingRow kGhoulRow{"GhoulOffline", "StartGhoul", "Ghoul(Clone)", true};

using GhostOffline = HomingPiece<kGhostRow>;
using GhoulOffline = HomingPiece<kGhoulRow>;

// The seeking pieces: each is handed a point (its target's position at the launch) instead of a
// direction and flies straight at its target's current position, turning by at most `spd` degrees
// a second toward the attitude whose forward axis points along (x, x, 0) of that point, up as
// near world up as it can. The seeking arrow also ends on any other skill effect that is not one
// of its kind; the laser flies through them.
struct SeekingRow {
  std::string_view className;
  std::string_view entry;
  std::string_view lifetime;
  int type;
  std::string_view kin;  // "": other skill effects do not end it
};

template <const SeekingRow& Row>
class SeekingPiece final : public engine::Behaviour {
 public:
  static constexpr const SeekingRow& row = Row;

  float Dmg = 0;
  float spd = 0;
  std::string nameplay;
  int Duration = 0;
  engine::Vec3 Dir{};
  int pos = 0;
  bool dmgDone = false;
  engine::ObjectRef playerTarget;

  std::string TypeName() const override { return std::string(Row.className); }

  // The row's entry (`StartArrowTeledirected`, `StartRayLaser`).
  void Start(float dmg, engine::Vec3 dir, const std::string& caster);
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  void OnUpdate() override;

 private:
  engine::Routine Cast();
};

// clang-format off
inline constexpr SeekingRow kArrowTeledirectedRow{"ArrowTeledirected", "StartArrowTeledirected", "CastArrow", 1, "ArrowTeledirected(Clone)"};
inline constexpr SeekingRow kRayLaserRow{"RayLaser", "StartRayLaser", "CastArrow", 2, ""};
// clang-format on

using ArrowTeledirected = SeekingPiece<kArrowTeledirectedRow>;
using RayLaser = SeekingPiece<kRayLaserRow>;

// The object a homing or seeking piece chases: the dummy when the scene has one, else the other
// fighter of the one named `casterName` (by its name against the profile's `EnemyName`).
engine::Object* ChaseTarget(engine::Engine& e, std::string_view casterName,
                            bool* opponentCast = nullptr);

// The physics layer of the pieces that act on no other skill effect: it does not meet itself, so
// pairs of them are never checked. Pieces that end on other effects stay on the default layer.
inline constexpr int kPieceLayer = 10;

// Puts a piece class with its template values on a template's root object.
using PieceAdder = void (*)(engine::Object& root, float spd, int Duration);
template <typename Piece>
void AddPiece(engine::Object& root, float spd, int Duration) {
  auto& piece = root.AddComponent<Piece>();
  piece.spd = spd;
  piece.Duration = Duration;
  if constexpr (requires { Piece::row.kin; }) {
    if (Piece::row.kin.empty()) root.SetLayer(kPieceLayer);
  } else {
    root.SetLayer(kPieceLayer);
  }
}
template <typename Piece>
void AddHoming(engine::Object& root, float speed, int /*Duration: it has none*/) {
  root.AddComponent<Piece>().speed = speed;
}

}  // namespace skirmish::shots
