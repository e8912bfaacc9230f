/*
 * Runs every self-cast shot through the same shared helpers, with one constant rule per shot
 * supplying the numbers. A start method hands the cast, the rule's damage and usually a lifetime
 * routine to StartShot. From then on OnUpdate moves the shot through FlyShot, and trigger contacts
 * go to HitShot with the same rule. Two shots add a step of their own: the evil soul gains speed
 * before each move, and the golden sun is turned before its lifetime starts.
 */
#include "skills/shots/self_cast_shots.h"

#include "skills/shots/shot_rules.h"

namespace skirmish::shots {

namespace {
// What differs per shot: its damage from the caster's stats, the damage type and its motion. The
// murder is a fixed blow, whatever the caster's stats.
constexpr ShotRule kFireball{{.mag = 1.6f}, 2, Motion::Turned};
// An attack weight goes with type 1 in this table and a magic weight with type 2. Keep weight and
// type in step when changing a row: an attack of 20 weighed at 1.7 gives 34.
constexpr ShotRule kJavelin{{.atk = 1.7f}, 1, Motion::Turned};
constexpr ShotRule kFierce{{.atk = 1.6f}, 1, Motion::Turned};
constexpr ShotRule kEvilSoul{{.mag = 1.8f}, 2, Motion::Turned};
// Weighs both stats and so carries type 3, as the shotlight does. With attack and magic both at
// 10, the weights give 18 from attack and 16 from magic.
constexpr ShotRule kSentence{{.atk = 1.8f, .mag = 1.6f}, 3, Motion::Turned};
constexpr ShotRule kPunch{{.atk = 1.2f}, 1, Motion::Turned};
// Keeps its drawing as it is instead of turning it by the motion rule. The half turn for the far
// end is made once, in StartSun.
constexpr ShotRule kSun{{.mag = 1.2f}, 2, Motion::Kept};
constexpr ShotRule kFear{{.mag = 1.85f}, 2, Motion::Turned};
// A small weight beside the fireball's 1.6: at a magic of 20 this gives 8 where the fireball gives
// 32.
constexpr ShotRule kFiredraco{{.mag = 0.4f}, 2, Motion::Turned};
constexpr ShotRule kRam{{.atk = 0.6f}, 1, Motion::Turned};
// The last value is the spin, which the other rows leave out because their motion is not Spinning.
constexpr ShotRule kAxe{{.atk = 1.4f}, 1, Motion::Spinning, 12};
constexpr ShotRule kShotlight{{.atk = 1.2f, .mag = 1.2f}, 3, Motion::Kept};
// Type 0 stands apart from the stat-based types 1 to 3. By the weights alone, the trident at 2
// reaches 125 only with an attack of 62.5, so this blow favours casters with low stats.
constexpr ShotRule kMurder{{.fixed = 125}, 0, Motion::Turned};
constexpr ShotRule kTrident{{.atk = 2}, 1, Motion::Turned};
constexpr ShotRule kSupernova{{.mag = 1.65f}, 2, Motion::Turned};
constexpr ShotRule kMegaxe{{.atk = 1.85f}, 1, Motion::Turned};
constexpr ShotRule kTemplar{{.atk = 1.85f}, 1, Motion::Kept};
constexpr ShotRule kSpike{{.atk = 0.4f}, 1, Motion::Turned};
constexpr ShotRule kMagicDart{{.mag = 0.3f}, 2, Motion::Turned};
}  // namespace

// Damage is handed over here, once per cast, while flight and hit receive the whole rule later.
// The routine is passed as a member pointer, so it must belong to this same class.
void FireballOffline::StartFireball(const battle::CastContext& cast) {
  StartShot(*this, cast, kFireball.damage, &FireballOffline::CastFireball);
}
// The routine holds nothing but the shared lifetime, which ends a shot that never hits.
engine::Routine FireballOffline::CastFireball() { return ShotLifetime(*this); }
void FireballOffline::OnUpdate() { FlyShot(*this, kFireball); }
// A contact is not yet a hit: HitShot gets the other collider and can answer that nothing was
// struck.
void FireballOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kFireball); }

