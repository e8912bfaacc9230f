// The volley spawners: the effect of a skill that deals no damage itself. It reads its caster's
// stats once, works out one damage for the whole volley and makes its pieces with it: all at
// once, in waves, or as a stream of pieces drawn at random, some while holding their caster
// still. Then it ends; the pieces fly and hit by themselves.
//
// One kit, `VolleySpawner`, and a table of members: a member is a row (its skill, names, damage,
// pieces and timing) with a one-line alias naming its class.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "battle/cast_context.h"
#include "battle/fighter_guard.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"
#include "skills/shots/pieces_with_own_motion.h"
#include "skills/shots/shot_pieces.h"

namespace skirmish::shots {

// Makes the volley's piece number `n` (from 0) from the template at `path` at `at` and starts it.
// `aim` is the piece's direction (dx, 1, 0), for a seeking piece the point it is handed, and for a
// homing piece, which takes neither, its sideways offset from `at` in x.
using PieceMaker = void (*)(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                            engine::Vec3 aim, const std::string& caster, int n);

template <typename Piece>
void MakeShotPiece(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                   engine::Vec3 aim, const std::string& caster, int /*n*/) {
  if (auto* piece = e.Instantiate(path, at).GetComponent<Piece>()) piece->Start(dmg, aim, caster);
}
// The same for a hand-written piece, by its own entry.
template <typename Piece, auto Entry>
void MakeStarted(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                 engine::Vec3 aim, const std::string& caster, int /*n*/) {
  if (auto* piece = e.Instantiate(path, at).GetComponent<Piece>())
    (piece->*Entry)(dmg, aim, caster);
}
template <typename Piece>
void MakeHoming(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                engine::Vec3 aim, const std::string& caster, int /*n*/) {
  if (auto* piece = e.Instantiate(path, at + engine::Vec3{aim.x, 0, 0}).GetComponent<Piece>())
    piece->Start(dmg, caster);
}

// A beam takes its way from its place in the volley: the first is the middle beam (way 1).
void MakeBeam(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
              engine::Vec3 aim, const std::string& caster, int n);

// Where the pieces are made: where the skill table put the spawner (the caster's position at the
// cast), where the caster stands as each piece is made, or at fixed arena heights (one for the
// local fighter's casts, one for any other caster's) and an x drawn between the x of "PointUp"
// and of "PointUpRight", whoever stands where; those pieces go straight along (0, -1, 0).
enum class MadeAt { OwnPosition, CasterNow, RainLine };

// A fan of pieces with fixed dx, made in one frame, then a wait before the next wave.
struct Wave {
  std::span<const float> dx;
  float waitAfter = 0;
};

struct VolleyDamage {
  float atk = 0;  // times the caster's attack
  float mag = 0;  // times its magic
  float fixed = 0;
};

struct VolleyRow {
  int skill;                                 // its row in the skill table
  std::string_view className;                // the behaviour class on its template
  std::string_view entry;                    // its start method
  std::string_view routine;                  // its routine, "" when it fires all at once
  std::string_view spawnerTemplate;          // its object template
  VolleyDamage damage;                       // one damage for every piece
  PieceMaker make;                           // the piece class and its start
  std::span<const std::string_view> pieces;  // the pieces' templates, piece by piece, cycled
  MadeAt at;
  std::span<const Wave> waves;  // fixed fans, in order
  // A stream after the waves: `streamCount` pieces, each dx drawn from the closed range, the
  // wait after each (but the last, unless `waitAfterLast`); all at once when it has no routine.
  int streamCount = 0;
  float dxFrom = 0, dxTo = 0;
  float streamWait = 0;
  bool waitAfterLast = false;
  bool roots = false;            // holds its caster still until the volley is over
  bool currentName = false;      // hands on the caster object's current name, not the cast's
  bool aimsAtTarget = false;     // hands each piece its target's position instead of a direction
  bool staysAfter = false;       // its own object stays in the scene once the volley is over
  float localY = 0, otherY = 0;  // the heights of `MadeAt::RainLine`
};

template <const VolleyRow& Row>
class VolleySpawner final : public engine::Behaviour {
  static_assert(!Row.pieces.empty(), "a volley row names its pieces' templates");

