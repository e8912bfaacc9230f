// The server's own content, read from its data folder: item names and recipes, skill texts, the
// shop offer, the raid boss, the rival fighters seeded into a fresh database and the names no
// player may take.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/skill_texts.h"

namespace skirmish::server {

struct GearText {
  std::string name;
  std::string recipe;  // twelve 3-digit fields joined by ","
};

struct RivalProfile {
  std::string name;
  int classDigit = 1;
  int level = 1;
  int crowns = 0;
  std::string gear;    // gear string
  std::string skills;  // skills string
  std::string color;   // colour string
  std::string stats;   // the stats its gear adds to; empty: a new fighter's
};

struct RaidBossInfo {
  std::string name;
  long long maxLife = 0;
  int weekDays = 7;
};

inline constexpr int kGearSlots = 6;
inline constexpr int kGearItems = 60;
inline constexpr int kSkills = kTextedSkills;

// The item kinds of the item info query, in gear-string order.
inline constexpr std::array<std::string_view, kGearSlots> kGearTypeNames = {
    "Helmets", "Armors", "Gauntlets", "Grebes", "Weapons", "Trinkets"};

class ServerContent {
 public:
  // Reads gear_items.tsv, skills.tsv and world.json from `dir`. Throws std::runtime_error naming
  // the file and row of the first fault.
  static ServerContent Load(const std::filesystem::path& dir);
  // The content folder shipped with the game: <data dir>/server.
  static std::filesystem::path DefaultDir();

  // slot 0..5, id 1..60; nullptr otherwise.
  const GearText* Gear(int slot, int id) const;
  // id 1..108; nullptr otherwise.
  const SkillText* Skill(int id) const;

  const std::string& ShopOffer() const { return shopOffer_; }
  const RaidBossInfo& RaidBoss() const { return raidBoss_; }
  const std::vector<RivalProfile>& Rivals() const { return rivals_; }
  bool IsReservedName(std::string_view name) const;

 private:
  std::array<std::vector<GearText>, kGearSlots> gear_;
  std::vector<SkillText> skills_;
  std::string shopOffer_;
  RaidBossInfo raidBoss_;
  std::vector<RivalProfile> rivals_;
  std::vector<std::string> reservedNames_;
};

}  // namespace skirmish::server
