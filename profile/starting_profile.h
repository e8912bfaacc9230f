// The values a new account starts with (what the registration uploads).
#pragma once

#include <string>
#include <string_view>

namespace skirmish::profile::starting {

inline constexpr std::string_view kExp = "0";
inline constexpr std::string_view kLevel = "1";
inline constexpr std::string_view kGold = "100";
inline constexpr std::string_view kGems = "0";
inline constexpr std::string_view kCrowns = "0";
inline constexpr std::string_view kStats = "005,005,005,005,005,010,001,001";
inline constexpr std::string_view kGear = "000,001,000,001,001,000";
inline constexpr std::string_view kPlaceLevels = "0,0,0,0";
inline constexpr std::string_view kHeros = "000000000000000000000000";
// Sent only with the whole starting profile; no profile key holds it.
inline constexpr std::string_view kFileds = "1,0,0,0,0,0,0,0,0";

// "0001,0001,0001,0001,0001,0001," and the class digit (any id outside 1..6 is taken as 1).
std::string ClassLevels(int classId);

// Helmets and arms: the recipe of item 1; armours, legs and weapons: item 1 crafted; trinkets:
// nothing.
std::string HelmetsInventory();
std::string ArmorsInventory();
std::string ArmsInventory();
std::string LegsInventory();
std::string WeaponsInventory();
std::string TrinketsInventory();

// Skills 1..18 owned, 19..108 not.
std::string SkillsInventory();
// All 72 amounts "000".
std::string MaterialsInventory();

}  // namespace skirmish::profile::starting
