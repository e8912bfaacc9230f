/*
 * Answers two questions for each hit, how much to show and whether health drops; DamageAmount
 * gives both together and TakeDamage acts on them. Healing has no such flag: TakeHeal changes
 * health whatever the amount and caps the result at the maximum itself.
 */
#include "battle/damage_rules.h"

#include <algorithm>

#include "battle/stat.h"

namespace skirmish::battle {

DamageResult DamageAmount(DamageTarget target, float dmg, int type, float def, float res) {
  const bool trainer = target == DamageTarget::Trainer;
  switch (type) {
    case 0:
      if (trainer) return {std::max(dmg, 1.0f), false};
      if (target == DamageTarget::RaidBoss) return {0, false};
      // True damage has no floor, but a negative blow (from a negative stat) never heals.
      return {std::max(dmg, 0.0f), true};
    case 1:
      // The 1 is added before the floor applies: 10 against defence 9 gives 2, while against 15 it
      // gives -4, raised to 1.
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

float TakeDamage(Stat& health, DamageTarget target, float dmg, int type, float def, float res) {
  const DamageResult result = DamageAmount(target, dmg, type, def, res);
  if (result.changesHealth) health.SetCurrentVal(health.CurrentVal() - result.amount);
  return result.amount;
}

float TakeHeal(Stat& health, float heal) {
  const float amount = HealAmount(heal);
  // At 45 of 50, a heal of 20 sets 50 and still returns 20.
  if (health.CurrentVal() + amount > health.maxVal)
    health.SetCurrentVal(health.maxVal);
  else
    health.SetCurrentVal(health.CurrentVal() + amount);
  return amount;
}

int HurtClip(bool female, bool raidBoss, int k) {
  if (raidBoss) return k == 1 ? 2 : 1;
  return (female ? 4 : 1) + k;
}

}  // namespace skirmish::battle
