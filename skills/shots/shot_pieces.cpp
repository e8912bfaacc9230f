/*
 * Runs the three kinds of volley piece from launch to end. A spawner places the object and calls
 * `Start`, which stores damage and caster and fixes either a side to fly along or a target to
 * chase; `OnUpdate` then moves the piece each frame and `OnTriggerEnter` hands each contact to the
 * standard hit, with `dmgDone` carrying over between contacts. Plain and seeking pieces also start
 * a routine that ends them after `Duration`, so speed and lifetime must be set before `Start`. The
 * position must be final by then too, because the side is taken from it.
 */
#include "skills/shots/shot_pieces.h"

#include "battle/cast_context.h"
#include "battle/effect_rules.h"
#include "engine/core/engine.h"
#include "engine/math/quat.h"
#include "engine/physics/collider.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::shots {

namespace effects = battle::effects;

template <const PieceRow& Row>
void ShotPiece<Row>::Start(float dmg, engine::Vec3 dir, const std::string& caster) {
  Dir = dir;
  Dmg = dmg;
  // Replaces the damage handed in, using the caster's attack at this moment: with 1.75 and an
  // attack of 20 the piece deals 35.
  if constexpr (Row.ownAtk != 0) Dmg = Row.ownAtk * battle::MakeCastContext(engine(), caster).atk;
  nameplay = caster;
  pos = effects::DecideSide(engine(), transform().Position());
  if (Row.reversed && pos == 2) transform().Rotate({0, 0, 180});
  StartRoutine(Cast());
}

template <const PieceRow& Row>
engine::Routine ShotPiece<Row>::Cast() {
  return effects::DestroyAfter(object(), static_cast<float>(Duration));
}

template <const PieceRow& Row>
void ShotPiece<Row>::OnUpdate() {
  const engine::Time& time = engine().time();
  // Only the travel gets the negated direction, (0.5, 1, 0) becoming (-0.5, -1, 0); `Dir` itself
  // is unchanged and `Turn` below still uses it.
  effects::Travel(transform(), Row.reversed ? engine::Vec3{} - Dir : Dir, pos, spd, time.deltaTime);
  // A row's spin is in degrees a frame and `Spin` is handed half of it, so 64 goes in as 32.
  if (Row.spin == 0)
    effects::Turn(transform(), Dir, pos);
  else
    effects::Spin(transform(), Row.spin / 2, time.timeScale);
}

template <const PieceRow& Row>
void ShotPiece<Row>::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, Row.type, nameplay, dmgDone);
}

// The member bodies are in this source file, so each row needs its instantiation here; a new row
// without one fails to link.
template class ShotPiece<kShurikenRow>;
template class ShotPiece<kDaggerRow>;
template class ShotPiece<kArrowRow>;
template class ShotPiece<kArrowAlluviumRow>;
template class ShotPiece<kRoarRow>;
template class ShotPiece<kFlameRow>;
template class ShotPiece<kRockRow>;
template class ShotPiece<kWeaponRow>;
template class ShotPiece<kIceShardRow>;
template class ShotPiece<kNeedleRow>;
template class ShotPiece<kSwordlightRow>;
template class ShotPiece<kNitrofireRow>;
template class ShotPiece<kSuperchakramRow>;
template class ShotPiece<kTiamatFlameRow>;
template class ShotPiece<kHammerLightRow>;
template class ShotPiece<kDartRow>;
template class ShotPiece<kDeathSoulRow>;
template class ShotPiece<kDancingSwordRow>;
template class ShotPiece<kSharpedAirRow>;
template class ShotPiece<kRuneRow>;
template class ShotPiece<kRoukenRow>;
template class ShotPiece<kChakramRow>;
template class ShotPiece<kThunderbirdRow>;
template class ShotPiece<kRottenThingRow>;
template class ShotPiece<kCrimsonDaggerRow>;
template class ShotPiece<kBloodRow>;
template class ShotPiece<kHornRow>;

