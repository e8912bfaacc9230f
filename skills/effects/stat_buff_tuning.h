// The stat buffs, one row each: which live stat and stats-string field a buff raises and by how
// much on each side, the label it shows, and its template's look. The table is written a stat a
// line, its three tiers side by side: a new buff is a new tier, a new stat a new line.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/render/sprite.h"
#include "profile/stats_string.h"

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

// One stat's three buffs: what they share, and each tier's own.
struct BuffTier {
  int id;
  std::string_view behaviourClass;
  std::string_view templateName;
  float localAmount, opponentAmount;
  int step;
};
struct StatBuffs {
  profile::Stat field;
  std::string_view startMethod;
  int labelChild;
  BuffTier tiers[3];
};

using profile::Stat;
// clang-format off
inline constexpr StatBuffs kBuffsByStat[] = {
    // field, entry, label, then for tiers I to III: id, class, template, local, opponent, step
    {Stat::Attack, "StartAtk", 1, {{2, "Attack1Offline", "Atk+", 3, 3, 3}, {39, "Attack2Offline", "Atk++", 10, 10, 10}, {74, "Attack3Offline", "Atk+++", 30, 30, 30}}},
    {Stat::Speed, "StartSpd", 5, {{5, "Speed1Offline", "Spd+", 0.75f, 0.75f, 3}, {41, "Speed2Offline", "Spd++", 1.75f, 2.75f, 10}, {77, "Speed3Offline", "Spd+++", 3, 5.5f, 10}}},
    {Stat::Magic, "StartMag", 3, {{8, "Magic1Offline", "Mag+", 3, 3, 3}, {44, "Magic2Offline", "Mag++", 10, 10, 10}, {80, "Magic3Offline", "Mag+++", 30, 30, 30}}},
    {Stat::Defence, "StartDef", 2, {{11, "Defense1Offline", "Def+", 3, 3, 3}, {47, "Defense2Offline", "Def++", 10, 10, 10}, {83, "Defense3Offline", "Def+++", 30, 30, 30}}},
    {Stat::Resistance, "StartRes", 4, {{14, "Resistance1Offline", "Res+", 3, 3, 3}, {49, "Resistance2Offline", "Res++", 10, 10, 10}, {86, "Resistance3Ofline", "Res+++", 30, 30, 30}}},
    {Stat::Constitution, "StartCon", 0, {{17, "Constitution1Offline", "Con+", 30, 30, 3}, {54, "Constitution2Offline", "Con++", 100, 100, 10}, {89, "Constitution3Offline", "Con+++", 300, 300, 30}}},
};
// clang-format on
// Seconds of each half of the pulse, tier by tier: the higher the buff, the quicker it pulses.
inline constexpr float kTierFadeTimes[] = {1.0f, 0.9f, 0.8f};

// Every buff as one row, tier by tier.
consteval std::array<StatBuffRow, 3 * std::size(kBuffsByStat)> BuffRows() {
  std::array<StatBuffRow, 3 * std::size(kBuffsByStat)> rows{};
  std::size_t k = 0;
  for (int t = 0; t < 3; ++t)
    for (const StatBuffs& stat : kBuffsByStat) {
      const BuffTier& b = stat.tiers[t];
      rows[k++] = {b.id,
                   b.behaviourClass,
                   stat.startMethod,
                   b.templateName,
                   b.localAmount,
                   b.opponentAmount,
                   stat.field,
                   b.step,
                   stat.labelChild,
                   kTierFadeTimes[t]};
    }
  return rows;
}
inline constexpr auto kStatBuffs = BuffRows();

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
