#include "skills/shots/shots_with_own_flight.h"

#include "battle/effect_rules.h"
#include "battle/trainer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace skirmish::shots {

namespace effects = battle::effects;

namespace {
// One zig-zag frame: flip at the band's edges (strictly outside), then step diagonally.
void ZigZag(engine::Transform& t, engine::Object* left, engine::Object* right, int& turn,
            engine::Vec3 Dir, int pos, float spd, float dt) {
  const float x = t.Position().x;
  if ((left != nullptr && x < left->transform().Position().x) ||
      (right != nullptr && x > right->transform().Position().x))
    turn = -turn;
  const engine::Vec3 p = t.Position();
  const engine::Vec3 target = (pos == 2 ? p + Dir : p - Dir) + engine::Vec3{float(turn), 0, 0};
  t.SetPosition(engine::MoveTowards(p, target, spd * dt));
}
}  // namespace

// ---- TornadoOffline

void TornadoOffline::StartTornado(const std::string& caster) {
  left = engine().Find("PointUp");
  right = engine().Find("PointUpRight");
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.7f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastTornado());
}

engine::Routine TornadoOffline::CastTornado() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void TornadoOffline::OnUpdate() {
  ZigZag(transform(), left, right, turn, Dir, pos, spd, engine().time().deltaTime);
}

void TornadoOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
}

// ---- Corruption

void Corruption::StartCorruption(const std::string& caster) {
  left = engine().Find("PointUp");
  right = engine().Find("PointUpRight");
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * 1.6f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastCorruption());
}

engine::Routine Corruption::CastCorruption() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void Corruption::OnUpdate() {
  ZigZag(transform(), left, right, turn, Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), 2, engine().time().timeScale);
}

void Corruption::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

// ---- CaosVortexOffline

void CaosVortexOffline::StartVortex(const std::string& caster) {
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerMag = effects::ReadMag(getStats);
  Dmg = playerMag * mult;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastVortex());
}

engine::Routine CaosVortexOffline::CastVortex() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  engine().Destroy(&object());
}

void CaosVortexOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), 22, engine().time().timeScale);
  // Growth counts frames, so it goes on while the time scale is 0.
  engine::Vec3& scale = transform().localScale;
  if (scale.x < 1) {
    scale = scale + engine::Vec3{0.006f, 0.006f, 0.006f};
    if (mult < 2.5f) mult += 0.0055f;
    Dmg = mult * playerMag;
  }
}

void CaosVortexOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, 2, nameplay, dmgDone);
}

// ---- BoomerangOffline

void BoomerangOffline::StartBoomerang(const std::string& caster) {
  nameplay = caster;
  playerCaster = engine().Find(caster);
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk * 1.4f;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastBoomerang());
}

engine::Routine BoomerangOffline::CastBoomerang() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  followP = true;
  dmgDone = false;
}

void BoomerangOffline::OnUpdate() {
  const float dt = engine().time().deltaTime;
  if (!followP) {
    effects::Travel(transform(), Dir, pos, spd, dt);
  } else if (playerCaster != nullptr) {
    Dir = playerCaster->transform().Position();
    const engine::Vec3 next = engine::MoveTowards(transform().Position(), Dir, spd * dt);
    transform().SetPosition(next);
    if (next == Dir) engine().Destroy(&object());
  }
  effects::Spin(transform(), 14, engine().time().timeScale);
}

void BoomerangOffline::OnTriggerEnter(engine::Collider& other) {
  // A fighter hit spends the latch but not the boomerang: it flies on.
  effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone, false);
}

// ---- SpikedTrap

void SpikedTrap::StartTrap(const std::string& caster) {
  soundSource = engine().Find("SoundSource");
  nameplay = caster;
  getStats = effects::CasterStats(engine(), caster);
  playerAtk = effects::ReadAtk(getStats);
  Dmg = playerAtk + playerAtk;
  Dir = {0, 1, 0};
  pos = effects::DecideSide(engine(), transform().Position());
  StartRoutine(CastTrap());
}

engine::Routine SpikedTrap::CastTrap() {
  co_await engine::WaitSeconds(Duration);
  spd = 0;
  co_await engine::WaitSeconds(5);
  PlayTrapSound();
  engine().Destroy(&object());
}

void SpikedTrap::PlayTrapSound() {
  engine::Object* holder = object().GetChild(0);
  auto* own = holder != nullptr ? holder->GetComponent<engine::AudioSource>() : nullptr;
  auto* out = soundSource != nullptr ? soundSource->GetComponent<engine::AudioSource>() : nullptr;
  if (own != nullptr && out != nullptr && own->clip) out->PlayOneShot(own->clip);
}

void SpikedTrap::OnUpdate() {
  if (spd == 0) return;
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), spd, engine().time().timeScale);
}

void SpikedTrap::OnTriggerEnter(engine::Collider& other) {
  // The standard rule, with the trap's sound on every hit.
  const auto hit = effects::StandardHit(object(), other, Dmg, 1, nameplay, dmgDone);
  if (hit != effects::HitResult::None) PlayTrapSound();
}

}  // namespace skirmish::shots
