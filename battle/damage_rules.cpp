#include "battle/damage_rules.h"

#include <algorithm>

namespace skirmish::battle {

DamageResult DamageAmount(DamageTarget target, float dmg, int type, float def, float res) {
  const bool trainer = target == DamageTarget::Trainer;
  switch (type) {
    case 0:
      if (trainer) return {std::max(dmg, 1.0f), false};
      if (target == DamageTarget::RaidBoss) return {0, false};
      return {dmg, true};
    case 1:
      return {std::max(dmg - def + 1, 1.0f), !trainer};
    case 2:
      return {std::max(dmg - res + 1, 1.0f), !trainer};
    case 3:
      return {std::max(dmg - res - def + 1, 1.0f), !trainer};
    default:
      return {trainer ? 1.0f : 0.0f, false};
  }
}

float HealAmount(float heal) { return std::max(heal, 1.0f); }

int HurtClip(bool female, bool raidBoss, int k) {
  if (raidBoss) return k == 1 ? 2 : 1;
  return (female ? 4 : 1) + k;
}

}  // namespace skirmish::battle
