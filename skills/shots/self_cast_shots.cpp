#include "skills/shots/self_cast_shots.h"

#include "battle/effect_rules.h"
#include "engine/core/engine.h"

namespace skirmish::shots {

namespace effects = battle::effects;

void FireballOffline::StartFireball(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 1.6f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastFireball());
}

engine::Routine FireballOffline::CastFireball() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void FireballOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void FireballOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

void FlyerJavelinOffline::StartJavelin(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.7f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastJavelin());
}

engine::Routine FlyerJavelinOffline::CastJavelin() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void FlyerJavelinOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void FlyerJavelinOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void FierceAttackOffline::StartFierce(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.6f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastFierce());
}

engine::Routine FierceAttackOffline::CastFierce() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void FierceAttackOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void FierceAttackOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void EvilSoulOffline::StartEvilSoul(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 1.8f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastEvil());
}

engine::Routine EvilSoulOffline::CastEvil() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void EvilSoulOffline::OnUpdate() {
  spd += engine().time().deltaTime * 4;
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void EvilSoulOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

void SentenceOffline::StartSentence(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  playerMag = effects::ReadMag(getStats);
  Dmg = 1.6f * playerMag + 1.8f * playerAtk;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastSentence());
}

engine::Routine SentenceOffline::CastSentence() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void SentenceOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void SentenceOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 3, nameplay, dmgDone);
}

void GiantPunch::StartPunch(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.2f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastPunch());
}

engine::Routine GiantPunch::CastPunch() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void GiantPunch::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void GiantPunch::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void GoldenSunOffline::StartSun(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 1.2f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  if (pos == 1) transform().Rotate({0, 0, 180 * engine().time().timeScale});
  StartRoutine(CastSun());
}

engine::Routine GoldenSunOffline::CastSun() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void GoldenSunOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
}

void GoldenSunOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

void FaceOfFear::StartFear(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 1.85f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastFireball());
}

engine::Routine FaceOfFear::CastFireball() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void FaceOfFear::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void FaceOfFear::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

void Firedraco::StartFiredraco(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 0.4f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastMagicDart());
}

engine::Routine Firedraco::CastMagicDart() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void Firedraco::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void Firedraco::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

void Ram::StartRam(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 0.6f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastRam());
}

engine::Routine Ram::CastRam() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void Ram::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void Ram::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void ThrowingAxeOffline::StartAxe(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.4f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastAxe());
}

engine::Routine ThrowingAxeOffline::CastAxe() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void ThrowingAxeOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), 12, engine().time().timeScale);
}

void ThrowingAxeOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void ShotlightOffline::StartShotLight(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  playerMag = effects::ReadMag(getStats);
  Dmg = 1.2f * playerMag + 1.2f * playerAtk;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastShotLight());
}

engine::Routine ShotlightOffline::CastShotLight() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void ShotlightOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
}

void ShotlightOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 3, nameplay, dmgDone);
}

void Murder::StartMurder(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  // A fixed blow, whatever the caster's stats.
  Dmg = 125.0f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastMurder());
}

engine::Routine Murder::CastMurder() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void Murder::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void Murder::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 0, nameplay, dmgDone);
}

void IvoryTrident::StartTrident(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk + playerAtk;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastAxe());
}

engine::Routine IvoryTrident::CastAxe() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void IvoryTrident::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void IvoryTrident::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void Supernova::StartSupernova(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 1.65f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastFireball());
}

engine::Routine Supernova::CastFireball() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void Supernova::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void Supernova::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

void Megaxe::StartMegaxe(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.85f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastFierce());
}

engine::Routine Megaxe::CastFierce() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void Megaxe::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void Megaxe::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

void TemplarVerdict::StartTemplar(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.85f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastShotLight());
}

engine::Routine TemplarVerdict::CastShotLight() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void TemplarVerdict::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
}

void TemplarVerdict::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

}  // namespace skirmish::shots
