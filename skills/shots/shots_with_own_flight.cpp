/*
 * Runs five shots that zig-zag, grow, return to their caster or lie in wait. A cast enters through
 * a start method, which sets the shot up with StartShot and starts the routine that times its end
 * or its next phase. From then on OnUpdate moves it and OnTriggerEnter passes contacts to HitShot.
 * Routine and update share plain members: followP turns the boomerang round, and a spd of 0 keeps
 * the trap still.
 */
#include "skills/shots/shots_with_own_flight.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"

namespace skirmish::shots {

namespace effects = battle::effects;

namespace {
// One zig-zag frame: flip at the band's edges (strictly outside), then step diagonally.
void ZigZag(engine::Transform& t, const engine::ObjectRef& left, const engine::ObjectRef& right,
            int& turn, engine::Vec3 Dir, int pos, float spd, float dt) {
  const float x = t.Position().x;
  const engine::Object* l = left.Get();
  const engine::Object* r = right.Get();
  // A missing marker leaves its side of the band open instead of stopping the flight.
  if ((l != nullptr && x < l->transform().Position().x) ||
      (r != nullptr && x > r->transform().Position().x))
    turn = -turn;
  const engine::Vec3 p = t.Position();
  // The sideways part is one unit to the side of turn. With a vertical Dir of length 1 the path
  // runs at 45 degrees, and spd is the speed along that diagonal, not upwards.
  const engine::Vec3 target = (pos == 2 ? p + Dir : p - Dir) + engine::Vec3{float(turn), 0, 0};
  t.SetPosition(engine::MoveTowards(p, target, spd * dt));
}

// The zig-zag band: between the x of "PointUp" and of "PointUpRight", found once at the start.
template <typename S>
void StartZigZag(S& s, const battle::CastContext& cast) {
  s.left = s.engine().Find("PointUp");
  s.right = s.engine().Find("PointUpRight");
  StartShot(s, cast, S::kRow.damage);
  s.StartRoutine(effects::DestroyAfter(s.object(), static_cast<float>(s.Duration)));
}

const engine::AudioClipPtr& TrapSnap() {
  // Synthesised on the first call and shared by later ones, so traps hold the same clip.
  static const engine::AudioClipPtr snap = std::make_shared<const engine::AudioClip>(
      engine::synth::NoiseBurst("TrapSnap", 0.18f, 0.6f, 0.5f, 3));
  return snap;
}
}  // namespace

// ---- TornadoOffline

void TornadoOffline::StartTornado(const battle::CastContext& cast) { StartZigZag(*this, cast); }

void TornadoOffline::OnUpdate() {
  ZigZag(transform(), left, right, turn, Dir, pos, spd, engine().time().deltaTime);
}

void TornadoOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kRow); }

// ---- Corruption

void Corruption::StartCorruption(const battle::CastContext& cast) { StartZigZag(*this, cast); }

void Corruption::OnUpdate() {
  ZigZag(transform(), left, right, turn, Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), kRow.spin, engine().time().timeScale);
}

void Corruption::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kRow); }

// ---- CaosVortexOffline

void CaosVortexOffline::StartVortex(const battle::CastContext& cast) {
  // The row has no damage factor, so the starting mult is passed instead.
  StartShot(*this, cast, {.mag = mult});
  StartRoutine(effects::DestroyAfter(object(), static_cast<float>(Duration)));
}

void CaosVortexOffline::OnUpdate() {
  FlyShot(*this, kRow);
  // Growth counts frames, so it goes on while the time scale is 0.
  engine::Vec3& scale = transform().localScale;
  // From a scale of 0.4, about 100 frames reach full size and lift mult from 1.2 to about 1.75;
  // with a magic of 20, Dmg climbs from 24 to about 35.
  if (scale.x < 1) {
    scale = scale + engine::Vec3{0.006f, 0.006f, 0.006f};
    if (mult < kTopMult) mult += 0.0055f;
    Dmg = mult * playerMag;
  }
}

void CaosVortexOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kRow); }

// ---- BoomerangOffline

void BoomerangOffline::StartBoomerang(const battle::CastContext& cast) {
  playerCaster = cast.caster;
  StartShot(*this, cast, kRow.damage);
  StartRoutine(CastBoomerang());
}

