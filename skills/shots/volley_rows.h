// The volleys, one row each, keyed by their skill (the triceratops's horns by the triceratops, the
// raid boss's by its own): names, damage, where the pieces are made, fans and streams, rooting.
// `VolleySpawner<Id>` is the row's class; its pieces are `Piece<Id>`. A new volley is its row
// (with its fans) and its piece's row. `RegisterVolleys` registers every row.
#pragma once

#include <string_view>

#include "skills/shots/volley_kit.h"

namespace skirmish::shots {

namespace volleys {
// The arsenal's weapons, in turn.
inline constexpr std::string_view kArsenal[] = {
    "SkillsPrefabsOffline/Weapon2", "SkillsPrefabsOffline/Weapon3", "SkillsPrefabsOffline/Weapon3",
    "SkillsPrefabsOffline/Weapon2", "SkillsPrefabsOffline/Weapon"};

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

namespace rows {
// Columns: id, class, entry, routine ("" fires all at once), template, damage, where the pieces
// are made, fans; then for a stream its count, dx range, wait and whether the wait follows the last
// piece too; rooting; whether the caster's current name is handed on; aiming; staying; the rain's
// heights; the pieces' templates in turn where they are not the piece's own.
// clang-format off
inline constexpr VolleyRow kVolleys[] = {
    {1, "ShurikensOffline", "StartShuriken", "", "SkillsPrefabsOffline/Shurikens", {.atk = 1.1f}, MadeAt::OwnPosition, volleys::kShurikenWaves},
    {3, "DaggerRainOffline", "StartDaggerRain", "DelayDaggers", "SkillsPrefabsOffline/DaggerRain", {.atk = 1}, MadeAt::CasterNow, volleys::kDaggerWaves},
    {4, "MultishotOffline", "StartMultishot", "", "SkillsPrefabsOffline/Multishot", {.atk = 1.1f}, MadeAt::OwnPosition, volleys::kMultishotWaves},
    {12, "GutturalRoarOffline", "StartRoar", "", "SkillsPrefabsOffline/GutturalRoar", {.atk = 1.3f}, MadeAt::CasterNow, volleys::kThreeFanWaves},
    {15, "MinighostsOffline", "StartGhosts", "", "SkillsPrefabsOffline/Minighosts", {.mag = 1.2f}, MadeAt::CasterNow, volleys::kGhostWaves},
    {18, "PurifierFireOffline", "StartPurifier", "", "SkillsPrefabsOffline/PurifierFire", {.mag = 1.3f}, MadeAt::OwnPosition, volleys::kThreeFanWaves},
    {19, "PiercingDartsOffline", "StartDarts", "DelayDarts", "SkillsPrefabsOffline/PiercingDarts", {.atk = 1.2f}, MadeAt::CasterNow, volleys::kDartWaves},
    {26, "IceStormOffline", "StartStorm", "", "SkillsPrefabsOffline/IceStorm", {.mag = 1.6f}, MadeAt::OwnPosition, volleys::kIceWaves},
    {30, "CuttingAirOffline", "StartAir", "", "SkillsPrefabsOffline/CuttingAir", {.fixed = 45}, MadeAt::OwnPosition, volleys::kAirWaves},
    {34, "PenitenceOffline", "StartPenitence", "", "SkillsPrefabsOffline/Penitence", {.atk = 1.5f}, MadeAt::CasterNow, volleys::kPenitenceWaves},
    {38, "NeedleBarrage", "StartNeedleBarrage", "DelayDaggers", "SkillsPrefabsOffline/NeedleBarrage", {.atk = 0.8f}, MadeAt::CasterNow, volleys::kNeedleWaves},
    {40, "AlluviumOffline", "StartAlluvium", "", "SkillsPrefabsOffline/Alluvium", {.atk = 1.3f}, MadeAt::OwnPosition, volleys::kAlluviumWaves},
    {45, "AvalancheOffline", "StartAvalanche", "CastAvalanche", "SkillsPrefabsOffline/Avalanche", {.mag = 1.5f}, MadeAt::CasterNow, {}, 6, -0.75f, 0.75f, 0.3f, false, true, true},
    {46, "Arsenal", "StartArsenal", "CastArsenal", "SkillsPrefabsOffline/Arsenal", {.atk = 1.5f}, MadeAt::CasterNow, {}, 5, -0.75f, 0.75f, 0.3f, false, true, true, false, false, 0, 0, volleys::kArsenal},
    {55, "Chidori", "StartChidori", "DelayChidori", "SkillsPrefabsOffline/Chidori", {.atk = 1.2f}, MadeAt::CasterNow, {}, 20, -0.55f, 0.55f, 0.2f, true, true, false},
    {61, "TiamatBreath", "StartTiamat", "DelayTiamat", "SkillsPrefabsOffline/TiamatBreath", {.mag = 1.2f}, MadeAt::CasterNow, {}, 20, -0.55f, 0.55f, 0.2f, true, true, true},
    {70, "JugdmentOffline", "StartJugdment", "", "SkillsPrefabsOffline/Jugdment", {.atk = 1.8f, .mag = 1.6f}, MadeAt::CasterNow, volleys::kJugdmentWaves},
    {68, "NightmareOffline", "StartNightmare", "", "SkillsPrefabsOffline/Nightmare", {.mag = 1.4f}, MadeAt::CasterNow, volleys::kGhoulWaves},
    {71, "SacredRunesOffline", "StartRunes", "", "SkillsPrefabsOffline/SacredRunes", {.atk = 1.5f}, MadeAt::OwnPosition, volleys::kRuneWaves},
    {73, "ChakramsWaves", "StartChakrams", "Waves", "SkillsPrefabsOffline/ChakramsWaves", {.atk = 1.45f}, MadeAt::CasterNow, volleys::kChakramWaves},
    {82, "SwordDance", "StartSwordDance", "StartDance", "SkillsPrefabsOffline/SwordDance", {.atk = 1.55f}, MadeAt::CasterNow, volleys::kSwordWaves, 0, 0, 0, 0, false, true, false},
    {93, "SteelRain", "StartSteelRain", "DelayChidori", "SkillsPrefabsOffline/SteelRain", {.atk = 1.35f}, MadeAt::CasterNow, {}, 30, -0.55f, 0.55f, 0.15f, true, true, true},
    {94, "RoukenStorm", "StartRoukenStorm", "", "SkillsPrefabsOffline/RoukenStorm", {.atk = 1.35f}, MadeAt::OwnPosition, volleys::kRoukenWaves},
    {98, "NitrofireTwins", "StartNitrofireTwins", "", "SkillsPrefabsOffline/NitrofireTwins", {.mag = 1.7f}, MadeAt::OwnPosition, volleys::kNitrofireWaves},
    {104, "PathToDeath", "StartDeath", "DelayTiamat", "SkillsPrefabsOffline/PathToDeath", {.mag = 1.35f}, MadeAt::CasterNow, {}, 30, -0.55f, 0.55f, 0.15f, true, true, true},
    {96, "Telearrows", "StartTelearrows", "StartTelearrowsC", "SkillsPrefabsOffline/Telearrows", {.atk = 1.55f}, MadeAt::CasterNow, {}, 5, 0, 0, 1, false, false, false, true},
    {97, "LaserRays", "StartLaserRays", "StartTelearrowsC", "SkillsPrefabsOffline/LaserRays", {.mag = 1.55f}, MadeAt::CasterNow, {}, 5, 0, 0, 1, false, false, false, true},
    {33, "RottenBreathOffline", "StartRotten", "", "SkillsPrefabsOffline/RottenBreath", {.mag = 1.3f}, MadeAt::CasterNow, {}, 6, -0.75f, 0.75f, 0, false, false, false, false, true},
    // Each dagger works out its own damage: the volley reads no stats.
    {92, "CrimsonDeath", "StartCrimsonDeath", "", "SkillsPrefabsOffline/CrimsonDeath", {}, MadeAt::OwnPosition, volleys::kCrimsonWaves},
    {66, "EchoscreamOffline", "StartEchoScream", "", "SkillsPrefabsOffline/Echoscream", {.atk = 1}, MadeAt::CasterNow, volleys::kThreeFanWaves},
    {75, "HalfmoonpairOffline", "StartHalfmoons", "", "SkillsPrefabsOffline/Halfmoon", {.atk = 1.65f}, MadeAt::OwnPosition, volleys::kHalfmoonWaves},
    {21, "TwinBladesOffline", "StartTwinBlades", "", "SkillsPrefabsOffline/TwinBlades", {.atk = 1.4f}, MadeAt::OwnPosition, volleys::kTwinBladeWaves},
    {103, "ToxicBubbles", "StartBubbles", "DelayLevi", "SkillsPrefabsOffline/ToxicBubbles", {.mag = 1.65f}, MadeAt::CasterNow, {}, 5, -0.85f, 0.85f, 0.5f, true},
    {51, "BloodRainOffline", "StartBloodRain", "DelayRain", "SkillsPrefabsOffline/BloodRain", {.mag = 0.8f}, MadeAt::RainLine, {}, 10, 0, 0, 0.95f, true, false, false, false, false, -28, -48},
    {53, "LightBeamsOffline", "StartBeams", "", "SkillsPrefabsOffline/LightBeams", {.mag = 1.3f}, MadeAt::CasterNow, volleys::kBeamWaves},
    // The companion's volley: it creates the spawner where it stands and starts it with its caster's
    // context from there, so the horns leave from the companion, with half its caster's attack then.
    {76, "Trihorn", "StartHorns", "", "SkillsPrefabsOffline/Trihorn", {.atk = 0.5f}, MadeAt::OwnPosition, volleys::kHornWaves},
    // The raid boss's: two streams (its flames, its bubbles) and one fan of shards.
    {110, "LeviathanBreath", "StartLeviathanBreath", "DelayLevi", "SkillsBossPrefabs/LeviathanBreath", {.mag = 0.7f}, MadeAt::CasterNow, {}, 60, -0.55f, 0.55f, 0.1f, true},
    {111, "MegaBubbles", "StartBubbles", "DelayLevi", "SkillsBossPrefabs/MegaBubbles", {.mag = 1}, MadeAt::CasterNow, {}, 10, -0.85f, 0.85f, 0.5f, true},
    {112, "IceHell", "StartIceHell", "", "SkillsBossPrefabs/IceHell", {.mag = 1.6f}, MadeAt::OwnPosition, volleys::kIceWaves},
};
// clang-format on
}  // namespace rows

template <int Id>
using VolleySpawner = VolleyKit<rows::kVolleys, Id>;

}  // namespace skirmish::shots
