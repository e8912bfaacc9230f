// The volley pieces that move or hit their own way, each a policy of the piece kit that its row
// names: the homing ghosts and ghouls, the seeking arrow and laser, the scream that splits into
// two halves if it has hit nothing by the end of its flight, and its halves, the halfmoon blade
// that bounces sideways between the band's edges, the curving blade whose sideways drift bends
// back frame by frame, the pulsing bubble whose size, and damage with it, swells and shrinks, the
// bending beams, and the raid boss's clearing shards.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "skills/shots/band.h"
#include "skills/shots/piece_kit.h"
#include "skills/shots/shot_side_effects.h"

namespace skirmish::shots {

// The object a homing or seeking piece chases: the dummy when the scene has one, else the other
// fighter of the one named `casterName` (by its name against the profile's `EnemyName`).
engine::Object* ChaseTarget(engine::Engine& e, std::string_view casterName,
                            bool* opponentCast = nullptr);

// After the standard hit: another skill effect that is not of `kin` ends the piece.
void EndOnOtherEffects(engine::Object& piece, engine::Object& other, std::string_view kin);

// Made beside its caster, off by the x of its aim, with no direction: it chases the dummy, or else
// its caster's opponent, at `speed`. It ends on its hit or on touching any other skill effect that
// is not of its own kind; it has no lifetime, so one that never arrives chases on until the battle
// scene ends.
template <typename Self>
struct PiecePolicy<PieceRule::Homing, Self> : PlainPiece<Self> {
  engine::ObjectRef playerCaster;
  engine::ObjectRef playerTarget;
  float speed = 0;

  static void Make(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                   engine::Vec3 aim, const std::string& caster, int /*n*/) {
    if (auto* piece =
            e.Instantiate(path, at + engine::Vec3{aim.x, 0, 0}).template GetComponent<Self>())
      piece->Start(dmg, {}, caster);
  }
  void Launch(Self& s) {
    engine::Engine& e = s.engine();
    playerCaster = e.Find(s.nameplay);
    // Told by the caster object's current name.
    bool opponentCast = false;
    playerTarget = ChaseTarget(e, playerCaster ? playerCaster->name() : s.nameplay, &opponentCast);
    if (Self::kRow.extra.turnsForOpponent && opponentCast) s.transform().Rotate({0, 0, 180});
  }
  void Fly(Self& s) {
    engine::Object* target = playerTarget.Get();
    if (target == nullptr) return;  // its target is gone: it stays where it is
    engine::Transform& t = s.transform();
    t.SetPosition(engine::MoveTowards(t.Position(), target->transform().Position(),
                                      speed * s.engine().time().deltaTime));
  }
  void Hit(Self& s, engine::Collider& other) {
    PlainPiece<Self>::Hit(s, other);
    EndOnOtherEffects(s.object(), other.object(), Self::kRow.extra.kin);
  }
  static void Build(engine::Object&, Self& piece, const PieceLook& look) { piece.speed = look.spd; }
};

// A seeking piece's turn: by at most `step` degrees toward the attitude whose forward axis points
// along (x, x, 0) of its point. Only the x of the point counts, twice; a point at x 0 gives no
// rotation at all.
void SeekTurn(engine::Transform& t, engine::Vec3 Dir, float step);

// Handed a point (its target's position at the launch) instead of a direction, it flies straight
// at its target's current position, turning by at most `spd` degrees a second toward the attitude
// whose forward axis points along (x, x, 0) of that point, up as near world up as it can. One with
// a kin also ends on any other skill effect that is not of its kind.
template <typename Self>
struct PiecePolicy<PieceRule::Seeking, Self> : PlainPiece<Self> {
  engine::ObjectRef playerTarget;

  void Begin(Self& s) { playerTarget = ChaseTarget(s.engine(), s.nameplay); }
  void Fly(Self& s) {
    engine::Transform& t = s.transform();
    const float step = s.spd * s.engine().time().deltaTime;
    if (engine::Object* target = playerTarget.Get())
      t.SetPosition(engine::MoveTowards(t.Position(), target->transform().Position(), step));
    SeekTurn(t, s.Dir, step);
  }
  void Hit(Self& s, engine::Collider& other) {
    PlainPiece<Self>::Hit(s, other);
    if constexpr (!Self::kRow.extra.kin.empty())
      EndOnOtherEffects(s.object(), other.object(), Self::kRow.extra.kin);
  }
};

// Unhit by the end of its flight it becomes two halves (its kind 1) of half its damage, leaning
// 0.75 to either side of its direction. A hit destroys it and ends its routine with it, so only an
// unspent scream splits.
template <typename Self>
struct PiecePolicy<PieceRule::Splitting, Self> : PlainPiece<Self> {
  static constexpr float kHalfShare = 0.5f;  // of its damage, for each half
  static constexpr float kSplitX = 0.75f;    // how far each half leans from its direction
  engine::ObjectRef playerCaster;

