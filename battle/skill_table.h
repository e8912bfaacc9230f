// The skill table: every skill id 1..112 with its effect template, the behaviour class and start
// method on it, the slot icon and mana cost (player skills 1..108 only) and its kind. Plain data:
// the menus read icons, costs and kinds from here without linking any effect.
#pragma once

#include <span>
#include <string_view>

namespace skirmish::battle {

// "Buff" (a stat buff) and "Pet" (a companion) slots are cast once a battle; everything else is
// an attack.
enum class SkillKind { Attack, Buff, Pet };

struct SkillRow {
  int id;
  std::string_view templatePath;
  std::string_view behaviourClass;
  std::string_view startMethod;
  std::string_view icon;  // "" for the raid boss's skills
  int manaCost;           // 0 for the raid boss's skills (their slots carry their own)
  SkillKind kind;
};

inline constexpr int kFirstSkillId = 1;
inline constexpr int kLastPlayerSkillId = 108;
inline constexpr int kLastSkillId = 112;

// The icon of a slot that holds no player skill.
inline constexpr std::string_view kNoSkillIcon = "Skills/None";

// All 112 rows in id order.
std::span<const SkillRow> SkillRows();

// The row of `id`, or nullptr outside 1..112.
const SkillRow* FindSkill(int id);

// The slot icon: the row's icon for 1..108, "Skills/None" for any other id.
std::string_view SkillIcon(int id);

// The mana cost: 2..10 for 1..108, 0 for any other id.
int SkillManaCost(int id);

// Attack for 0 and any id without a row.
SkillKind KindOfSkill(int id);

// The slot type text: "Buff", "Pet", or "" for an attack.
std::string_view SkillKindText(SkillKind kind);

}  // namespace skirmish::battle