// A dummy wins before the profile is read, and `opponentCast` is then left untouched, so callers
// must initialise it. Any caster name other than the enemy's counts as the player's side. The
// result is null when no object has the wanted name.
engine::Object* ChaseTarget(engine::Engine& e, std::string_view casterName, bool* opponentCast) {
  if (engine::Object* dummy = e.Find("Trainer")) return dummy;
  auto store = profile::ProfileStore::Of(e);
  const std::string enemy = store.GetString(profile::keys::kEnemyName);
  const bool byOpponent = casterName == enemy;
  if (opponentCast != nullptr) *opponentCast = byOpponent;
  return e.Find(byOpponent ? store.GetString(profile::keys::kPlayerName) : enemy);
}

// ---- Homing pieces

template <const HomingRow& Row>
void HomingPiece<Row>::Start(float dmg, const std::string& caster) {
  Dmg = dmg;
  nameplay = caster;
  engine::Engine& e = engine();
  playerCaster = e.Find(caster);
  // Told by the caster object's current name.
  bool opponentCast = false;
  playerTarget = ChaseTarget(e, playerCaster ? playerCaster->name() : caster, &opponentCast);
  if (Row.turnsForOpponent && opponentCast) transform().Rotate({0, 0, 180});
}

template <const HomingRow& Row>
void HomingPiece<Row>::OnUpdate() {
  engine::Object* target = playerTarget.Get();
  if (target == nullptr) return;  // its target is gone: it stays where it is
  engine::Transform& t = transform();
  // The step is capped at the distance left, so the piece never overshoots: at speed 2.5 and 60
  // frames a second it moves about 0.042 units a frame.
  t.SetPosition(engine::MoveTowards(t.Position(), target->transform().Position(),
                                    speed * engine().time().deltaTime));
}

template <const HomingRow& Row>
void HomingPiece<Row>::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
  engine::Object& o = other.object();
  if (o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) return;
  // A ghost passes through "Ghost(Clone)" but ends on "Ghoul(Clone)". Fighters have already
  // returned above, their contact being left to the standard hit.
  if (o.CompareTag("AttackObject") && o.name() != Row.kin) engine().Destroy(&object());
}

template class HomingPiece<kGhostRow>;
template class HomingPiece<kGhoulRow>;

// ---- Seeking pieces

template <const SeekingRow& Row>
void SeekingPiece<Row>::Start(float dmg, engine::Vec3 dir, const std::string& caster) {
  Dmg = dmg;
  Dir = dir;
  nameplay = caster;
  playerTarget = ChaseTarget(engine(), caster);
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(Cast());
}

template <const SeekingRow& Row>
engine::Routine SeekingPiece<Row>::Cast() {
  return effects::DestroyAfter(object(), static_cast<float>(Duration));
}

template <const SeekingRow& Row>
void SeekingPiece<Row>::OnUpdate() {
  engine::Transform& t = transform();
  // Used as units for the move and as degrees for the turn.
  const float step = spd * engine().time().deltaTime;
  // Without a target the piece stops moving but keeps turning until its lifetime ends it.
  if (engine::Object* target = playerTarget.Get())
    t.SetPosition(engine::MoveTowards(t.Position(), target->transform().Position(), step));
  // Only the x of the point counts, twice; a point at x 0 gives no rotation at all.
  const engine::Quat attitude = engine::Quat::LookRotation({Dir.x, Dir.x, 0}, {0, 1, 0});
  t.SetRotation(engine::Quat::RotateTowards(t.Rotation(), attitude, step));
}

template <const SeekingRow& Row>
void SeekingPiece<Row>::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, Row.type, nameplay, dmgDone);
  // The laser stops here, so other effects do not end it.
  if (Row.kin.empty()) return;
  engine::Object& o = other.object();
  if (o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) return;
  if (o.CompareTag("AttackObject") && o.name() != Row.kin) engine().Destroy(&object());
}

template class SeekingPiece<kArrowTeledirectedRow>;
template class SeekingPiece<kRayLaserRow>;

}  // namespace skirmish::shots
