// The character sheet of the main-menu loader: texts, preview, the menu's stats and skill icons.
#include <charconv>
#include <string>

#include "battle/skill_icons.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "gear/figure_pieces.h"
#include "gear/figure_rules.h"
#include "menu/checked_refs.h"
#include "menu/mainmenu/menu_sounds.h"
#include "menu/mainmenu/menu_stats.h"
#include "menu/mainmenu/update_from_database.h"
#include "profile/amount_counter.h"
#include "profile/appearance.h"
#include "profile/class_levels.h"
#include "profile/colour_string.h"
#include "profile/field_edit.h"
#include "profile/level_table.h"
#include "profile/player_classes.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::menu {

namespace keys = profile::keys;
using profile::BodyPart;
using profile::EyeOrHairColour;
using profile::kCurrentClassPosition;
using profile::kFemaleGender;
using profile::ProfileStore;
using profile::ReadDigits;

namespace {

// Eight zero fields: adding them changes no stat, so an unknown item can take the same path as a
// known one.
constexpr std::string_view kNoModifiers = "000,000,000,000,000,000,000,000";
// Gear and skills texts are three-digit fields, each a comma apart, so field n, counted from 0,
// starts at character 4n.
constexpr std::size_t kFieldStep = 4;
constexpr std::size_t kFieldWidth = 3;
constexpr int kEquipPages = 6;
constexpr int kLifePerConstitution = 10;

// Accepts the text only when the number takes up all of it: "12" gives 12, while "12x", an empty
// text or a number too large for int gives the fallback.
int ReadIntOr(std::string_view text, int fallback) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return fallback;
  return value;
}

}  // namespace

// Builds the whole sheet from the stored profile. The order matters: the base stats go into
// StatsAux first, each gear item then adds to them with AdjustStats off, and the life is read from
// the finished sum. Only at the end do AdjustStats and setTime go on, which turns later gear
// setters into equip changes and lets OnUpdate run the chest timers.
void UpdateFromDatabase::SetInfo() {
  ProfileStore store = ProfileStore::Of(engine());
  Show(inventoryMenu, true);
  Show(craftMenu, true);
  Show(equipMenu, true);

  SetText(PlayerName, store.GetString(keys::kPlayerName));
  SetText(PlayerLevel, store.GetString(keys::kLevel));

  // An unreadable level counts as 0 for the experience and the base stats, while the label above
  // shows the text as stored.
  const int level = ReadIntOr(store.GetString(keys::kLevel), 0);
  const std::string exp = store.GetString(keys::kExp);
  const int needed = profile::ExperienceNeeded(level);
  SetText(PlayerExp, exp + "/" + std::to_string(needed));
  if (auto* bar = fillBarExp.Get())
    bar->SetFillAmount(
        profile::ExperienceFill(static_cast<float>(ReadIntOr(exp, 0)), static_cast<float>(needed)));
  // The sheet's Gold, Gems and Crowns and every other counter (the top bar's, the shop's) show
  // the downloaded amounts.
  profile::ShowStoredAmounts(engine());

  const std::string levels = store.GetString(keys::kClasesLevels);
  // The size check guards the index into a short or empty text. A digit outside 1 to 6 leaves the
  // badge as it is.
  if (auto* icon = PlayerClass.Get(); icon && levels.size() > kCurrentClassPosition) {
    const char digit = levels[kCurrentClassPosition];
    if (digit >= '1' && digit <= '6') icon->SetSprite(profile::ClassName(digit - '0'));
  }

  // Assigned, not added to, so building the sheet again does not pile the gear onto the previous
  // sum.
  StatsAux = profile::BaseStats(level);
  BuildPreviewBody();

  AdjustStats = false;
  GearSection = 0;
  const std::string gearString = store.GetString(keys::kGear);
  // "021,035" puts item 21 in slot 0 and item 35 in slot 1. GearSection also advances past an
  // unreadable field, so the fields after it keep their slots; fields beyond the last slot are
  // ignored.
  for (std::size_t at = 0; at + kFieldWidth <= gearString.size(); at += kFieldStep) {
    const auto id = ReadDigits(gearString, at, kFieldWidth);
    if (id && GearSection < gear::kSlotCount) SetGear(static_cast<gear::Slot>(GearSection), *id);
    ++GearSection;
  }
  // SetGear shows the life only for the trinket, so this call covers a gear text with no readable
  // trinket field.
  ShowLife();

  const std::string skills = store.GetString(keys::kSkills);
  int slot = 1;
  // An unreadable field becomes skill 0 and still takes up its slot.
  for (std::size_t at = 0; at + kFieldWidth <= skills.size(); at += kFieldStep, ++slot)
    SetSkills(ReadDigits(skills, at, kFieldWidth).value_or(0), slot);

  if (engine::Object* source = audioSource.Get())
    if (auto* music = source->GetComponent<engine::AudioSource>(); music && !music->clip)
      music->clip = MenuMusic();
  Show(audioSource, true);
  Show(inventoryMenu, false);
  for (const engine::ObjectRef& panel : craftPanels) Show(panel, false);
  Show(equipMenu, false);
  // The pages are children 1 to 6; child 0 is not touched.
  for (int i = 1; i <= kEquipPages; ++i) Show(Child(equipMenu, static_cast<std::size_t>(i)), false);
  Show(loadingMenu, false);

  AdjustStats = true;
  setTime = true;
}

