/*
 * Turns a row of the volley table into pieces in the scene. Start copies what it needs from the
 * cast, fixes the damage, then either makes the whole volley in that call or hands over to the
 * Fire routine. Both paths number the pieces from 0 through Make, which picks position, template
 * and aim, and both finish in End. Make reads members that Start fills, so Start has to come
 * first.
 */
#include "skills/shots/volley_spawners.h"

#include "battle/effect_rules.h"

namespace skirmish::shots {

namespace effects = battle::effects;

// With the light beams' fan, pieces 0, 1 and 2 have dx 0, -1.85 and 1.85 and get ways 1, 2 and 3,
// so reordering that fan changes which way goes with which dx.
void MakeBeam(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
              engine::Vec3 aim, const std::string& caster, int n) {
  if (auto* beam = e.Instantiate(path, at).GetComponent<Beam>())
    beam->StartBeam(dmg, aim, caster, n + 1);
}

template <const VolleyRow& Row>
void VolleySpawner<Row>::Start(const battle::CastContext& cast) {
  const std::string& caster = cast.nameplay;
  playerCaster = cast.caster;
  local_ = cast.local;
  if constexpr (Row.at == MadeAt::RainLine) {
    left = engine().Find("PointUp");
    right = engine().Find("PointUpRight");
  }
  if constexpr (Row.roots) {
    rooted_ = battle::FighterGuard::Root(cast.Fighter());
    // A copy of the speed the guard saved; End restores the caster through the guard, not through
    // this field.
    RealSpd = rooted_.saved();
  }
  // A volley of fixed damage reads no stats.
  if constexpr (Row.damage.atk != 0 || Row.damage.mag != 0) {
    getStats = cast.stats;
    if constexpr (Row.damage.atk != 0) playerAtk = cast.atk;
    if constexpr (Row.damage.mag != 0) playerMag = cast.mag;
  }
  // A stat the row doesn't use is still 0 here, so its term drops out. Jugdment with attack 100
  // and magic 50 gives 1.8 * 100 + 1.6 * 50 = 260; CuttingAir gives 45 whatever the caster's
  // stats.
  dmg = Row.damage.atk * playerAtk + Row.damage.mag * playerMag + Row.damage.fixed;
  if constexpr (Row.routine.empty()) {
    int n = 0;
    for (const Wave& wave : Row.waves)
      for (float dx : wave.dx) Make(n++, dx, caster);
    for (int i = 0; i < Row.streamCount; ++i) Make(n++, Draw(), caster);
    End();
  } else {
    StartRoutine(Fire(caster));
  }
}

// Takes the name by value because the routine outlives Start across its waits, when a reference
// into the cast context could dangle.
template <const VolleyRow& Row>
engine::Routine VolleySpawner<Row>::Fire(std::string caster) {
  int n = 0;
  for (size_t w = 0; w < Row.waves.size(); ++w) {
    for (float dx : Row.waves[w].dx) Make(n++, dx, caster);
    // No wait follows the final wave unless a stream comes next, so End isn't held up. DaggerRain
    // makes three daggers, waits 0.85 s, makes two and ends.
    const bool last = w + 1 == Row.waves.size() && Row.streamCount == 0;
    if (!last && Row.waves[w].waitAfter > 0) co_await engine::WaitSeconds(Row.waves[w].waitAfter);
  }
  for (int i = 0; i < Row.streamCount; ++i) {
    Make(n++, Draw(), caster);
    // Waiting after the last piece also prolongs rooting: Chidori holds its caster for 20 waits of
    // 0.2 s, about 4 s, while Avalanche has 5 waits of 0.3 s for 6 pieces, about 1.5 s.
    if (i + 1 < Row.streamCount || Row.waitAfterLast) co_await engine::WaitSeconds(Row.streamWait);
  }
  End();
}

template <const VolleyRow& Row>
void VolleySpawner<Row>::Make(int n, float dx, const std::string& caster) {
  // Resolved again for each piece, since the caster may be gone by a later wave; pieces then start
  // from the spawner's own position.
  engine::Object* c = playerCaster.Get();
  engine::Vec3 at = Row.at == MadeAt::CasterNow && c != nullptr ? c->transform().Position()
                                                                : transform().Position();
  if constexpr (Row.at == MadeAt::RainLine) {
    // Absolute heights by the caster's side; the x anywhere across the markers' band.
    const float from = left ? left->transform().Position().x : at.x;
    // A missing marker is replaced by the spawner's own x, so the band still has two ends.
    const float to = right ? right->transform().Position().x : at.x;
    at = {engine().random().Range(from, to), local_ ? Row.localY : Row.otherY, 0};
  }
  // The count runs on across waves, so templates cycle over the whole volley: RottenBreath's piece
  // 3 is back at the first of its three.
  const std::string_view path = Row.pieces[size_t(n) % Row.pieces.size()];
  Row.make(engine(), path, at, dmg, Aim(dx, caster),
           Row.currentName && c != nullptr ? c->name() : caster, n);
}

template <const VolleyRow& Row>
engine::Vec3 VolleySpawner<Row>::Aim(float dx, const std::string& caster) const {
  if constexpr (Row.at == MadeAt::RainLine) return {0, -1, 0};
  if constexpr (Row.aimsAtTarget) {
    // Looked up again for every piece: a target that moves is aimed at where it is now.
    const engine::Object* target = ChaseTarget(engine(), caster);
    return target != nullptr ? target->transform().Position() : engine::Vec3{};
  }
  return {dx, 1, 0};
}

// Equal bounds skip the random generator, so Telearrows and BloodRain, both 0 to 0, use up no draw
// here.
template <const VolleyRow& Row>
float VolleySpawner<Row>::Draw() {
  return Row.dxFrom == Row.dxTo ? Row.dxFrom : engine().random().Range(Row.dxFrom, Row.dxTo);
}

// Releases the caster before the object is destroyed, and does so too for rows whose object stays.
template <const VolleyRow& Row>
void VolleySpawner<Row>::End() {
  rooted_.GiveBack();
  if constexpr (!Row.staysAfter) engine().Destroy(&object());
}

// The member templates are defined in this source file, so a new row needs its instantiation here
// or its users fail to link.
template class VolleySpawner<kShurikensRow>;
template class VolleySpawner<kDaggerRainRow>;
template class VolleySpawner<kMultishotRow>;
template class VolleySpawner<kGutturalRoarRow>;
template class VolleySpawner<kMinighostsRow>;
template class VolleySpawner<kPurifierFireRow>;
template class VolleySpawner<kPiercingDartsRow>;
template class VolleySpawner<kIceStormRow>;
template class VolleySpawner<kCuttingAirRow>;
template class VolleySpawner<kPenitenceRow>;
template class VolleySpawner<kNeedleBarrageRow>;
template class VolleySpawner<kAlluviumRow>;
template class VolleySpawner<kAvalancheRow>;
template class VolleySpawner<kArsenalRow>;
template class VolleySpawner<kChidoriRow>;
template class VolleySpawner<kTiamatBreathRow>;
template class VolleySpawner<kJugdmentRow>;
template class VolleySpawner<kNightmareRow>;
template class VolleySpawner<kSacredRunesRow>;
template class VolleySpawner<kChakramsWavesRow>;
template class VolleySpawner<kSwordDanceRow>;
template class VolleySpawner<kSteelRainRow>;
template class VolleySpawner<kRoukenStormRow>;
template class VolleySpawner<kNitrofireTwinsRow>;
template class VolleySpawner<kPathToDeathRow>;
template class VolleySpawner<kTelearrowsRow>;
template class VolleySpawner<kLaserRaysRow>;
template class VolleySpawner<kRottenBreathRow>;
template class VolleySpawner<kCrimsonDeathRow>;
template class VolleySpawner<kEchoscreamRow>;
template class VolleySpawner<kHalfmoonpairRow>;
template class VolleySpawner<kTwinBladesRow>;
template class VolleySpawner<kToxicBubblesRow>;
template class VolleySpawner<kBloodRainRow>;
template class VolleySpawner<kLightBeamsRow>;
template class VolleySpawner<kTrihornRow>;

}  // namespace skirmish::shots