void FlyerJavelinOffline::StartJavelin(const battle::CastContext& cast) {
  StartShot(*this, cast, kJavelin.damage, &FlyerJavelinOffline::CastJavelin);
}
engine::Routine FlyerJavelinOffline::CastJavelin() { return ShotLifetime(*this); }
void FlyerJavelinOffline::OnUpdate() { FlyShot(*this, kJavelin); }
void FlyerJavelinOffline::OnTriggerEnter(engine::Collider& other) {
  HitShot(*this, other, kJavelin);
}

void FierceAttackOffline::StartFierce(const battle::CastContext& cast) {
  StartShot(*this, cast, kFierce.damage, &FierceAttackOffline::CastFierce);
}
engine::Routine FierceAttackOffline::CastFierce() { return ShotLifetime(*this); }
void FierceAttackOffline::OnUpdate() { FlyShot(*this, kFierce); }
void FierceAttackOffline::OnTriggerEnter(engine::Collider& other) {
  HitShot(*this, other, kFierce);
}

void EvilSoulOffline::StartEvilSoul(const battle::CastContext& cast) {
  StartShot(*this, cast, kEvilSoul.damage, &EvilSoulOffline::CastEvil);
}
engine::Routine EvilSoulOffline::CastEvil() { return ShotLifetime(*this); }
void EvilSoulOffline::OnUpdate() {
  // Raised before the flight, so this frame's step already uses the new speed. From the 2.5 in its
  // header row it reaches about 14.5 after the 3 seconds of its lifetime. The gain follows
  // deltaTime, so it does not depend on the frame rate.
  spd += engine().time().deltaTime * 4;  // 4 units per second faster each second
  FlyShot(*this, kEvilSoul);
}
void EvilSoulOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kEvilSoul); }

// The damage passed on carries both an attack and a magic weight, so both of the caster's stats
// count.
void SentenceOffline::StartSentence(const battle::CastContext& cast) {
  StartShot(*this, cast, kSentence.damage, &SentenceOffline::CastSentence);
}
engine::Routine SentenceOffline::CastSentence() { return ShotLifetime(*this); }
void SentenceOffline::OnUpdate() { FlyShot(*this, kSentence); }
void SentenceOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kSentence); }

void GiantPunch::StartPunch(const battle::CastContext& cast) {
  StartShot(*this, cast, kPunch.damage, &GiantPunch::CastPunch);
}
engine::Routine GiantPunch::CastPunch() { return ShotLifetime(*this); }
void GiantPunch::OnUpdate() { FlyShot(*this, kPunch); }
void GiantPunch::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kPunch); }

void GoldenSunOffline::StartSun(const battle::CastContext& cast) {
  // No routine is passed, unlike in the other start methods, which leaves room for the turn before
  // the lifetime begins. This call has to come before pos is read below. The turn is 180 times the
  // time scale, so it is a half turn at a scale of 1.
  StartShot(*this, cast, kSun.damage);
  // Drawn half a turn round once when cast from the far end.
  if (pos == 1) transform().Rotate({0, 0, 180 * engine().time().timeScale});
  // Started by hand because StartShot was given no routine. Without this line a sun that hits
  // nobody would have no lifetime to end it.
  StartRoutine(CastSun());
}
engine::Routine GoldenSunOffline::CastSun() { return ShotLifetime(*this); }
void GoldenSunOffline::OnUpdate() { FlyShot(*this, kSun); }
void GoldenSunOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kSun); }

void FaceOfFear::StartFear(const battle::CastContext& cast) {
  StartShot(*this, cast, kFear.damage, &FaceOfFear::CastFireball);
}
// Shares only its name with the fireball's routine: it is a member of this class and times this
// shot alone.
engine::Routine FaceOfFear::CastFireball() { return ShotLifetime(*this); }
void FaceOfFear::OnUpdate() { FlyShot(*this, kFear); }
void FaceOfFear::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kFear); }

void Firedraco::StartFiredraco(const battle::CastContext& cast) {
  StartShot(*this, cast, kFiredraco.damage, &Firedraco::CastMagicDart);
}
// The name matches the magic dart's routine, but the two are separate members, and the damage
// comes from kFiredraco.
engine::Routine Firedraco::CastMagicDart() { return ShotLifetime(*this); }
void Firedraco::OnUpdate() { FlyShot(*this, kFiredraco); }
void Firedraco::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kFiredraco); }

void Ram::StartRam(const battle::CastContext& cast) {
  StartShot(*this, cast, kRam.damage, &Ram::CastRam);
}
engine::Routine Ram::CastRam() { return ShotLifetime(*this); }
void Ram::OnUpdate() { FlyShot(*this, kRam); }
void Ram::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kRam); }