// Dresses the preview in the stored gender and colours. An unreadable colour text changes nothing,
// and only the female gender replaces the sprites; otherwise the images keep those they have.
void UpdateFromDatabase::BuildPreviewBody() {
  const auto colour = profile::ReadColourString(ProfileStore::Of(engine()).GetString(keys::kColor));
  if (!colour) return;
  const std::pair<engine::ComponentRef<engine::ui::Image>, BodyPart> parts[] = {
      {PlayerHead, BodyPart::Head},         {PlayerHair, BodyPart::Hair},
      {PlayerBackHair, BodyPart::BackHair}, {PlayerFace, BodyPart::Face},
      {PlayerEyes, BodyPart::Eyes},         {PlayerBody, BodyPart::Body},
      {PlayerArmRight, BodyPart::RightArm}, {PlayerArmLeft, BodyPart::LeftArm},
      {PlayerLegRight, BodyPart::RightLeg}, {PlayerLegLeft, BodyPart::LeftLeg},
  };
  if (colour->gender == kFemaleGender) {
    for (const auto& [image, part] : parts)
      if (auto* shown = image.Get())
        gear::ShowOnImage(*shown, profile::BodySpritePath(part, kFemaleGender), previewScale);
  }
  // A colour that gives no value leaves the tint as it was; the same holds for the hair and the
  // skin below.
  if (const auto eyes = EyeOrHairColour(colour->eyes); eyes && PlayerEyes)
    PlayerEyes->color = *eyes;
  if (const auto hair = EyeOrHairColour(colour->hair)) {
    for (const auto& image : {PlayerHair, PlayerBackHair})
      if (auto* shown = image.Get()) shown->color = *hair;
  }
  // The face image is not in this list, so it keeps its own colour.
  if (const auto skin = profile::SkinTone(colour->skin)) {
    for (const auto& image :
         {PlayerHead, PlayerBody, PlayerArmRight, PlayerArmLeft, PlayerLegRight, PlayerLegLeft})
      if (auto* shown = image.Get()) shown->color = *skin;
  }
}

// Matched by position, so the order must follow the fields of gear::UiPieces: swapping right and
// left would still compile.
gear::UiPieces UpdateFromDatabase::GearPieces() const {
  return {PlayerHelmet.Get(),       PlayerArmor.Get(),         PlayerArmorArmRight.Get(),
          PlayerArmorArmLeft.Get(), PlayerArmorLegRight.Get(), PlayerArmorLegLeft.Get(),
          PlayerWeapon.Get(),       PlayerTrinket.Get()};
}

