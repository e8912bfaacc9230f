#include "skills/shots/shot_pieces.h"

#include "battle/effect_rules.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "skills/shots/shot_piece_tuning.h"

namespace skirmish::shots {

namespace effects = battle::effects;

template <const PieceRow& Row>
void ShotPiece<Row>::Start(float dmg, engine::Vec3 dir, const std::string& caster) {
  Dir = dir;
  Dmg = dmg;
  nameplay = caster;
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(Cast());
}

template <const PieceRow& Row>
engine::Routine ShotPiece<Row>::Cast() {
  return effects::DestroyAfter(object(), static_cast<float>(Duration));
}

template <const PieceRow& Row>
void ShotPiece<Row>::OnUpdate() {
  const engine::Time& time = engine().time();
  effects::Travel(transform(), Dir, pos, spd, time.deltaTime);
  if (Row.spin == 0)
    effects::Turn(transform(), Dir, pos);
  else
    effects::Spin(transform(), Row.spin / 2, time.timeScale);
}

template <const PieceRow& Row>
void ShotPiece<Row>::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, Row.type, nameplay, dmgDone);
}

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

// ---- Homing pieces

template <const HomingRow& Row>
void HomingPiece<Row>::Start(float dmg, const std::string& caster) {
  Dmg = dmg;
  nameplay = caster;
  engine::Engine& e = engine();
  playerCaster = e.Find(caster);
  // The dummy when there is one; else the caster's opponent, told by the caster's current name.
  engine::Object* target = e.Find("Trainer");
  if (target == nullptr) {
    auto store = profile::ProfileStore::Of(e);
    const std::string enemy = store.GetString(profile::keys::kEnemyName);
    const bool opponentCast = playerCaster && playerCaster->name() == enemy;
    target = e.Find(opponentCast ? store.GetString(profile::keys::kPlayerName) : enemy);
    if (Row.turnsForOpponent && opponentCast) transform().Rotate({0, 0, 180});
  }
  playerTarget = target;
  StartRoutine(Vanish());
}

template <const HomingRow& Row>
engine::Routine HomingPiece<Row>::Vanish() {
  return effects::DestroyAfter(object(), tuning::kHomingLimitSeconds);
}

template <const HomingRow& Row>
void HomingPiece<Row>::OnUpdate() {
  engine::Object* target = playerTarget.Get();
  if (target == nullptr) return;  // its target is gone: it waits for its limit
  engine::Transform& t = transform();
  t.SetPosition(engine::MoveTowards(t.Position(), target->transform().Position(),
                                    speed * engine().time().deltaTime));
}

template <const HomingRow& Row>
void HomingPiece<Row>::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
  engine::Object& o = other.object();
  if (o.CompareTag("PlayerBattleEnemy") || o.CompareTag("Player")) return;
  if (o.CompareTag("AttackObject") && o.name() != Row.kin) engine().Destroy(&object());
}

template class HomingPiece<kGhostRow>;
template class HomingPiece<kGhoulRow>;

}  // namespace skirmish::shots
