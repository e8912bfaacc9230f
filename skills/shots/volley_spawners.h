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

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/math/vec.h"
#include "skills/shots/shot_pieces.h"

namespace skirmish::shots {

// Makes one piece from the template at `path` at `at` and starts it. `dx` is the piece's
// direction (dx, 1, 0), or for a homing piece, which takes no direction, its sideways offset
// from `at`.
using PieceMaker = void (*)(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg,
                            float dx, const std::string& caster);

template <typename Piece>
void MakeShotPiece(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg, float dx,
                   const std::string& caster) {
  if (auto* piece = e.Instantiate(path, at).GetComponent<Piece>())
    piece->Start(dmg, {dx, 1, 0}, caster);
}
void MakeGhost(engine::Engine& e, std::string_view path, engine::Vec3 at, float dmg, float dx,
               const std::string& caster);

// Where the pieces are made: where the skill table put the spawner (the caster's position at the
// cast), or where the caster stands as each piece is made.
enum class MadeAt { OwnPosition, CasterNow };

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
  // wait after each (but the last, unless `waitAfterLast`).
  int streamCount = 0;
  float dxFrom = 0, dxTo = 0;
  float streamWait = 0;
  bool waitAfterLast = false;
  bool roots = false;        // holds its caster still until the volley is over
  bool currentName = false;  // hands on the caster object's current name, not the cast's
};

template <const VolleyRow& Row>
class VolleySpawner final : public engine::Behaviour {
 public:
  static constexpr const VolleyRow& row = Row;

  engine::ObjectRef playerCaster;
  float dmg = 0;
  float playerAtk = 0;
  float playerMag = 0;
  std::string getStats;
  float RealSpd = 0;

  std::string TypeName() const override { return std::string(Row.className); }

  // The row's entry (`StartShuriken`, `StartDaggerRain`, ...).
  void Start(const std::string& caster);

 protected:
  // Whatever way the spawner ends, a caster it holds is freed.
  void OnDestroy() override;

 private:
  // The row's routine (`DelayDaggers`, `CastAvalanche`, ...).
  engine::Routine Fire(std::string caster);
  void Make(int n, float dx, const std::string& caster);
  void End();

  bool rooted_ = false;
};

namespace volleys {
inline constexpr std::string_view kShuriken[] = {"SkillsPrefabsOffline/Shuriken"};
inline constexpr std::string_view kDagger[] = {"SkillsPrefabsOffline/Dagger"};
inline constexpr std::string_view kArrow[] = {"SkillsPrefabsOffline/Arrow"};
inline constexpr std::string_view kRoar[] = {"SkillsPrefabsOffline/Roar"};
inline constexpr std::string_view kGhost[] = {"SkillsPrefabsOffline/Ghost"};
inline constexpr std::string_view kFlame[] = {"SkillsPrefabsOffline/Flame"};
inline constexpr std::string_view kRock[] = {"SkillsPrefabsOffline/Rock"};
inline constexpr std::string_view kArsenal[] = {
    "SkillsPrefabsOffline/Weapon2", "SkillsPrefabsOffline/Weapon3", "SkillsPrefabsOffline/Weapon3",
    "SkillsPrefabsOffline/Weapon2", "SkillsPrefabsOffline/Weapon"};

inline constexpr float kShurikenFan[] = {0.22f, -0.22f, 0.55f, -0.55f};
inline constexpr float kMultishotFan[] = {0.75f, -0.4f, 0.4f, -0.75f, 0};
inline constexpr float kDaggerFirst[] = {0, -0.55f, 0.55f};
inline constexpr float kDaggerSecond[] = {-0.25f, 0.25f};
inline constexpr float kThreeFan[] = {0, 0.55f, -0.55f};
inline constexpr float kGhostOffsets[] = {3, -3, 1, -1};

inline constexpr Wave kShurikenWaves[] = {{kShurikenFan}};
inline constexpr Wave kMultishotWaves[] = {{kMultishotFan}};
inline constexpr Wave kDaggerWaves[] = {{kDaggerFirst, 0.85f}, {kDaggerSecond}};
inline constexpr Wave kThreeFanWaves[] = {{kThreeFan}};
inline constexpr Wave kGhostWaves[] = {{kGhostOffsets}};
}  // namespace volleys

// clang-format off
inline constexpr VolleyRow kShurikensRow{1, "ShurikensOffline", "StartShuriken", "", "Shurikens",
    {.atk = 1.1f}, &MakeShotPiece<ShurikenOffline>, volleys::kShuriken, MadeAt::OwnPosition,
    volleys::kShurikenWaves};
inline constexpr VolleyRow kDaggerRainRow{3, "DaggerRainOffline", "StartDaggerRain", "DelayDaggers",
    "DaggerRain", {.atk = 1}, &MakeShotPiece<DaggerOffline>, volleys::kDagger, MadeAt::CasterNow,
    volleys::kDaggerWaves};
inline constexpr VolleyRow kMultishotRow{4, "MultishotOffline", "StartMultishot", "", "Multishot",
    {.atk = 1.1f}, &MakeShotPiece<ArrowOffline>, volleys::kArrow, MadeAt::OwnPosition,
    volleys::kMultishotWaves};
inline constexpr VolleyRow kGutturalRoarRow{12, "GutturalRoarOffline", "StartRoar", "",
    "GutturalRoar", {.atk = 1.3f}, &MakeShotPiece<RoarOffline>, volleys::kRoar, MadeAt::CasterNow,
    volleys::kThreeFanWaves};
inline constexpr VolleyRow kMinighostsRow{15, "MinighostsOffline", "StartGhosts", "", "Minighosts",
    {.mag = 1.2f}, &MakeGhost, volleys::kGhost, MadeAt::CasterNow, volleys::kGhostWaves};
inline constexpr VolleyRow kPurifierFireRow{18, "PurifierFireOffline", "StartPurifier", "",
    "PurifierFire", {.mag = 1.3f}, &MakeShotPiece<FlameOffline>, volleys::kFlame,
    MadeAt::OwnPosition, volleys::kThreeFanWaves};
inline constexpr VolleyRow kAvalancheRow{45, "AvalancheOffline", "StartAvalanche", "CastAvalanche",
    "Avalanche", {.mag = 1.5f}, &MakeShotPiece<RockOffline>, volleys::kRock, MadeAt::CasterNow, {},
    6, -0.75f, 0.75f, 0.3f, false, true, true};
inline constexpr VolleyRow kArsenalRow{46, "Arsenal", "StartArsenal", "CastArsenal", "Arsenal",
    {.atk = 1.5f}, &MakeShotPiece<Weapon>, volleys::kArsenal, MadeAt::CasterNow, {},
    5, -0.75f, 0.75f, 0.3f, false, true, true};
// clang-format on

using ShurikensOffline = VolleySpawner<kShurikensRow>;
using DaggerRainOffline = VolleySpawner<kDaggerRainRow>;
using MultishotOffline = VolleySpawner<kMultishotRow>;
using GutturalRoarOffline = VolleySpawner<kGutturalRoarRow>;
using MinighostsOffline = VolleySpawner<kMinighostsRow>;
using PurifierFireOffline = VolleySpawner<kPurifierFireRow>;
using AvalancheOffline = VolleySpawner<kAvalancheRow>;
using Arsenal = VolleySpawner<kArsenalRow>;

}  // namespace skirmish::shots