// Dresses the slot, then passes the item's modifiers to ChangeStats through changeValues, which
// must therefore be set before that call.
void UpdateFromDatabase::SetGear(gear::Slot slot, int itemId) {
  const gear::SlotDress plan = gear::PlanSlot(gear::Dresser::MenuFigure, slot, itemId);
  gear::ApplyToUi(plan, GearPieces(), previewScale);
  // An id the catalogue does not know adds nothing: the modifiers of the previous item must not
  // be counted a second time.
  changeValues = plan.modifiers.value_or(std::string(kNoModifiers));
  ChangeStats();
  if (slot == gear::Slot::Trinket) ShowLife();
}

// With AdjustStats on, these setters expect the replaced item's modifiers under kStatsToSustract
// before the call.
void UpdateFromDatabase::SetHelmet(int Gearvalue) { SetGear(gear::Slot::Helmet, Gearvalue); }
void UpdateFromDatabase::SetArmor(int Gearvalue) { SetGear(gear::Slot::Armour, Gearvalue); }
void UpdateFromDatabase::SetArmorArms(int Gearvalue) { SetGear(gear::Slot::Arms, Gearvalue); }
void UpdateFromDatabase::SetArmorLegs(int Gearvalue) { SetGear(gear::Slot::Legs, Gearvalue); }
void UpdateFromDatabase::SetArmorWeapon(int Gearvalue) { SetGear(gear::Slot::Weapon, Gearvalue); }
void UpdateFromDatabase::SetArmorTrinket(int Gearvalue) { SetGear(gear::Slot::Trinket, Gearvalue); }

// Adds the new item in changeValues to StatsAux and, on an equip change, takes the replaced item
// off. With a stat at 7, a new item giving 1 and an old one that gave 1, it goes to 8 and back to
// 7. After an equip change changeValues holds the subtracted text, not the new item's.
void UpdateFromDatabase::ChangeStats() {
  AddStatFields(StatsAux, changeValues, +1);
  if (AdjustStats) {
    ProfileStore store = ProfileStore::Of(engine());
    changeValues = store.GetString(keys::kStatsToSustract);
    // Nothing (or a garbled text) to take off: storing the sum would count the replaced item
    // twice, so the stored stats and the life stay as they are.
    if (AddStatFields(StatsAux, changeValues, -1)) {
      store.SetString(keys::kStats, StatsAux);
      ShowLife();
    }
  }
  // A garbled sum leaves the labels with the last good values.
  if (!profile::IsStatsString(StatsAux)) return;
  statsRes = StatsText(StatsAux);
  SetText(PlayerStats, statsRes);
  // Each value into its column, so it sits under its caption whatever its width.
  const auto columns = StatColumnTexts(statsRes);
  for (std::size_t i = 0; i < columns.size(); ++i) SetText(PlayerStatColumns[i], columns[i]);
}

// Constitution 6 shows 60. If the field cannot be read, the label keeps its text.
void UpdateFromDatabase::ShowLife() {
  const auto constitution = profile::ReadStat(StatsAux, profile::Stat::Constitution);
  if (constitution) SetText(PlayerLife, std::to_string(kLifePerConstitution * *constitution));
}

void UpdateFromDatabase::SetSkills(int IDSkill, int skillSlot) {
  tmpSprite = engine().assets().FindSprite(battle::MenuSkillIcon(IDSkill));
  // Slots count from 1, so slot 1 is PlayerSkill[0]. SetInfo does not limit its loop, so a skills
  // text with more fields than icons is cut off here.
  if (skillSlot < 1 || skillSlot > static_cast<int>(PlayerSkill.size())) return;
  if (engine::ui::Image* image = PlayerSkill[static_cast<std::size_t>(skillSlot - 1)].Get())
    image->sprite = tmpSprite;
}

}  // namespace skirmish::menu
