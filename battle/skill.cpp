/*
 * Runs a skill slot from click to cooldown. `SetInfo` takes in the id and cost the slot holds, and
 * `CastSkill` checks mana and cooldown, asks the `SkillsManager` for a plan, pays and has it
 * carried out. The six slots of a side find each other by name, and a successful cast starts the
 * cooldown on them together. The mana bar's fill is itself the store of mana, with a full bar
 * worth 10.
 */
#include "battle/skill.h"

#include <algorithm>
#include <sstream>

#include "battle/battle_tuning.h"
#include "battle/cast_context.h"
#include "battle/skill_table.h"
#include "battle/skills_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

namespace {
// Null when the bar's object is gone or has no image; `CastSkill` then refuses the cast.
engine::ui::Image* BarImage(const engine::ObjectRef& bar) {
  engine::Object* o = bar.Get();
  return o != nullptr ? o->GetComponent<engine::ui::Image>() : nullptr;
}
// A stream drops trailing zeros, so 3 shows as "3" where `std::to_string` would give "3.000000".
std::string CostText(float cost) {
  std::ostringstream out;
  out << cost;
  return out.str();
}
}  // namespace

float Skill::ReloadSeconds(float cooldownStat) {
  // A stat of 50 gives 3 - 0.5 = 2.5 seconds before the floor is applied.
  return std::max(3 - cooldownStat / 100, tuning::kShortestReload);
}

void Skill::FindSide() {
  const std::string suffix = isPlayer ? "" : "Enemy";
  engine::ObjectRef* slots[] = {&Skill1, &Skill2, &Skill3, &Skill4, &Skill5, &Skill6};
  for (int i = 0; i < 6; ++i) *slots[i] = engine().Find("Skill" + std::to_string(i + 1) + suffix);
}

engine::Object* Skill::SlotAt(int index) const {
  const engine::ObjectRef* const slots[] = {&Skill1, &Skill2, &Skill3, &Skill4, &Skill5, &Skill6};
  return slots[index]->Get();
}

void Skill::OnStart() {
  FindSide();
  if (isPlayer) {
    manaBar = engine().Find("ManaBar");
    caster = profile::ProfileStore::Of(engine()).GetString(profile::keys::kPlayerName);
  } else {
    manaBar = engine().Find("ManaBarEnemy");
  }
  if (KindOfSkill(ID) != SkillKind::Attack) type = SkillKindText(KindOfSkill(ID));
  skillsManager = engine().Find("SkillsManager");
}

// Set `ID`, `cost` and `isPlayer` first and call this again after changing them: the label, type
// and cooldown stat are refreshed here, not at each cast.
void Skill::SetInfo() {
  FindSide();
  getStats = profile::ProfileStore::Of(engine()).GetString(isPlayer ? profile::keys::kStats
                                                                    : profile::keys::kEnemyStats);
  if (KindOfSkill(ID) != SkillKind::Attack) type = SkillKindText(KindOfSkill(ID));
  skillsManager = engine().Find("SkillsManager");
  if (engine::Object* text = object().GetChild(0))
    if (auto* label = text->GetComponentInChildren<engine::ui::Label>())
      label->text = cost > 0 ? CostText(cost) : "";  // an empty slot shows no cost
  // A missing stat counts as 0, which means the full three seconds.
  cooldown =
      static_cast<float>(profile::ReadStat(getStats, profile::Stat::CooldownReduction).value_or(0));
}

engine::Object* Skill::CasterObject() {
  if (!isPlayer) {
    engine::Object* holder = object().parent();
    casterObject = holder != nullptr ? holder->parent() : nullptr;
  } else if (engine::Object* held = casterObject.Get(); held == nullptr || held->name() != caster) {
    casterObject = engine().Find(caster);  // once, or again once the fighter is gone
  }
  return casterObject.Get();
}

void Skill::CastSkill() {
  // Zero cost marks an empty slot.
  if (cost == 0) return;
  engine::Object* from = CasterObject();
  // The opponent's caster is its object as it is named now, taken again at every cast.
  if (!isPlayer && from != nullptr) caster = from->name();
  auto* mana = BarImage(manaBar);
  // A cost of 3 needs a fill of at least 0.3.
  if (mana == nullptr || mana->fillAmount() < cost / 10 || isReloading) return;
  engine::Object* managerObject = skillsManager.Get();
  auto* manager = managerObject != nullptr ? managerObject->GetComponent<SkillsManager>() : nullptr;
  if (manager == nullptr) return;
  // Who casts is decided once, from the held caster; a caster gone leaves the context empty.
  CastContext cast;
  if (from != nullptr)
    cast = MakeCastContext(engine(), *from, isPlayer);
  else
    cast.nameplay = caster;
  // A cast that would create nothing (an id not built yet, a caster gone) costs nothing either.
  const SkillsManager::Plan plan = manager->PlanCast(ID, cast);
  if (!plan) return;
  mana->SetFillAmount(mana->fillAmount() - cost / 10);
  manager->Carry(plan, cast);
  // Includes this slot itself; slots that were not found are skipped.
  for (int i = 0; i < 6; ++i)
    if (engine::Object* slot = SlotAt(i))
      if (auto* s = slot->GetComponent<Skill>()) s->StartCooldown();
  // Attacks can be cast again after the cooldown; other kinds switch their button off after one
  // cast.
  if (KindOfSkill(ID) != SkillKind::Attack) {
    if (auto* button = object().GetComponent<engine::ui::Button>()) button->interactable = false;
    isUsed = true;
  }
}

engine::ui::Image* Skill::Overlay() {
  if (!overlaySought_) {
    // Set before the search, so a slot without a shade is not searched again each frame.
    overlaySought_ = true;
    if (engine::Object* shade = object().GetChild(1))
      overlay_ = shade->GetComponent<engine::ui::Image>();
  }
  return overlay_.Get();
}

void Skill::StartCooldown() {
  isReloading = true;
  StartRoutine(Reload());
}

engine::Routine Skill::Reload() {
  if (auto* overlay = Overlay()) overlay->SetFillAmount(1);
  // Fixed for this run; a changed stat counts from the next cooldown.
  timeReload = ReloadSeconds(cooldown);
  co_await engine::WaitSeconds(timeReload);
  isReloading = false;
}

void Skill::OnUpdate() {
  auto* overlay = Overlay();
  if (overlay == nullptr || overlay->fillAmount() <= 0 || timeReload <= 0) return;
  // Empties the shade over `timeReload` seconds: at 2.5 seconds, a 0.02-second frame takes off
  // 0.008. This is display only; the timer in `Reload` ends the cooldown.
  overlay->SetFillAmount(overlay->fillAmount() - (1 / timeReload) * engine().time().deltaTime);
}

}  // namespace skirmish::battle