void ThrowingAxeOffline::StartAxe(const battle::CastContext& cast) {
  StartShot(*this, cast, kAxe.damage, &ThrowingAxeOffline::CastAxe);
}
engine::Routine ThrowingAxeOffline::CastAxe() { return ShotLifetime(*this); }
// The rule's Spinning motion and its spin of 12 reach the flight here, so no rotation code is
// needed in this class.
void ThrowingAxeOffline::OnUpdate() { FlyShot(*this, kAxe); }
void ThrowingAxeOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kAxe); }

void ShotlightOffline::StartShotLight(const battle::CastContext& cast) {
  StartShot(*this, cast, kShotlight.damage, &ShotlightOffline::CastShotLight);
}
engine::Routine ShotlightOffline::CastShotLight() { return ShotLifetime(*this); }
void ShotlightOffline::OnUpdate() { FlyShot(*this, kShotlight); }
void ShotlightOffline::OnTriggerEnter(engine::Collider& other) {
  HitShot(*this, other, kShotlight);
}

void Murder::StartMurder(const battle::CastContext& cast) {
  // The same path as the stat-based shots: the fixed 125 sits in the damage rule, so no special
  // case is needed here.
  StartShot(*this, cast, kMurder.damage, &Murder::CastMurder);
}
engine::Routine Murder::CastMurder() { return ShotLifetime(*this); }
void Murder::OnUpdate() { FlyShot(*this, kMurder); }
void Murder::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kMurder); }

void IvoryTrident::StartTrident(const battle::CastContext& cast) {
  StartShot(*this, cast, kTrident.damage, &IvoryTrident::CastAxe);
}
// Named like the throwing axe's routine, yet the trident does not spin: its motion comes from
// kTrident, not from this name.
engine::Routine IvoryTrident::CastAxe() { return ShotLifetime(*this); }
void IvoryTrident::OnUpdate() { FlyShot(*this, kTrident); }
void IvoryTrident::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kTrident); }

void Supernova::StartSupernova(const battle::CastContext& cast) {
  StartShot(*this, cast, kSupernova.damage, &Supernova::CastFireball);
}
engine::Routine Supernova::CastFireball() { return ShotLifetime(*this); }
void Supernova::OnUpdate() { FlyShot(*this, kSupernova); }
void Supernova::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kSupernova); }

void Megaxe::StartMegaxe(const battle::CastContext& cast) {
  StartShot(*this, cast, kMegaxe.damage, &Megaxe::CastFierce);
}
engine::Routine Megaxe::CastFierce() { return ShotLifetime(*this); }
void Megaxe::OnUpdate() { FlyShot(*this, kMegaxe); }
void Megaxe::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kMegaxe); }

void TemplarVerdict::StartTemplar(const battle::CastContext& cast) {
  StartShot(*this, cast, kTemplar.damage, &TemplarVerdict::CastShotLight);
}
engine::Routine TemplarVerdict::CastShotLight() { return ShotLifetime(*this); }
void TemplarVerdict::OnUpdate() { FlyShot(*this, kTemplar); }
void TemplarVerdict::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kTemplar); }

void SpikeOffline::StartSpike(const battle::CastContext& cast) {
  // Started by a companion from where it stands, so the cast context describes that start. The
  // same holds for the magic dart below.
  StartShot(*this, cast, kSpike.damage, &SpikeOffline::CastSpike);
}
engine::Routine SpikeOffline::CastSpike() { return ShotLifetime(*this); }
void SpikeOffline::OnUpdate() { FlyShot(*this, kSpike); }
void SpikeOffline::OnTriggerEnter(engine::Collider& other) { HitShot(*this, other, kSpike); }

void MagicDartOffline::StartMagicDart(const battle::CastContext& cast) {
  StartShot(*this, cast, kMagicDart.damage, &MagicDartOffline::CastMagicDart);
}
engine::Routine MagicDartOffline::CastMagicDart() { return ShotLifetime(*this); }
void MagicDartOffline::OnUpdate() { FlyShot(*this, kMagicDart); }
void MagicDartOffline::OnTriggerEnter(engine::Collider& other) {
  HitShot(*this, other, kMagicDart);
}

}  // namespace skirmish::shots
