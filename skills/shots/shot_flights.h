// The shots with a flight of their own, each a policy of the shot kit that its row names: the
// zig-zag between the band's edges (the tornado, the corruption), the growth (the vortex, whose
// damage grows with it), the return to the caster (the boomerang) and the stop (the spiked trap,
// which lies still and snaps).
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "skills/shots/band.h"
#include "skills/shots/shot_kit.h"

namespace skirmish::shots {

// One zig-zag frame: turn at the band's edges, then step diagonally, `turn` units aside for each
// unit along the arena.
void ZigZagStep(engine::Transform& t, Band& band, engine::Vec3 Dir, int pos, float spd, float dt);

// Zig-zags between the band's edges, neither turned nor spinning unless its row says so.
template <typename Self>
struct ShotPolicy<ShotRule::ZigZag, Self> : PlainShot<Self>, Band {
  void Begin(Self& s, const battle::CastContext&) { FindBand(s.engine()); }
  void Fly(Self& s) {
    ZigZagStep(s.transform(), *this, s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
    DrawShot(s, Self::kRow);
  }
};

// Grows frame by frame up to full size, its damage multiplier of the caster's magic rising with
// it from the start to the top. Growth counts frames, so it goes on while the time scale is 0.
template <typename Self>
struct ShotPolicy<ShotRule::Growing, Self> : PlainShot<Self> {
  static constexpr float kStartMult = 1.2f;
  static constexpr float kTopMult = 2.5f;
  float mult = kStartMult;

  void Begin(Self& s, const battle::CastContext&) { s.Dmg = mult * s.playerMag; }
  void Fly(Self& s) {
    FlyShot(s, Self::kRow);
    engine::Vec3& scale = s.transform().localScale;
    if (scale.x < 1) {
      scale = scale + engine::Vec3{0.006f, 0.006f, 0.006f};
      if (mult < kTopMult) mult += 0.0055f;
      s.Dmg = mult * s.playerMag;
    }
  }
};

// After its lifetime flies back to its caster, ending there, and may hit once on the way out and
// once on the way back: a fighter hit spends the latch but not the boomerang.
template <typename Self>
struct ShotPolicy<ShotRule::Returning, Self> : PlainShot<Self> {
  engine::ObjectRef playerCaster;
  bool followP = false;

  void Begin(Self&, const battle::CastContext& cast) { playerCaster = cast.caster; }
  engine::Routine Life(Self& s) {
    co_await engine::WaitSeconds(s.Duration);
    followP = true;
    s.dmgDone = false;
  }
  void Fly(Self& s) {
    if (!followP) {
      FlyShot(s, Self::kRow);
      return;
    }
    if (const engine::Object* caster = playerCaster.Get()) {
      s.Dir = caster->transform().Position();
      const float step = s.spd * s.engine().time().deltaTime;
      const engine::Vec3 next = engine::MoveTowards(s.transform().Position(), s.Dir, step);
      s.transform().SetPosition(next);
      if (next == s.Dir) s.engine().Destroy(&s.object());
    }
    DrawShot(s, Self::kRow);
  }
  void Enter(Self& s, engine::Collider& other) { HitShot(s, other, Self::kRow, false); }
};

// The trap's snap: its template's child 0 holds it, and "SoundSource" plays it.
void AddTrapSnap(engine::Object& root);
void PrepareTrapSnap(engine::Engine& e, std::string_view templatePath);
void PlayTrapSnap(engine::Object& trap, const engine::ObjectRef& soundSource);

// Spins by its speed while it flies its lifetime, then lies still for 5 seconds; it ends with its
// snap on its hit (the standard rule) or after that.
template <typename Self>
struct ShotPolicy<ShotRule::Lying, Self> : PlainShot<Self> {
  static constexpr float kLieSeconds = 5;  // lying still once its flight is over
  engine::ObjectRef soundSource;

  void Begin(Self& s, const battle::CastContext&) { soundSource = s.engine().Find("SoundSource"); }
  engine::Routine Life(Self& s) {
    co_await engine::WaitSeconds(s.Duration);
    s.spd = 0;
    co_await engine::WaitSeconds(kLieSeconds);
    PlayTrapSnap(s.object(), soundSource);
    s.engine().Destroy(&s.object());
  }
  void Fly(Self& s) {
    if (s.spd == 0) return;
    battle::effects::Travel(s.transform(), s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
    battle::effects::Spin(s.transform(), s.spd, s.engine().time().timeScale);
  }
  void Enter(Self& s, engine::Collider& other) {
    if (HitShot(s, other, Self::kRow) != battle::effects::HitResult::None)
      PlayTrapSnap(s.object(), soundSource);
  }
  static void Build(engine::Object& root) { AddTrapSnap(root); }
  static void Register(engine::Engine& e, std::string_view templatePath) {
    PrepareTrapSnap(e, templatePath);
  }
};

}  // namespace skirmish::shots