 public:
  static constexpr const VolleyRow& row = Row;

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float playerAtk = 0;
  float playerMag = 0;
  std::string getStats;
  float RealSpd = 0;
  engine::ObjectRef left;  // "PointUp" and "PointUpRight", for a rain
  engine::ObjectRef right;

  std::string TypeName() const override { return std::string(Row.className); }

  // The row's entry (`StartShuriken`, `StartDaggerRain`, ...), reached through the effect
  // registry under the row's class and entry names.
  void Start(const battle::CastContext& cast);

 private:
  // The row's routine (`DelayDaggers`, `CastAvalanche`, ...).
  engine::Routine Fire(std::string caster);
  void Make(int n, float dx, const std::string& caster);
  engine::Vec3 Aim(float dx, const std::string& caster) const;
  float Draw();  // a stream piece's dx
  void End();

  // A caster held still walks again whichever way the spawner ends.
  battle::FighterGuard rooted_;
  bool local_ = false;  // cast by the local fighter
};

namespace volleys {
// The pieces' templates.
inline constexpr std::string_view kShuriken[] = {"SkillsPrefabsOffline/Shuriken"};
inline constexpr std::string_view kDagger[] = {"SkillsPrefabsOffline/Dagger"};
inline constexpr std::string_view kArrow[] = {"SkillsPrefabsOffline/Arrow"};
inline constexpr std::string_view kArrowAlluvium[] = {"SkillsPrefabsOffline/ArrowAlluvium"};
inline constexpr std::string_view kRoar[] = {"SkillsPrefabsOffline/Roar"};
inline constexpr std::string_view kGhost[] = {"SkillsPrefabsOffline/Ghost"};
inline constexpr std::string_view kGhoul[] = {"SkillsPrefabsOffline/Ghoul"};
inline constexpr std::string_view kFlame[] = {"SkillsPrefabsOffline/Flame"};
inline constexpr std::string_view kRock[] = {"SkillsPrefabsOffline/Rock"};
inline constexpr std::string_view kArsenal[] = {
    "SkillsPrefabsOffline/Weapon2", "SkillsPrefabsOffline/Weapon3", "SkillsPrefabsOffline/Weapon3",
    "SkillsPrefabsOffline/Weapon2", "SkillsPrefabsOffline/Weapon"};
inline constexpr std::string_view kIceShard[] = {"SkillsPrefabsOffline/IceShard"};
inline constexpr std::string_view kNeedle[] = {"SkillsPrefabsOffline/Needle"};
inline constexpr std::string_view kSwordLight[] = {"SkillsPrefabsOffline/SwordLight"};
inline constexpr std::string_view kNitrofire[] = {"SkillsPrefabsOffline/Nitrofire"};
inline constexpr std::string_view kSuperchakram[] = {"SkillsPrefabsOffline/Superchakram"};
inline constexpr std::string_view kTiamatFlame[] = {"SkillsPrefabsOffline/TiamatFlame"};
inline constexpr std::string_view kHammerLight[] = {"SkillsPrefabsOffline/HammerLight"};
inline constexpr std::string_view kDart[] = {"SkillsPrefabsOffline/Dart"};
inline constexpr std::string_view kDeathSoul[] = {"SkillsPrefabsOffline/DeathSoul"};
inline constexpr std::string_view kDancingSword[] = {"SkillsPrefabsOffline/DancingSword"};
inline constexpr std::string_view kSharpedAir[] = {"SkillsPrefabsOffline/SharpedAir"};
inline constexpr std::string_view kRunes[] = {
    "SkillsPrefabsOffline/Rune1", "SkillsPrefabsOffline/Rune2", "SkillsPrefabsOffline/Rune3",
    "SkillsPrefabsOffline/Rune4", "SkillsPrefabsOffline/Rune5"};
inline constexpr std::string_view kRouken[] = {"SkillsPrefabsOffline/Rouken"};
inline constexpr std::string_view kChakram[] = {"SkillsPrefabsOffline/Chakram"};
inline constexpr std::string_view kArrowTeledirected[] = {"SkillsPrefabsOffline/ArrowTeledirected"};
inline constexpr std::string_view kRayLaser[] = {"SkillsPrefabsOffline/RayLaser"};
inline constexpr std::string_view kRottenThings[] = {"SkillsPrefabsOffline/RottenThing",
                                                     "SkillsPrefabsOffline/RottenThing2",
                                                     "SkillsPrefabsOffline/RottenThing3"};
inline constexpr std::string_view kCrimsonDagger[] = {"SkillsPrefabsOffline/CrimsonDagger"};
inline constexpr std::string_view kEcho[] = {"SkillsPrefabsOffline/Echo"};
inline constexpr std::string_view kHalfmoonBlade[] = {"SkillsPrefabsOffline/HalfmoonBlade"};
inline constexpr std::string_view kCurvedBlade[] = {"SkillsPrefabsOffline/CurvedBlade"};
inline constexpr std::string_view kBubbleToxic[] = {"SkillsPrefabsOffline/BubbleToxic"};
inline constexpr std::string_view kBlood[] = {"SkillsPrefabsOffline/Blood"};
inline constexpr std::string_view kBeam[] = {"SkillsPrefabsOffline/Beam"};
inline constexpr std::string_view kHorn[] = {"SkillsPrefabsOffline/Horn"};
inline constexpr std::string_view kThunderbird[] = {"SkillsPrefabsOffline/Thunderbird"};

// The fans: dx piece by piece (the ghosts' sideways offsets).
inline constexpr float kShurikenFan[] = {0.22f, -0.22f, 0.55f, -0.55f};
inline constexpr float kMultishotFan[] = {0.75f, -0.4f, 0.4f, -0.75f, 0};
inline constexpr float kAlluviumFan[] = {0.65f, -0.65f, 0.35f, -0.35f, 1, -1, -0.1f, 0.1f};
inline constexpr float kDaggerFirst[] = {0, -0.55f, 0.55f};
inline constexpr float kDaggerSecond[] = {-0.25f, 0.25f};
inline constexpr float kThreeFan[] = {0, 0.55f, -0.55f};
inline constexpr float kGhostOffsets[] = {3, -3, 1, -1};
inline constexpr float kGhoulOffsets[] = {3, -3, 1, -1, 6, -6};
inline constexpr float kIceFan[] = {0, 0.45f, -0.45f};
inline constexpr float kNeedleFirst[] = {-0.85f, 0, -0.5f, -0.25f};
inline constexpr float kNeedleSecond[] = {0.85f, 0.55f, 0, 0.25f};
inline constexpr float kNeedleThird[] = {-0.85f, 0, -0.55f, -0.25f};
inline constexpr float kPenitenceFan[] = {0, -0.25f, 0.25f, -0.55f, 0.55f};
inline constexpr float kNitrofireFan[] = {0.6f, -0.6f};
inline constexpr float kJugdmentFan[] = {0, -0.35f, 0.35f};
inline constexpr float kDartFan[] = {-0.25f, -0.55f, 0.55f, 0.25f, 0};
inline constexpr float kSwordFan[] = {0, -0.45f, 0.45f, -0.85f, 0.85f};
inline constexpr float kAirFan[] = {0.35f, 0.15f, -0.15f, -0.35f};
inline constexpr float kRuneFan[] = {0.65f, -0.65f, 0.35f, -0.35f, 0};
inline constexpr float kChakramRight[] = {0.65f, 0.45f, 0.25f, 0.05f};
inline constexpr float kChakramLeft[] = {-0.65f, -0.45f, -0.25f, -0.05f};
inline constexpr float kCrimsonFan[] = {0.3f, 0.1f, -0.1f, -0.3f};
inline constexpr float kHalfmoonFan[] = {1, -1};
inline constexpr float kTwinBladeFan[] = {2, -2};
inline constexpr float kBeamFan[] = {0, -1.85f, 1.85f};
inline constexpr float kHornFan[] = {0, -0.25f, 0.25f};
inline constexpr float kRoukenFan[] = {0.3f, -0.15f, 0.15f, -0.3f};

inline constexpr Wave kShurikenWaves[] = {{kShurikenFan}};
inline constexpr Wave kMultishotWaves[] = {{kMultishotFan}};
inline constexpr Wave kAlluviumWaves[] = {{kAlluviumFan}};
inline constexpr Wave kDaggerWaves[] = {{kDaggerFirst, 0.85f}, {kDaggerSecond}};
inline constexpr Wave kThreeFanWaves[] = {{kThreeFan}};
inline constexpr Wave kGhostWaves[] = {{kGhostOffsets}};
inline constexpr Wave kGhoulWaves[] = {{kGhoulOffsets}};
inline constexpr Wave kIceWaves[] = {{kIceFan}};
inline constexpr Wave kNeedleWaves[] = {
    {kNeedleFirst, 0.65f}, {kNeedleSecond, 0.65f}, {kNeedleThird}};
inline constexpr Wave kPenitenceWaves[] = {{kPenitenceFan}};
inline constexpr Wave kNitrofireWaves[] = {{kNitrofireFan}};
inline constexpr Wave kJugdmentWaves[] = {{kJugdmentFan}};
inline constexpr Wave kDartWaves[] = {{kDartFan, 0.85f}, {kDartFan}};
inline constexpr Wave kSwordWaves[] = {{kSwordFan, 1.5f}, {kSwordFan, 1.5f}, {kSwordFan}};
inline constexpr Wave kAirWaves[] = {{kAirFan}};
inline constexpr Wave kRuneWaves[] = {{kRuneFan}};
inline constexpr Wave kChakramWaves[] = {
    {kChakramRight, 1}, {kChakramLeft, 1}, {kChakramRight, 1}, {kChakramLeft}};
inline constexpr Wave kCrimsonWaves[] = {{kCrimsonFan}};
inline constexpr Wave kHalfmoonWaves[] = {{kHalfmoonFan}};
inline constexpr Wave kTwinBladeWaves[] = {{kTwinBladeFan}};
inline constexpr Wave kBeamWaves[] = {{kBeamFan}};
inline constexpr Wave kHornWaves[] = {{kHornFan}};
inline constexpr Wave kRoukenWaves[] = {{kRoukenFan}};
}  // namespace volleys

// One row per volley. Columns: skill, class, entry, routine ("" fires all at once), spawner
// template, damage, piece class, pieces' templates, where they are made, fans; then for a stream
// its count, dx range, wait and whether the wait follows the last piece too; rooting; whether the
// caster's current name is handed on.
// clang-format off
inline constexpr VolleyRow kShurikensRow{1, "ShurikensOffline", "StartShuriken", "", "Shurikens", {.atk = 1.1f}, &MakeShotPiece<ShurikenOffline>, volleys::kShuriken, MadeAt::OwnPosition, volleys::kShurikenWaves};
inline constexpr VolleyRow kDaggerRainRow{3, "DaggerRainOffline", "StartDaggerRain", "DelayDaggers", "DaggerRain", {.atk = 1}, &MakeShotPiece<DaggerOffline>, volleys::kDagger, MadeAt::CasterNow, volleys::kDaggerWaves};
inline constexpr VolleyRow kMultishotRow{4, "MultishotOffline", "StartMultishot", "", "Multishot", {.atk = 1.1f}, &MakeShotPiece<ArrowOffline>, volleys::kArrow, MadeAt::OwnPosition, volleys::kMultishotWaves};
inline constexpr VolleyRow kGutturalRoarRow{12, "GutturalRoarOffline", "StartRoar", "", "GutturalRoar", {.atk = 1.3f}, &MakeShotPiece<RoarOffline>, volleys::kRoar, MadeAt::CasterNow, volleys::kThreeFanWaves};
inline constexpr VolleyRow kMinighostsRow{15, "MinighostsOffline", "StartGhosts", "", "Minighosts", {.mag = 1.2f}, &MakeHoming<GhostOffline>, volleys::kGhost, MadeAt::CasterNow, volleys::kGhostWaves};
inline constexpr VolleyRow kPurifierFireRow{18, "PurifierFireOffline", "StartPurifier", "", "PurifierFire", {.mag = 1.3f}, &MakeShotPiece<FlameOffline>, volleys::kFlame, MadeAt::OwnPosition, volleys::kThreeFanWaves};
inline constexpr VolleyRow kPiercingDartsRow{19, "PiercingDartsOffline", "StartDarts", "DelayDarts", "PiercingDarts", {.atk = 1.2f}, &MakeShotPiece<DartOffline>, volleys::kDart, MadeAt::CasterNow, volleys::kDartWaves};
inline constexpr VolleyRow kIceStormRow{26, "IceStormOffline", "StartStorm", "", "IceStorm", {.mag = 1.6f}, &MakeShotPiece<IceShardOffline>, volleys::kIceShard, MadeAt::OwnPosition, volleys::kIceWaves};
inline constexpr VolleyRow kCuttingAirRow{30, "CuttingAirOffline", "StartAir", "", "CuttingAir", {.fixed = 45}, &MakeShotPiece<SharpedAirOffline>, volleys::kSharpedAir, MadeAt::OwnPosition, volleys::kAirWaves};
inline constexpr VolleyRow kPenitenceRow{34, "PenitenceOffline", "StartPenitence", "", "Penitence", {.atk = 1.5f}, &MakeShotPiece<SwordlightOffline>, volleys::kSwordLight, MadeAt::CasterNow, volleys::kPenitenceWaves};
inline constexpr VolleyRow kNeedleBarrageRow{38, "NeedleBarrage", "StartNeedleBarrage", "DelayDaggers", "NeedleBarrage", {.atk = 0.8f}, &MakeShotPiece<Needle>, volleys::kNeedle, MadeAt::CasterNow, volleys::kNeedleWaves};
inline constexpr VolleyRow kAlluviumRow{40, "AlluviumOffline", "StartAlluvium", "", "Alluvium", {.atk = 1.3f}, &MakeShotPiece<ArrowAlluvium>, volleys::kArrowAlluvium, MadeAt::OwnPosition, volleys::kAlluviumWaves};
inline constexpr VolleyRow kAvalancheRow{45, "AvalancheOffline", "StartAvalanche", "CastAvalanche", "Avalanche", {.mag = 1.5f}, &MakeShotPiece<RockOffline>, volleys::kRock, MadeAt::CasterNow, {}, 6, -0.75f, 0.75f, 0.3f, false, true, true};
inline constexpr VolleyRow kArsenalRow{46, "Arsenal", "StartArsenal", "CastArsenal", "Arsenal", {.atk = 1.5f}, &MakeShotPiece<Weapon>, volleys::kArsenal, MadeAt::CasterNow, {}, 5, -0.75f, 0.75f, 0.3f, false, true, true};
inline constexpr VolleyRow kChidoriRow{55, "Chidori", "StartChidori", "DelayChidori", "Chidori", {.atk = 1.2f}, &MakeShotPiece<Thunderbird>, volleys::kThunderbird, MadeAt::CasterNow, {}, 20, -0.55f, 0.55f, 0.2f, true, true, false};
inline constexpr VolleyRow kTiamatBreathRow{61, "TiamatBreath", "StartTiamat", "DelayTiamat", "TiamatBreath", {.mag = 1.2f}, &MakeShotPiece<TiamatFlame>, volleys::kTiamatFlame, MadeAt::CasterNow, {}, 20, -0.55f, 0.55f, 0.2f, true, true, true};
inline constexpr VolleyRow kJugdmentRow{70, "JugdmentOffline", "StartJugdment", "", "Jugdment", {.atk = 1.8f, .mag = 1.6f}, &MakeShotPiece<HammerLight>, volleys::kHammerLight, MadeAt::CasterNow, volleys::kJugdmentWaves};
inline constexpr VolleyRow kNightmareRow{68, "NightmareOffline", "StartNightmare", "", "Nightmare", {.mag = 1.4f}, &MakeHoming<GhoulOffline>, volleys::kGhoul, MadeAt::CasterNow, volleys::kGhoulWaves};
inline constexpr VolleyRow kSacredRunesRow{71, "SacredRunesOffline", "StartRunes", "", "SacredRunes", {.atk = 1.5f}, &MakeShotPiece<RuneOffline>, volleys::kRunes, MadeAt::OwnPosition, volleys::kRuneWaves};
inline constexpr VolleyRow kChakramsWavesRow{73, "ChakramsWaves", "StartChakrams", "Waves", "ChakramsWaves", {.atk = 1.45f}, &MakeShotPiece<Chakram>, volleys::kChakram, MadeAt::CasterNow, volleys::kChakramWaves};
inline constexpr VolleyRow kSwordDanceRow{82, "SwordDance", "StartSwordDance", "StartDance", "SwordDance", {.atk = 1.55f}, &MakeShotPiece<DancingSword>, volleys::kDancingSword, MadeAt::CasterNow, volleys::kSwordWaves, 0, 0, 0, 0, false, true, false};
inline constexpr VolleyRow kSteelRainRow{93, "SteelRain", "StartSteelRain", "DelayChidori", "SteelRain", {.atk = 1.35f}, &MakeShotPiece<Superchakram>, volleys::kSuperchakram, MadeAt::CasterNow, {}, 30, -0.55f, 0.55f, 0.15f, true, true, true};
inline constexpr VolleyRow kRoukenStormRow{94, "RoukenStorm", "StartRoukenStorm", "", "RoukenStorm", {.atk = 1.35f}, &MakeShotPiece<Rouken>, volleys::kRouken, MadeAt::OwnPosition, volleys::kRoukenWaves};
inline constexpr VolleyRow kNitrofireTwinsRow{98, "NitrofireTwins", "StartNitrofireTwins", "", "NitrofireTwins", {.mag = 1.7f}, &MakeShotPiece<Nitrofire>, volleys::kNitrofire, MadeAt::OwnPosition, volleys::kNitrofireWaves};
inline constexpr VolleyRow kPathToDeathRow{104, "PathToDeath", "StartDeath", "DelayTiamat", "PathToDeath", {.mag = 1.35f}, &MakeShotPiece<DeathSoul>, volleys::kDeathSoul, MadeAt::CasterNow, {}, 30, -0.55f, 0.55f, 0.15f, true, true, true};
inline constexpr VolleyRow kTelearrowsRow{96, "Telearrows", "StartTelearrows", "StartTelearrowsC", "Telearrows", {.atk = 1.55f}, &MakeShotPiece<ArrowTeledirected>, volleys::kArrowTeledirected, MadeAt::CasterNow, {}, 5, 0, 0, 1, false, false, false, true};
inline constexpr VolleyRow kLaserRaysRow{97, "LaserRays", "StartLaserRays", "StartTelearrowsC", "LaserRays", {.mag = 1.55f}, &MakeShotPiece<RayLaser>, volleys::kRayLaser, MadeAt::CasterNow, {}, 5, 0, 0, 1, false, false, false, true};
inline constexpr VolleyRow kRottenBreathRow{33, "RottenBreathOffline", "StartRotten", "", "RottenBreath", {.mag = 1.3f}, &MakeShotPiece<RottenThingOffline>, volleys::kRottenThings, MadeAt::CasterNow, {}, 6, -0.75f, 0.75f, 0, false, false, false, false, true};
// Each dagger works out its own damage: the volley reads no stats.
inline constexpr VolleyRow kCrimsonDeathRow{92, "CrimsonDeath", "StartCrimsonDeath", "", "CrimsonDeath", {}, &MakeShotPiece<CrimsonDagger>, volleys::kCrimsonDagger, MadeAt::OwnPosition, volleys::kCrimsonWaves};
inline constexpr VolleyRow kEchoscreamRow{66, "EchoscreamOffline", "StartEchoScream", "", "Echoscream", {.atk = 1}, &MakeStarted<ScreamOffline, &ScreamOffline::StartScream>, volleys::kEcho, MadeAt::CasterNow, volleys::kThreeFanWaves};
inline constexpr VolleyRow kHalfmoonpairRow{75, "HalfmoonpairOffline", "StartHalfmoons", "", "Halfmoon", {.atk = 1.65f}, &MakeStarted<HalfmoonOffline, &HalfmoonOffline::StartHalfmoon>, volleys::kHalfmoonBlade, MadeAt::OwnPosition, volleys::kHalfmoonWaves};
inline constexpr VolleyRow kTwinBladesRow{21, "TwinBladesOffline", "StartTwinBlades", "", "TwinBlades", {.atk = 1.4f}, &MakeStarted<CurvedBladeOffline, &CurvedBladeOffline::StartTwinBlade>, volleys::kCurvedBlade, MadeAt::OwnPosition, volleys::kTwinBladeWaves};
inline constexpr VolleyRow kToxicBubblesRow{103, "ToxicBubbles", "StartBubbles", "DelayLevi", "ToxicBubbles", {.mag = 1.65f}, &MakeStarted<BubbleToxic, &BubbleToxic::StartBubble>, volleys::kBubbleToxic, MadeAt::CasterNow, {}, 5, -0.85f, 0.85f, 0.5f, true};
inline constexpr VolleyRow kBloodRainRow{51, "BloodRainOffline", "StartBloodRain", "DelayRain", "BloodRain", {.mag = 0.8f}, &MakeShotPiece<BloodOffline>, volleys::kBlood, MadeAt::RainLine, {}, 10, 0, 0, 0.95f, true, false, false, false, false, -28, -48};
inline constexpr VolleyRow kLightBeamsRow{53, "LightBeamsOffline", "StartBeams", "", "LightBeams", {.mag = 1.3f}, &MakeBeam, volleys::kBeam, MadeAt::CasterNow, volleys::kBeamWaves};
// The companion's volley: it creates the spawner where it stands and starts it with its caster's
// context from there, so the horns leave from the companion, with half its caster's attack then.
inline constexpr VolleyRow kTrihornRow{0, "Trihorn", "StartHorns", "", "Trihorn", {.atk = 0.5f}, &MakeShotPiece<Horn>, volleys::kHorn, MadeAt::OwnPosition, volleys::kHornWaves};
// clang-format on

using ShurikensOffline = VolleySpawner<kShurikensRow>;
using DaggerRainOffline = VolleySpawner<kDaggerRainRow>;
using MultishotOffline = VolleySpawner<kMultishotRow>;
using GutturalRoarOffline = VolleySpawner<kGutturalRoarRow>;
using MinighostsOffline = VolleySpawner<kMinighostsRow>;
using PurifierFireOffline = VolleySpawner<kPurifierFireRow>;
using PiercingDartsOffline = VolleySpawner<kPiercingDartsRow>;
using IceStormOffline = VolleySpawner<kIceStormRow>;
using CuttingAirOffline = VolleySpawner<kCuttingAirRow>;
using PenitenceOffline = VolleySpawner<kPenitenceRow>;
using NeedleBarrage = VolleySpawner<kNeedleBarrageRow>;
using AlluviumOffline = VolleySpawner<kAlluviumRow>;
using AvalancheOffline = VolleySpawner<kAvalancheRow>;
using Arsenal = VolleySpawner<kArsenalRow>;
using Chidori = VolleySpawner<kChidoriRow>;
using TiamatBreath = VolleySpawner<kTiamatBreathRow>;
using JugdmentOffline = VolleySpawner<kJugdmentRow>;
using NightmareOffline = VolleySpawner<kNightmareRow>;
using SacredRunesOffline = VolleySpawner<kSacredRunesRow>;
using ChakramsWaves = VolleySpawner<kChakramsWavesRow>;
using SwordDance = VolleySpawner<kSwordDanceRow>;
using SteelRain = VolleySpawner<kSteelRainRow>;
using RoukenStorm = VolleySpawner<kRoukenStormRow>;
using NitrofireTwins = VolleySpawner<kNitrofireTwinsRow>;
using PathToDeath = VolleySpawner<kPathToDeathRow>;
using Telearrows = VolleySpawner<kTelearrowsRow>;
using LaserRays = VolleySpawner<kLaserRaysRow>;
using RottenBreathOffline = VolleySpawner<kRottenBreathRow>;
using CrimsonDeath = VolleySpawner<kCrimsonDeathRow>;
using EchoscreamOffline = VolleySpawner<kEchoscreamRow>;
using HalfmoonpairOffline = VolleySpawner<kHalfmoonpairRow>;
using TwinBladesOffline = VolleySpawner<kTwinBladesRow>;
using ToxicBubbles = VolleySpawner<kToxicBubblesRow>;
using BloodRainOffline = VolleySpawner<kBloodRainRow>;
using LightBeamsOffline = VolleySpawner<kLightBeamsRow>;
using Trihorn = VolleySpawner<kTrihornRow>;

}  // namespace skirmish::shots
