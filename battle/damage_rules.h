// The damage-type rule: how a raw hit becomes lost health for each kind of target, and which hurt
// sound a hit plays. Free functions over the values they need, so every fighter applies them alike.
#pragma once

namespace skirmish::battle {

struct Stat;

// Damage types: 0 true, 1 physical (defence), 2 magical (resistance), 3 both.
enum class DamageTarget { Fighter, RaidBoss, Trainer };

struct DamageResult {
  float amount = 0;
  bool changesHealth = false;
};

DamageResult DamageAmount(DamageTarget target, float dmg, int type, float def, float res);

// Heals below 1 heal 1.
float HealAmount(float heal);

// A controller's hit on its `health`: the amount by the type table, taken off where the table says
// so. Returns the amount, which the number shows whether or not health changed.
float TakeDamage(Stat& health, DamageTarget target, float dmg, int type, float def, float res);
// A controller's heal: at most up to the maximum. Returns the amount shown (not the health gained).
float TakeHeal(Stat& health, float heal);

// The hurt clip (1..6) for the draw k in 0..2.
int HurtClip(bool female, bool raidBoss, int k);

}  // namespace skirmish::battle
