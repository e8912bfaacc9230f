// The stats string: eight three-character signed fields joined by "," (31 characters):
// constitution, attack, defence, magic, resistance, speed, mana regeneration, cooldown reduction.
// A field holds -99..999 as three digits ("042"), "0-" and one digit ("0-5") or "-" and two
// digits ("-12").
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace skirmish::profile {

enum class Stat {
  Constitution = 0,
  Attack,
  Defence,
  Magic,
  Resistance,
  Speed,
  ManaRegeneration,
  CooldownReduction,
};
inline constexpr int kStatCount = 8;
inline constexpr std::size_t kStatsLength = 31;
inline constexpr int kLowestStat = -99;
inline constexpr int kHighestStat = 999;

using StatValues = std::array<int, kStatCount>;

constexpr std::size_t StatPosition(Stat stat) { return static_cast<std::size_t>(stat) * 4; }

// The stats field rule on one three-character field: a leading "-" gives minus the last two
// digits, else a "-" in the middle gives minus the last digit, else the three digits are the
// value. Nothing for any other text.
std::optional<int> ReadStatField(std::string_view field);

// A value as its field text ("pad to three"), held to -99..999 so it always fits.
std::string FormatStatField(int value);

// 31 characters, eight readable fields, "," between them.
bool IsStatsString(std::string_view stats);

std::optional<int> ReadStat(std::string_view stats, Stat stat);
std::optional<StatValues> ReadStats(std::string_view stats);

// Replaces one field by the in-place field edit (the value held to -99..999). False, with `stats`
// unchanged, when it is not a stats string.
bool WriteStat(std::string& stats, Stat stat, int value);

// A stats string of the given values (each held to -99..999).
std::string MakeStatsString(const StatValues& values);

// The speed minus rule: a "-" in character 20 or 21 (a negative speed field) makes a fighter
// immobile.
bool IsImmobile(std::string_view stats);

}  // namespace skirmish::profile
