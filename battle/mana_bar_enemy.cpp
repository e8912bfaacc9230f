/*
 * Runs the opponent's casting from one per-frame update. Nothing moves until StartEnemyBar has run
 * and the run flag reads 1; the first such frame sorts the slots into lists. From then on a frame
 * refills the image, derives the mana from its fill, and either tries the current pick or makes a
 * new one, not both. A pick therefore waits at least one frame for its cast and blocks other picks
 * until the mana covers it or its slot is gone.
 */
#include "battle/mana_bar_enemy.h"

#include <cmath>

#include "battle/mana_bar.h"
#include "battle/skill.h"
#include "battle/skill_table.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

namespace {
Skill* SkillOf(const engine::ObjectRef& ref) {
  engine::Object* slot = ref.Get();
  return slot != nullptr ? slot->GetComponent<Skill>() : nullptr;
}
std::string_view KindText(SkillKind kind) { return SkillKindText(kind); }
}  // namespace

void ManaBarEnemy::StartEnemyBar() {
  sceneName = engine().ActiveSceneName();
  const std::string stats =
      profile::ProfileStore::Of(engine()).GetString(profile::keys::kEnemyStats);
  // A stat that yields no value counts as 0, which still leaves the base rate: 0 gives 0.05 fill
  // per second, 1 gives 0.051.
  const int reg = profile::ReadStat(stats, profile::Stat::ManaRegeneration).value_or(0);
  manaReg = ManaBar::RegenerationPerSecond(static_cast<float>(reg));
  started = true;
}

void ManaBarEnemy::Pick(const engine::ObjectRef& slot) {
  skillToCast = slot;
  skillSelected = slot.id() != 0;
}

void ManaBarEnemy::PickFrom(std::vector<engine::ObjectRef>& list, std::string_view kind) {
  for (auto it = list.begin(); it != list.end(); ++it) {
    const Skill* s = SkillOf(*it);
    if (s == nullptr || s->isUsed || s->type != kind) continue;
    Pick(*it);
    // Erasing invalidates `it`, so the pick is taken first and the loop ends right after.
    list.erase(it);
    return;
  }
}

void ManaBarEnemy::FindOnce() {
  found_ = true;
  manaBarRun_ = profile::ProfileStore::Of(engine()).HoldInt(profile::keys::kManaBarRun);
  image_ = object().GetComponent<engine::ui::Image>();
}

void ManaBarEnemy::OnUpdate() {
  if (!found_) FindOnce();
  if (!started || manaBarRun_.Get() != 1) return;
  if (!skillsVerified) {
    for (const engine::ObjectRef& slot : {skill1, skill2, skill3, skill4, skill5, skill6}) {
      // Takes all six slots, buffs and pets included; the random choice below filters them by
      // kind.
      skillsList.push_back(slot);
      const Skill* s = SkillOf(slot);
      if (s == nullptr) continue;
      if (s->type == KindText(SkillKind::Buff))
        skillsBuff.push_back(slot);
      else if (s->type == KindText(SkillKind::Pet))
        skillsPets.push_back(slot);
    }
    skillsVerified = true;
  }
  engine::ui::Image* image = image_.Get();
  if (image == nullptr) return;
  ManaBar::Refill(*image, manaReg, engine().time().deltaTime);
  // Rounded down: a fill of 0.37 is 3 mana, so a cost of 4 still waits.
  mana = std::floor(image->fillAmount() * 10);

  if (skillSelected) {
    Skill* s = SkillOf(skillToCast);
    if (s == nullptr) {
      Pick({});  // no slot, or one that is gone
    } else if (mana >= s->cost) {
      s->CastSkill();  // refused by a running cooldown: the pick is dropped all the same
      Pick({});
    }
    return;
  }
  if (!skillsBuff.empty()) {
    PickFrom(skillsBuff, KindText(SkillKind::Buff));
    return;
  }
  if (!skillsPets.empty()) {
    PickFrom(skillsPets, KindText(SkillKind::Pet));
    return;
  }
  // Rebuilt for each choice, so slots that have gone since drop out; ID 0 marks an empty slot.
  randomSkill.clear();
  for (const engine::ObjectRef& slot : skillsList)
    if (const Skill* s = SkillOf(slot); s != nullptr && s->ID != 0 &&
                                        s->type != KindText(SkillKind::Buff) &&
                                        s->type != KindText(SkillKind::Pet))
      randomSkill.push_back(slot);
  if (randomSkill.empty()) return;
  const int r = engine().random().Range(0, static_cast<int>(randomSkill.size()));
  Pick(randomSkill[static_cast<size_t>(r)]);
}

}  // namespace skirmish::battle
