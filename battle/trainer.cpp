/*
 * Turns a hit on the dummy into a floating number, worked out from the dummy's current defence and
 * resistance, and lets a panel step those two. Both behaviours start from the local player's own
 * profile stats; from then on the panel reads and changes the dummy's fields.
 */
#include "battle/trainer.h"

#include "battle/battle_tuning.h"
#include "battle/damage_rules.h"
#include "battle/dmg_text.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

namespace {
// Gives 0 when the stat cannot be read from the profile string.
int PlayerStat(engine::Engine& e, profile::Stat stat) {
  return profile::ReadStat(profile::ProfileStore::Of(e).GetString(profile::keys::kStats), stat)
      .value_or(0);
}
}  // namespace

void Trainer::OnStart() {
  def = PlayerStat(engine(), profile::Stat::Defence);
  res = PlayerStat(engine(), profile::Stat::Resistance);
}

void Trainer::GetDmg(float dmg, int type) {
  const float amount = DamageAmount(DamageTarget::Trainer, dmg, type, static_cast<float>(def),
                                    static_cast<float>(res))
                           .amount;
  lastShown_ = amount;
  ++hits_;
  dmgNumber_.Show(object(), textDmg, amount);
}

Trainer* TrainerHUD::Dummy() const { return trainer ? trainer->GetComponent<Trainer>() : nullptr; }

// Reads the profile, not the dummy, so the first texts are right whichever of the two starts
// first.
void TrainerHUD::OnStart() {
  if (def) def->text = "def = " + std::to_string(PlayerStat(engine(), profile::Stat::Defence));
  if (res) res->text = "res = " + std::to_string(PlayerStat(engine(), profile::Stat::Resistance));
}

void TrainerHUD::Show() {
  Trainer* t = Dummy();
  if (t == nullptr) return;
  if (def) def->text = "def = " + std::to_string(t->def);
  if (res) res->text = "res = " + std::to_string(t->res);
}

// The limit is tested before the step. A starting value outside the range is not clamped: the
// buttons only move it back toward the range.
void TrainerHUD::IncreaseDef() {
  if (Trainer* t = Dummy(); t != nullptr && t->def <= tuning::kTrainerStatMax - 1) ++t->def, Show();
}
void TrainerHUD::IncreaseRes() {
  if (Trainer* t = Dummy(); t != nullptr && t->res <= tuning::kTrainerStatMax - 1) ++t->res, Show();
}
void TrainerHUD::DecreaseDef() {
  if (Trainer* t = Dummy(); t != nullptr && t->def >= tuning::kTrainerStatMin + 1) --t->def, Show();
}
void TrainerHUD::DecreaseRes() {
  if (Trainer* t = Dummy(); t != nullptr && t->res >= tuning::kTrainerStatMin + 1) --t->res, Show();
}

}  // namespace skirmish::battle
