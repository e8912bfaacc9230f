// The shots that change one rule of the plain shot, each a policy of the shot kit that its row
// names: the shared pain that wounds its own caster first, the draining ball that hurts again
// after each re-arming and heals its caster, the forked bolt that flies through what it hits and
// at the end of its flight forks into two small bolts flying off sideways (its kind 1), and the
// raid boss's tomb, which clears the attack objects it touches.
#pragma once

#include <string>

#include "battle/cast_context.h"
#include "engine/core/object_ref.h"
#include "engine/physics/collider.h"
#include "engine/routine/routine.h"
#include "skills/shots/shot_kit.h"

namespace skirmish::shots {

// Its caster first loses a share of its current health as true damage, which never takes it below
// 0 nor heals it; then it flies as the plain shot.
template <typename Self>
struct ShotPolicy<ShotRule::SelfWound, Self> : PlainShot<Self> {
  static constexpr float kWoundShare = 5.0f / 100;  // of the caster's current health
  engine::ObjectRef playerCaster;
  float RealSpd = 0;
  float calcHealth = 0;

  void Begin(Self&, const battle::CastContext& cast) {
    playerCaster = cast.caster;
    if (const battle::FighterRef self = cast.Fighter()) {
      calcHealth = self.health->CurrentVal() * kWoundShare;
      self.GetDmg(calcHealth, 0);
    }
  }
};

// One step of a draining ball's contact: the dummy takes the standard hit and ends it; a fighter
// other than the caster is hurt once per arming and the caster of the other side is healed by the
// damage less that fighter's resistance.
void Drain(engine::Object& ball, engine::Collider& other, float Dmg, int type,
           const std::string& nameplay, bool& dmgDone, const engine::ObjectRef& caster);

// While it touches a fighter other than its caster it hurts it once per arming; re-armed every
// 0.35 s, it ends after its 15th arming or at its first hit on the dummy. It has no handler for
// the first touch: it acts only while a contact lasts, from the step after the touch. Its damage
// is a share of the caster's attack, which it keeps in `playerMag`, as the class has it.
template <typename Self>
struct ShotPolicy<ShotRule::Draining, Self> : PlainShot<Self> {
  static constexpr float kArming = 0.35f;  // seconds between re-armings
  static constexpr int kArmings = 15;
  engine::ObjectRef playerCaster;
  float RealSpd = 0;

  void Begin(Self& s, const battle::CastContext& cast) {
    playerCaster = cast.caster;
    s.playerMag = cast.atk;
    s.Dmg = s.playerMag * Self::kRow.damage.atk;
  }
  engine::Routine Life(Self& s) {
    for (int armed = 0; armed < kArmings;) {
      co_await engine::WaitSeconds(kArming);
      s.dmgDone = false;
      ++armed;
    }
    s.engine().Destroy(&s.object());
  }
  void Enter(Self&, engine::Collider&) {}
  void Stay(Self& s, engine::Collider& other) {
    Drain(s.object(), other, s.Dmg, Self::kRow.type, s.nameplay, s.dmgDone, playerCaster);
  }
};

// The forked bolt's contact: one hit in its whole flight, and it flies on through everything.
void HitFlyingOn(engine::Object& bolt, engine::Collider& other, float Dmg, int type,
                 const std::string& nameplay, bool& dmgDone);

// Hits the first dummy or fighter it touches once and flies on, and after its lifetime forks into
// two small bolts of the same damage (its skill's kind 1), one flying right and one left. A bolt
// ended before then forks nothing: its routine ends with it.
template <typename Self>
struct ShotPolicy<ShotRule::Forking, Self> : PlainShot<Self> {
  engine::ObjectRef playerCaster;
  float RealSpd = 0;

  engine::Routine Life(Self& s) {
    using Small = typename Self::template Kind<1>;
    co_await engine::WaitSeconds(s.Duration);
    engine::Engine& e = s.engine();
    const engine::Vec3 at = s.transform().Position();
    for (float way : {1.0f, -1.0f})
      if (auto* bolt = e.Instantiate(Small::kRow.templatePath, at).template GetComponent<Small>())
        bolt->StartBolt(s.Dmg, {way, 0, 0}, s.nameplay);
    e.Destroy(&s.object());
  }
  void Enter(Self& s, engine::Collider& other) {
    HitFlyingOn(s.object(), other, s.Dmg, Self::kRow.type, s.nameplay, s.dmgDone);
  }
};

// A forked bolt's small bolt: started by its bolt, not from a slot. Turned a quarter round once, it
// flies along its direction whatever its side, the left-flying one drawn mirrored; one hit.
template <typename Self>
struct ShotPolicy<ShotRule::Small, Self> : PlainShot<Self> {
  static constexpr engine::Vec3 kMirrored{0.4f, -0.3f, 1};

  void StartBolt(float dmg, engine::Vec3 dir, const std::string& namep) {
    Self& s = static_cast<Self&>(*this);
    s.Dmg = dmg;
    s.Dir = dir;
    s.nameplay = namep;
    s.transform().Rotate({0, 0, -90});
    s.StartRoutine(this->Life(s));
  }
  void Fly(Self& s) {
    engine::Transform& t = s.transform();
    t.SetPosition(engine::MoveTowards(t.Position(), t.Position() + s.Dir,
                                      s.spd * s.engine().time().deltaTime));
    if (s.Dir.x < 0) t.localScale = kMirrored;
  }
};

// The clearing of the raid boss's tomb and shards: an attack object it touches is destroyed unless
// it is on layer 8 or 9. The clearing effects sit on layer 9 themselves, so the shards of one fan,
// made on one spot, spare one another.
inline constexpr int kSparedLayers[] = {8, 9};
inline constexpr int kClearingLayer = kSparedLayers[1];
void ClearAttackObject(engine::Object& other);

// The standard hit, then, whatever came of it, the clearing; it flies on.
template <typename Self>
struct ShotPolicy<ShotRule::Clearing, Self> : PlainShot<Self> {
  void Enter(Self& s, engine::Collider& other) {
    HitShot(s, other, Self::kRow);
    ClearAttackObject(other.object());
  }
  static void Build(engine::Object& root) { root.SetLayer(kClearingLayer); }
};

}  // namespace skirmish::shots
