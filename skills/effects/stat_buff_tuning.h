// The stat buffs, one row each: which live stat and stats-string field a buff raises and by how
// much on each side, the label it shows, and its template's look. A new buff is a new row.
#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "profile/stats_string.h"
#include "skills/effects/row_table.h"

namespace skirmish::effects::tuning {

struct StatBuffRow {
  int id;
  std::string_view behaviourClass;
  std::string_view startMethod;
  std::string_view templateName;  // under "SkillsPrefabsOffline/"
  float localAmount;     // added to the live stat of the local fighter (health for constitution)
  float opponentAmount;  // ... of any other caster
  profile::Stat field;   // the stat raised, on the fighter and in its stats string
  int step;              // added to the stats-string field
  int labelChild;        // 0 constitution, 1 attack, 2 defence, 3 magic, 4 resistance, 5 speed
  float fadeTime;        // seconds of each half of the pulse
};

using profile::Stat;
// clang-format off
inline constexpr StatBuffRow kStatBuffs[] = {
    // id  class                   entry       template  local  opponent field               step label fadeTime
    {2,  "Attack1Offline",       "StartAtk", "Atk+",   3,     3,       Stat::Attack,       3,   1,    1.0f},
    {5,  "Speed1Offline",        "StartSpd", "Spd+",   0.75f, 0.75f,   Stat::Speed,        3,   5,    1.0f},
    {8,  "Magic1Offline",        "StartMag", "Mag+",   3,     3,       Stat::Magic,        3,   3,    1.0f},
    {11, "Defense1Offline",      "StartDef", "Def+",   3,     3,       Stat::Defence,      3,   2,    1.0f},
    {14, "Resistance1Offline",   "StartRes", "Res+",   3,     3,       Stat::Resistance,   3,   4,    1.0f},
    {17, "Constitution1Offline", "StartCon", "Con+",   30,    30,      Stat::Constitution, 3,   0,    1.0f},
    {39, "Attack2Offline",       "StartAtk", "Atk++",  10,    10,      Stat::Attack,       10,  1,    0.9f},
    {41, "Speed2Offline",        "StartSpd", "Spd++",  1.75f, 2.75f,   Stat::Speed,        10,  5,    0.9f},
    {44, "Magic2Offline",        "StartMag", "Mag++",  10,    10,      Stat::Magic,        10,  3,    0.9f},
    {47, "Defense2Offline",      "StartDef", "Def++",  10,    10,      Stat::Defence,      10,  2,    0.9f},
    {49, "Resistance2Offline",   "StartRes", "Res++",  10,    10,      Stat::Resistance,   10,  4,    0.9f},
    {54, "Constitution2Offline", "StartCon", "Con++",  100,   100,     Stat::Constitution, 10,  0,    0.9f},
    {74, "Attack3Offline",       "StartAtk", "Atk+++", 30,    30,      Stat::Attack,       30,  1,    0.8f},
    {77, "Speed3Offline",        "StartSpd", "Spd+++", 3,     5.5f,    Stat::Speed,        10,  5,    0.8f},
    {80, "Magic3Offline",        "StartMag", "Mag+++", 30,    30,      Stat::Magic,        30,  3,    0.8f},
    {83, "Defense3Offline",      "StartDef", "Def+++", 30,    30,      Stat::Defence,      30,  2,    0.8f},
    {86, "Resistance3Ofline",    "StartRes", "Res+++", 30,    30,      Stat::Resistance,   30,  4,    0.8f},
    {89, "Constitution3Offline", "StartCon", "Con+++", 300,   300,     Stat::Constitution, 30,  0,    0.8f},
};
// clang-format on

// The label each stat shows above its fighter (by label child) and its glow's colour.
inline constexpr std::string_view kLabelTexts[] = {"CON", "ATK", "DEF", "MAG", "RES", "SPD"};
inline constexpr engine::Color kStatColours[] = {
    engine::Color::Bytes(90, 220, 110),  engine::Color::Bytes(240, 90, 60),
    engine::Color::Bytes(150, 160, 180), engine::Color::Bytes(90, 130, 255),
    engine::Color::Bytes(190, 100, 230), engine::Color::Bytes(250, 220, 80)};

// The pulse's opacities: down to, up to.
inline constexpr float kPulseLow = 0.3f;
inline constexpr float kPulseHigh = 1.0f;
// The glow's template opacity, and how high above the fighter's feet the labels stand (the
// first, one step higher per label child so two buffs' labels do not cover each other).
inline constexpr float kGlowAlpha = 0.9f;
inline constexpr float kLabelHeight = 2.05f;
inline constexpr float kLabelStep = 0.28f;

}  // namespace skirmish::effects::tuning
