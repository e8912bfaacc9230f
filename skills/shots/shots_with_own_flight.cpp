#include "skills/shots/shots_with_own_flight.h"

#include "engine/audio/audio_source.h"
#include "skills/shots/shot_rules.h"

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

// The zig-zag band: between the x of "PointUp" and of "PointUpRight".
template <typename Shot>
void FindBand(Shot& s) {
  s.left = s.engine().Find("PointUp");
  s.right = s.engine().Find("PointUpRight");
}

// What differs per shot: its damage from the caster's stats, the damage type and, where the
// shared flight draws it, its motion.
constexpr ShotRule kTornado{{.atk = 1.7f}, 1, Motion::Kept};
constexpr ShotRule kCorruption{{.mag = 1.6f}, 2, Motion::Spinning, 2};
constexpr ShotRule kVortex{{}, 2, Motion::Spinning, 22};  // its damage follows its growth
constexpr ShotRule kBoomerang{{.atk = 1.4f}, 1, Motion::Spinning, 14};
constexpr ShotRule kTrap{{.atk = 2}, 1, Motion::Kept};  // spins by its speed in its own flight
}  // namespace

// ---- TornadoOffline

void TornadoOffline::StartTornado(const battle::CastContext& cast) {
  FindBand(*this);
  StartShot(*this, cast, kTornado.damage, &TornadoOffline::CastTornado);
}

engine::Routine TornadoOffline::CastTornado() { return ShotLifetime(*this); }

void TornadoOffline::OnUpdate() {
  ZigZag(transform(), left, right, turn, Dir, pos, spd, engine().time().deltaTime);
}

void TornadoOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kTornado); }

// ---- Corruption

void Corruption::StartCorruption(const battle::CastContext& cast) {
  FindBand(*this);
  StartShot(*this, cast, kCorruption.damage, &Corruption::CastCorruption);
}

engine::Routine Corruption::CastCorruption() { return ShotLifetime(*this); }

void Corruption::OnUpdate() {
  ZigZag(transform(), left, right, turn, Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), kCorruption.spin, engine().time().timeScale);
}

void Corruption::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kCorruption); }

// ---- CaosVortexOffline

void CaosVortexOffline::StartVortex(const battle::CastContext& cast) {
  StartShot(*this, cast, {.mag = mult}, &CaosVortexOffline::CastVortex);
}

engine::Routine CaosVortexOffline::CastVortex() { return ShotLifetime(*this); }

void CaosVortexOffline::OnUpdate() {
  FlyShot(*this, kVortex);
  // Growth counts frames, so it goes on while the time scale is 0.
  engine::Vec3& scale = transform().localScale;
  if (scale.x < 1) {
    scale = scale + engine::Vec3{0.006f, 0.006f, 0.006f};
    if (mult < 2.5f) mult += 0.0055f;
    Dmg = mult * playerMag;
  }
}

void CaosVortexOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kVortex); }

// ---- BoomerangOffline

void BoomerangOffline::StartBoomerang(const battle::CastContext& cast) {
  playerCaster = cast.caster.Get();
  StartShot(*this, cast, kBoomerang.damage, &BoomerangOffline::CastBoomerang);
}

engine::Routine BoomerangOffline::CastBoomerang() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  followP = true;
  dmgDone = false;
}

void BoomerangOffline::OnUpdate() {
  if (!followP) {
    FlyShot(*this, kBoomerang);
    return;
  }
  if (playerCaster != nullptr) {
    Dir = playerCaster->transform().Position();
    const float step = spd * engine().time().deltaTime;
    const engine::Vec3 next = engine::MoveTowards(transform().Position(), Dir, step);
    transform().SetPosition(next);
    if (next == Dir) engine().Destroy(&object());
  }
  effects::Spin(transform(), kBoomerang.spin, engine().time().timeScale);
}

void BoomerangOffline::OnTriggerEnter(engine::Collider& other) {
  // A fighter hit spends the latch but not the boomerang: it flies on.
  effects::StandardHit(object(), other, Dmg, kBoomerang.type, nameplay, dmgDone, false);
}

// ---- SpikedTrap

void SpikedTrap::StartTrap(const battle::CastContext& cast) {
  soundSource = engine().Find("SoundSource");
  StartShot(*this, cast, kTrap.damage, &SpikedTrap::CastTrap);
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
  const auto hit = HitShot(*this, other, kTrap);
  if (hit != effects::HitResult::None) PlayTrapSound();
}

}  // namespace skirmish::shots