engine::Routine BoomerangOffline::CastBoomerang() {
  co_await engine::WaitSeconds(static_cast<float>(Duration));
  // The routine ends the outward leg, not the boomerang. Clearing dmgDone lets the way back hit
  // once more, even if the way out already did.
  followP = true;
  dmgDone = false;
}

void BoomerangOffline::OnUpdate() {
  if (!followP) {
    FlyShot(*this, kRow);
    return;
  }
  if (const engine::Object* caster = playerCaster.Get()) {
    // On the way back Dir holds a position, not a direction. It is read again each frame, so the
    // boomerang follows a caster who moves.
    Dir = caster->transform().Position();
    const float step = spd * engine().time().deltaTime;
    const engine::Vec3 next = engine::MoveTowards(transform().Position(), Dir, step);
    transform().SetPosition(next);
    // The comparison is exact, so it relies on MoveTowards returning the target itself once it
    // lies within one step.
    if (next == Dir) engine().Destroy(&object());
  }
  effects::Spin(transform(), kRow.spin, engine().time().timeScale);
}

void BoomerangOffline::OnTriggerEnter(engine::Collider& other) {
  // A fighter hit spends the latch but not the boomerang: it flies on.
  HitShot(*this, other, kRow, false);
}

// ---- SpikedTrap

void SpikedTrap::StartTrap(const battle::CastContext& cast) {
  soundSource = engine().Find("SoundSource");
  StartShot(*this, cast, kRow.damage);
  StartRoutine(CastTrap());
}

engine::Routine SpikedTrap::CastTrap() {
  co_await engine::WaitSeconds(Duration);
  // Zero speed is the signal for OnUpdate to stop moving and spinning it. The trigger handler does
  // not look at spd, so a lying trap can still hit.
  spd = 0;
  co_await engine::WaitSeconds(kLieSeconds);
  PlayTrapSound();
  engine().Destroy(&object());
}

// The clip comes from the trap's own child, but the scene's "SoundSource" plays it, so the sound
// does not depend on an object about to be destroyed. If either source or the clip is missing, the
// trap stays silent.
void SpikedTrap::PlayTrapSound() {
  engine::Object* holder = object().GetChild(0);
  auto* own = holder != nullptr ? holder->GetComponent<engine::AudioSource>() : nullptr;
  engine::Object* source = soundSource.Get();
  auto* out = source != nullptr ? source->GetComponent<engine::AudioSource>() : nullptr;
  if (own != nullptr && out != nullptr && own->clip) out->PlayOneShot(own->clip);
}

void SpikedTrap::OnUpdate() {
  if (spd == 0) return;
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), spd, engine().time().timeScale);
}

void SpikedTrap::OnTriggerEnter(engine::Collider& other) {
  // The standard rule, with the trap's sound on every hit.
  const auto hit = HitShot(*this, other, kRow);
  if (hit != effects::HitResult::None) PlayTrapSound();
}

void SpikedTrap::AddSnap(engine::Object& root) {
  // PlayTrapSound looks for this object as child 0, so no other child may be added to the root
  // before it.
  engine::Object& sound = root.engine().CreateObject("TrapSound", &root);
  sound.AddComponent<engine::AudioSource>().clip = TrapSnap();
}

// ---- Registration

void RegisterOwnFlightShots(engine::Engine& e) {
  RegisterShotRow(e, TornadoOffline::kRow, &TornadoOffline::StartTornado);
  RegisterShotRow(e, Corruption::kRow, &Corruption::StartCorruption);
  RegisterShotRow(e, CaosVortexOffline::kRow, &CaosVortexOffline::StartVortex);
  RegisterShotRow(e, BoomerangOffline::kRow, &BoomerangOffline::StartBoomerang);
  RegisterShotRow(e, SpikedTrap::kRow, &SpikedTrap::StartTrap, &SpikedTrap::AddSnap);
  // The snap is made when a battle scene loads, not at the first trap.
  battle::EffectRegistry::Of(e).AddPrepare(
      std::string(kTemplatePrefix) + std::string(SpikedTrap::kRow.templateName),
      [](engine::Engine&) { TrapSnap(); });
}

}  // namespace skirmish::shots
