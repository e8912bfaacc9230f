#include "skills/shots/pieces_with_own_motion.h"

#include "battle/effect_rules.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"

namespace skirmish::shots {

namespace effects = battle::effects;

namespace {
constexpr std::string_view kHalfTemplate = "SkillsPrefabsOffline/EchoDivided";
constexpr float kSplitX = 0.75f;      // how far each half leans from the scream's direction
constexpr float kHalfmoonSpin = 14;   // k: 28 degrees a frame
constexpr float kCurvedSpin = 8;      // k: 16 degrees a frame
constexpr float kCurveFrames = 30;    // restX is the starting x over this
constexpr float kBubbleStep = 0.03f;  // scale change a frame
constexpr float kBendFrames = 50;     // a side beam's restX is its starting x over this
constexpr float kSideBeamSlower = 2;  // units a second
// The shared start of a piece with its own flight: its damage, direction, caster and side.
template <typename Piece>
void Begin(Piece& p, float dmg, engine::Vec3 dir, const std::string& caster) {
  p.Dmg = dmg;
  p.Dir = dir;
  p.nameplay = caster;
  p.pos = effects::DecideSide(p.engine(), p.transform().Position());
}

// The plain lifetime: the piece ends after its `Duration` seconds of game time.
template <typename Piece>
engine::Routine Lifetime(Piece& p) {
  return effects::DestroyAfter(p.object(), static_cast<float>(p.Duration));
}
}  // namespace

// ---- ScreamOffline

void ScreamOffline::StartScream(float dmg, engine::Vec3 dir, const std::string& namep) {
  playerCaster = engine().Find(namep);
  Begin(*this, dmg, dir, namep);
  StartRoutine(CastEcho());
}

engine::Routine ScreamOffline::CastEcho() {
  co_await engine::WaitSeconds(Duration);
  // A hit destroys the scream and ends this routine with it, so only an unspent scream splits.
  engine::Engine& e = engine();
  const engine::Vec3 at = transform().Position();
  const std::string caster = playerCaster ? playerCaster->name() : nameplay;
  for (float lean : {-kSplitX, kSplitX})
    if (auto* half = e.Instantiate(kHalfTemplate, at).GetComponent<DividedScreamOffline>())
      half->StartDividedScream(Dmg * kHalfShare, {Dir.x + lean, Dir.y, 0}, caster, pos);
  e.Destroy(&object());
}

void ScreamOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void ScreamOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

// ---- DividedScreamOffline

void DividedScreamOffline::StartDividedScream(float dmg, engine::Vec3 dir, const std::string& namep,
                                              int pose) {
  Dmg = dmg;
  Dir = dir;
  nameplay = namep;
  pos = pose;  // the scream's side, whichever end it has flown to
  StartRoutine(CastEcho());
}

engine::Routine DividedScreamOffline::CastEcho() { return Lifetime(*this); }

void DividedScreamOffline::OnUpdate() {
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Turn(transform(), Dir, pos);
}

void DividedScreamOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

// ---- HalfmoonOffline

void HalfmoonOffline::StartHalfmoon(float dmg, engine::Vec3 dir, const std::string& namep) {
  Begin(*this, dmg, dir, namep);
  left = engine().Find("PointUp");
  right = engine().Find("PointUpRight");
  StartRoutine(CastTwinBlade());
}

engine::Routine HalfmoonOffline::CastTwinBlade() { return Lifetime(*this); }

void HalfmoonOffline::OnUpdate() {
  engine::Transform& t = transform();
  const float x = t.Position().x;
  if ((left && x < left->transform().Position().x) ||
      (right && x > right->transform().Position().x))
    turn = -turn;
  effects::Travel(t, {Dir.x * float(turn), Dir.y, 0}, pos, spd, engine().time().deltaTime);
  effects::Spin(t, kHalfmoonSpin, engine().time().timeScale);
}

void HalfmoonOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

// ---- CurvedBladeOffline

void CurvedBladeOffline::StartTwinBlade(float dmg, engine::Vec3 dir, const std::string& namep) {
  Begin(*this, dmg, dir, namep);
  restX = Dir.x / kCurveFrames;
  StartRoutine(CastTwinBlade());
}

engine::Routine CurvedBladeOffline::CastTwinBlade() { return Lifetime(*this); }

void CurvedBladeOffline::OnUpdate() {
  // Counted in frames, also while the time scale is 0.
  Dir = Dir + engine::Vec3{-0.5f * restX, 0, 0};
  effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
  effects::Spin(transform(), kCurvedSpin, engine().time().timeScale);
}

void CurvedBladeOffline::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

// ---- The pulsing bubbles

template <const BubbleRow& Row>
void PulsingBubble<Row>::StartBubble(float dmg, engine::Vec3 dir, const std::string& caster) {
  Begin(*this, dmg, dir, caster);
  trueDmg = dmg;
  rndSize = engine().random().Range(0.5f, 1.0f);
  transform().localScale = {rndSize, rndSize, rndSize};
  StartRoutine(CastFlame());
}

template <const BubbleRow& Row>
engine::Routine PulsingBubble<Row>::CastFlame() {
  return Lifetime(*this);
}

template <const BubbleRow& Row>
void PulsingBubble<Row>::OnUpdate() {
  engine::Transform& t = transform();
  effects::Travel(t, Dir, pos, spd, engine().time().deltaTime);
  const float size = t.localScale.x;
  Dmg = trueDmg * size;
  if (size > 1 || size < 0.5f) turnSize = -turnSize;
  const float grow = kBubbleStep * float(turnSize) * engine().time().timeScale;
  t.localScale = t.localScale + engine::Vec3{grow, grow, grow};
}

template <const BubbleRow& Row>
void PulsingBubble<Row>::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

template class PulsingBubble<kBubbleToxicRow>;
template class PulsingBubble<kLeviathanBubbleRow>;

// ---- Beam

void Beam::StartBeam(float dmg, engine::Vec3 dir, const std::string& caster, int way) {
  Begin(*this, dmg, dir, caster);
  theWay = way;
  restX = Dir.x / kBendFrames;
  if (way != 1) spd -= kSideBeamSlower;
  StartRoutine(CastBeam());
}

engine::Routine Beam::CastBeam() { return Lifetime(*this); }

void Beam::OnUpdate() {
  const float dt = engine().time().deltaTime;
  if (theWay != 1) {
    Dir.x -= restX;  // counted in frames
    effects::Travel(transform(), Dir, pos, spd, dt);
  }
  effects::Turn(transform(), Dir, pos);
  effects::Travel(transform(), Dir, pos, spd, dt);
}

void Beam::OnTriggerEnter(engine::Collider& other) {
  effects::StandardHit(object(), other, Dmg, kType, nameplay, dmgDone);
}

}  // namespace skirmish::shots
