/*
 * Fills the skill detail view and sells the chosen skill. The two behaviours share the choice only
 * through the store key kSkillIDUnlock: UnlockSkill clears it on start, SetSkillInfo writes it and
 * Unlock reads it back. Unlock takes its facts from the store at the moment of the click, so it
 * does not depend on what the view shows. ShowSkillPrice redraws the price area both on selection
 * and after a purchase.
 */
#include "menu/skills/skill_unlock.h"

#include <charconv>
#include <exception>
#include <iostream>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/skills/skill_equip_panel.h"
#include "menu/skills/skill_tiers.h"
#include "profile/class_levels.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"
#include "profile/skills_inventory.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::IsSkillOwned;
using profile::ProfileStore;
using profile::ProfileWriteRequest;
using profile::SectionOrder;

namespace {

constexpr std::string_view kRefusalToast = "UserMessageSkill";
constexpr engine::Vec3 kToastPosition{385, 600, 0};
constexpr std::size_t kPriceLabel = 0;
constexpr std::size_t kPriceShownWith = 1;
constexpr std::size_t kOwnedMark = 3;
constexpr std::size_t kBuyButton = 1;  // beside the price area
constexpr int kFirstSoldSkill = 19;
constexpr int kLastSoldSkill = 108;

void Show(engine::Object* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}

// Accepts only text that is a number from end to end: empty text, an overflow or trailing
// characters give nullopt, so "12x" is not read as 12.
std::optional<int> ReadInt(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

void ShowSkillPrice(engine::Object* priceSkill, int skillId, bool owned) {
  if (priceSkill == nullptr) return;
  // Hiding everything first clears what the previously selected skill left on show.
  for (std::size_t i = 0; i <= kOwnedMark; ++i) Show(priceSkill->GetChild(i), false);
  const auto tier = TierOfSkill(skillId);
  // An owned skill has nothing to buy: the buy button goes with the price.
  engine::Object* details = priceSkill->parent();
  // A tier 1 skill is not for sale even when the caller says it is not owned; it gets the owned
  // mark.
  const bool forSale = !owned && tier && tier->tier != 1;
  Show(details != nullptr ? details->GetChild(kBuyButton) : nullptr, forSale);
  if (!forSale) {
    // An id outside 1..108 has no tier, so unless it is owned neither a price nor the mark
    // appears.
    if (owned || tier) Show(priceSkill->GetChild(kOwnedMark), true);
    return;
  }
  engine::Object* price = priceSkill->GetChild(kPriceLabel);
  if (price != nullptr)
    if (auto* label = price->GetComponent<engine::ui::Label>())
      label->text = std::string(tier->priceText);
  Show(price, true);
  Show(priceSkill->GetChild(kPriceShownWith), true);
}

void SkillToUnlock::SetTexts(const SkillText& texts) {
  skillName = texts.name;
  skillFormula = std::string(equip_panel::kDamagePrefix) + texts.damage;
  skillText = texts.text;
}

std::vector<SkillText> ReadUnlockTexts() {
  try {
    return ReadSkillTexts(SkillTextsPath());
  } catch (const std::exception& e) {
    std::cerr << "skill texts: " << e.what() << "\n";
    return {};
  }
}

void SkillToUnlock::SetSkillInfo() {
  ProfileStore store = ProfileStore::Of(engine());
  store.SetInt(keys::kSkillIDUnlock, ID);
  equip_panel::SetHolderText(nameSkill.Get(), skillName);
  equip_panel::SetHolderText(formulaSkill.Get(), skillFormula);
  equip_panel::SetHolderText(costSkill.Get(), std::to_string(cost));
  equip_panel::SetHolderText(textSkill.Get(), skillText);
  if (auto* own = object().GetComponent<engine::ui::Image>())
    equip_panel::SetImage(imageSkill.Get(), own->sprite);
  // An inventory that gives no answer for this skill is shown as not owned, but Unlock will not
  // sell from it.
  const bool owned = IsSkillOwned(store.GetString(keys::kInventorySkills), ID).value_or(false);
  ShowSkillPrice(engine().Find("PriceSkill"), ID, owned);
}

// 0 means that no skill is chosen, so a choice left from an earlier visit cannot be bought.
void UnlockSkill::OnStart() { ProfileStore::Of(engine()).SetInt(keys::kSkillIDUnlock, 0); }

void UnlockSkill::Unlock() {
  ProfileStore store = ProfileStore::Of(engine());
  if (store.GetInt(keys::kSkillIDUnlock) == 0) return;
  ID = store.GetInt(keys::kSkillIDUnlock);
  std::string inventory = store.GetString(keys::kInventorySkills);
  const auto owned = IsSkillOwned(inventory, ID);
  // These cases end without a toast. The range check also guarantees that TierOfSkill has a value
  // to dereference below.
  if (!owned || *owned || ID < kFirstSoldSkill || ID > kLastSoldSkill) return;
  const SkillTier tier = *TierOfSkill(ID);
  // Gold that does not parse counts as 0, which is below the price of any sold tier and so leads
  // to the refusal.
  const int gold = ReadInt(store.GetString(keys::kGold)).value_or(0);
  if (gold < tier.price) return Refuse();
  // A class digit outside 1..6 has no level, so it meets no need.
  const std::string levels = store.GetString(keys::kClasesLevels);
  const auto current = profile::ReadCurrentClass(levels);
  const auto level = current ? profile::ReadClassLevel(levels, *current) : std::nullopt;
  if (!level || *level < tier.levelNeeded) return Refuse();

  // The store takes the new values at once, in one commit with the writes that carry them to the
  // server, so the next action (here or on any screen) plans from them; the outbox sends the two
  // writes in order from this scene and every later one.
  profile::WriteSkillOwned(inventory, ID, true);
  const std::string player = store.GetString(keys::kPlayerName);
  // Cannot go negative after the check above. Skill 40 is in tier 3 and costs 1000, so 1500 gold
  // becomes "500".
  const std::string newGold = std::to_string(gold - tier.price);
  profile::CommitAction(
      engine(), {{keys::kGold, newGold}, {keys::kInventorySkills, inventory}},
      {ProfileWriteRequest(player, "Gold", newGold, SectionOrder::ValueFirst),
       ProfileWriteRequest(player, "Inventory_Gear_Skills", inventory, SectionOrder::ValueFirst)});
  ShowSkillPrice(engine().Find("PriceSkill"), ID, true);
}

void UnlockSkill::Refuse() { engine().Instantiate(kRefusalToast, kToastPosition); }

}  // namespace skirmish::menu
