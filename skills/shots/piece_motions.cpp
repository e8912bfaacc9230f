/*
 * Steering and contact rules shared by the chasing pieces: the target is looked up once at the
 * start, while turning runs every frame and the contact check follows the standard hit.
 */
#include "skills/shots/piece_motions.h"

#include "engine/core/engine.h"
#include "engine/math/quat.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"

namespace skirmish::shots {

engine::Object* ChaseTarget(engine::Engine& e, std::string_view casterName, bool* opponentCast) {
  // Returns before `opponentCast` is written, so the caller must initialise it.
  if (engine::Object* dummy = e.Find("Trainer")) return dummy;
  auto store = profile::ProfileStore::Of(e);
  const std::string enemy = store.GetString(profile::keys::kEnemyName);
  const bool byOpponent = casterName == enemy;
  if (opponentCast != nullptr) *opponentCast = byOpponent;
  return e.Find(byOpponent ? store.GetString(profile::keys::kPlayerName) : enemy);
}

void EndOnOtherEffects(engine::Object& piece, engine::Object& other, std::string_view kin) {
  if (other.CompareTag("PlayerBattleEnemy") || other.CompareTag("Player")) return;
  // Ends `piece` alone; a ghost and a ghoul both vanish because each runs this on the other. `kin`
  // must match the whole object name, "(Clone)" included.
  if (other.CompareTag("AttackObject") && other.name() != kin) piece.engine().Destroy(&piece);
}

void SeekTurn(engine::Transform& t, engine::Vec3 Dir, float step) {
  // Only the sign of Dir.x matters: -20 and -1 give the same attitude.
  const engine::Quat attitude = engine::Quat::LookRotation({Dir.x, Dir.x, 0}, {0, 1, 0});
  t.SetRotation(engine::Quat::RotateTowards(t.Rotation(), attitude, step));
}

}  // namespace skirmish::shots