  void Begin(Self& s) { playerCaster = s.engine().Find(s.nameplay); }
  engine::Routine Life(Self& s) {
    using Half = typename Self::template Kind<1>;
    co_await engine::WaitSeconds(s.Duration);
    engine::Engine& e = s.engine();
    const engine::Vec3 at = s.transform().Position();
    const std::string caster = playerCaster ? playerCaster->name() : s.nameplay;
    for (float lean : {-kSplitX, kSplitX})
      if (auto* half =
              e.Instantiate(Half::kRow.look.templatePath, at).template GetComponent<Half>())
        half->StartDividedScream(s.Dmg * kHalfShare, {s.Dir.x + lean, s.Dir.y, 0}, caster, s.pos);
    e.Destroy(&s.object());
  }
};

// A half of a split piece: it flies on the side of the piece it came from, whichever end that has
// flown to.
template <typename Self>
struct PiecePolicy<PieceRule::Half, Self> : PlainPiece<Self> {
  void StartDividedScream(float dmg, engine::Vec3 dir, const std::string& namep, int pose) {
    Self& s = static_cast<Self&>(*this);
    s.pos = pose;
    s.Start(dmg, dir, namep);
  }
  void Launch(Self& s) { s.StartRoutine(s.Life(s)); }
};

// Spins as its row says; its sideways step reverses whenever it is outside the band.
template <typename Self>
struct PiecePolicy<PieceRule::Bouncing, Self> : PlainPiece<Self>, Band {
  void Begin(Self& s) { FindBand(s.engine()); }
  void Fly(Self& s) {
    engine::Transform& t = s.transform();
    TurnAtEdges(t.Position().x);
    battle::effects::Travel(t, {s.Dir.x * float(turn), s.Dir.y, 0}, s.pos, s.spd,
                            s.engine().time().deltaTime);
    battle::effects::Spin(t, Self::kRow.extra.spin / 2, s.engine().time().timeScale);
  }
};

// Spins as its row says; the x of its direction falls by a sixtieth of its start every frame, so
// it curves across. Counted in frames, also while the time scale is 0.
template <typename Self>
struct PiecePolicy<PieceRule::Curving, Self> : PlainPiece<Self> {
  static constexpr float kCurveFrames = 30;  // restX is the starting x over this
  float restX = 0;

  void Begin(Self& s) { restX = s.Dir.x / kCurveFrames; }
  void Fly(Self& s) {
    s.Dir = s.Dir + engine::Vec3{-0.5f * restX, 0, 0};
    battle::effects::Travel(s.transform(), s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
    battle::effects::Spin(s.transform(), Self::kRow.extra.spin / 2, s.engine().time().timeScale);
  }
};

// Neither turned nor spinning; it starts at a random size from 0.5 to 1 and swells and shrinks by
// 0.03 a frame between about 0.5 and 1, its damage its given damage times its size.
template <typename Self>
struct PiecePolicy<PieceRule::Pulsing, Self> : PlainPiece<Self> {
  static constexpr float kStep = 0.03f;  // scale change a frame
  float trueDmg = 0;
  float rndSize = 0;
  int turnSize = 1;

  void Begin(Self& s) {
    trueDmg = s.Dmg;
    rndSize = s.engine().random().Range(0.5f, 1.0f);
    s.transform().localScale = {rndSize, rndSize, rndSize};
  }
  void Fly(Self& s) {
    engine::Transform& t = s.transform();
    battle::effects::Travel(t, s.Dir, s.pos, s.spd, s.engine().time().deltaTime);
    const float size = t.localScale.x;
    s.Dmg = trueDmg * size;
    if (size > 1 || size < 0.5f) turnSize = -turnSize;
    const float grow = kStep * float(turnSize) * s.engine().time().timeScale;
    t.localScale = t.localScale + engine::Vec3{grow, grow, grow};
  }
};

// Turned along its path. The middle beam (way 1, the first of its volley) flies straight; a side
// beam (way 2 or 3) flies 2 units a second slower but takes two steps a frame, and the x of its
// direction falls by a fiftieth of its start every frame, so it bends across the middle beam's
// line.
template <typename Self>
struct PiecePolicy<PieceRule::Bending, Self> : PlainPiece<Self> {
  static constexpr float kBendFrames = 50;     // a side beam's restX is its starting x over this
  static constexpr float kSideBeamSlower = 2;  // units a second
  float restX = 0;
  int theWay = 0;

  static void Make(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                   engine::Vec3 aim, const std::string& caster, int n) {
    if (auto* beam = e.Instantiate(path, at).template GetComponent<Self>())
      beam->StartBeam(dmg, aim, caster, n + 1);
  }
  void StartBeam(float dmg, engine::Vec3 dir, const std::string& caster, int way) {
    theWay = way;
    static_cast<Self&>(*this).Start(dmg, dir, caster);
  }
  void Begin(Self& s) {
    restX = s.Dir.x / kBendFrames;
    if (theWay != 1) s.spd -= kSideBeamSlower;
  }
  void Fly(Self& s) {
    const float dt = s.engine().time().deltaTime;
    if (theWay != 1) {
      s.Dir.x -= restX;  // counted in frames
      battle::effects::Travel(s.transform(), s.Dir, s.pos, s.spd, dt);
    }
    battle::effects::Turn(s.transform(), s.Dir, s.pos);
    battle::effects::Travel(s.transform(), s.Dir, s.pos, s.spd, dt);
  }
};

// The raid boss's shards: the standard hit, then, whatever came of it, the clearing.
template <typename Self>
struct PiecePolicy<PieceRule::Clearing, Self> : PlainPiece<Self> {
  void Hit(Self& s, engine::Collider& other) {
    PlainPiece<Self>::Hit(s, other);
    ClearAttackObject(other.object());
  }
  static void Build(engine::Object& root, Self&, const PieceLook&) {
    root.SetLayer(kClearingLayer);
  }
};

}  // namespace skirmish::shots
