/*
 * Decides whether well-formed values about to be stored in a profile could really have come from a
 * game. RefusalOf looks up the Rule of each written value by its key and runs that rule's check,
 * stopping at the first one that gives a reason. A check gets the value and a Context whose View
 * shows the profile as it will stand after the write, so values written together are judged
 * together. The checks take the value's text format as given, so callers must have tested it
 * first.
 */
#include "server/profile_rules.h"

#include <algorithm>
#include <array>

#include "profile/class_levels.h"
#include "profile/level_table.h"
#include "profile/stats_string.h"
#include "server/value_format.h"

namespace skirmish::server {
namespace {

constexpr int kGearSlotCount = gear::kSlotCount;
// A slot's index here is also its place in the gear string and its gear::Slot value, so both
// arrays must keep that order.
constexpr std::array<std::string_view, kGearSlotCount> kSlotNames = {
    "helmet", "armour", "arms item", "legs item", "weapon", "trinket"};
// Each name must equal a key of ProfileFields(): View answers an unknown key with an empty text,
// and Gear would then refuse every item of that slot as not crafted.
constexpr std::array<std::string_view, kGearSlotCount> kInventoryKeys = {
    "Inventory_Gear_Helmets", "Inventory_Gear_Armors",  "Inventory_Gear_Arms",
    "Inventory_Gear_Legs",    "Inventory_Gear_Weapons", "Inventory_Gear_Trinkets"};

// The profile as it would be after the write.
class View {
 public:
  View(std::span<const FieldValue> written, std::span<const std::string> stored)
      : written_(written), stored_(stored) {}

  // Written values win over stored ones, so a write that both crafts a weapon and equips it passes
  // although the stored inventory still lacks it.
  std::string_view operator[](std::string_view key) const {
    for (const FieldValue& value : written_) {
      if (value.field->key == key) return value.value;
    }
    const auto fields = ProfileFields();
    // `stored` carries no keys, so a value is found by its index in ProfileFields(); fields beyond
    // the end of a shorter list read as empty.
    for (std::size_t i = 0; i < fields.size() && i < stored_.size(); ++i) {
      if (fields[i].key == key) return stored_[i];
    }
    return {};
  }

 private:
  std::span<const FieldValue> written_;
  std::span<const std::string> stored_;
};

struct Context {
  const View& after;
  const gear::GearCatalogue& catalogue;
  std::string_view label;
};

using Refusal = std::optional<std::string>;
using Check = Refusal (*)(std::string_view value, const Context& context);

// The three-digit ids of a gear or skills string (already in its format).
std::array<int, 6> Ids(std::string_view ids) {
  std::array<int, 6> out{};
  // An id takes three characters and a separator one, so the third id starts at 2 * 4 = 8. The
  // parse is not tested, which is why Stats checks the gear's format before it calls this.
  for (int i = 0; i < 6; ++i) out[i] = static_cast<int>(*ParseDecimal(ids.substr(i * 4, 3)));
  return out;
}

Refusal Counter(std::string_view value, const Context& c) {
  if (*ParseDecimal(value) <= kMostOfACounter) return std::nullopt;
  return std::string(c.label) + " may be at most " + std::to_string(kMostOfACounter);
}

Refusal Level(std::string_view value, const Context&) {
  const long long level = *ParseDecimal(value);
  if (level >= 1 && level <= profile::kMaxLevel) return std::nullopt;
  return "the level must be 1 to " + std::to_string(profile::kMaxLevel);
}

// Experience beyond the next level's need stays until a later reward, so a fair total can pass
// the current level's row, but never everything the table asks for from level 1 to the last.
Refusal Experience(std::string_view value, const Context&) {
  long long whole = 0;
  // The last level is left out because no level follows it: if the last were 3, the total would be
  // the needs of levels 1 and 2.
  for (int level = 1; level < profile::kMaxLevel; ++level)
    whole += profile::ExperienceNeeded(level);
  if (*ParseDecimal(value) <= whole) return std::nullopt;
  return "more experience than the whole level table asks for";
}

// Every number between the commas (or every digit, for a list with none) at most `kMost`.
template <int kMost, bool kSeparated = true>
Refusal EachAtMost(std::string_view value, const Context& c) {
  std::size_t start = 0;
  while (start < value.size()) {
    // After the last comma find gives npos, which min turns into the end of the text; start then
    // moves past it and the loop ends. With kMost 2, "0,2,3" passes 0 and 2 and is refused at 3.
    // Without separators "0102" is read as 0, 1, 0, 2.
    const std::size_t end = kSeparated ? std::min(value.find(',', start), value.size()) : start + 1;
    if (*ParseDecimal(value.substr(start, end - start)) > kMost)
      return std::string(c.label) + " holds a value above " + std::to_string(kMost);
    start = end + (kSeparated ? 1 : 0);
  }
  return std::nullopt;
}

Refusal Colour(std::string_view value, const Context& c) {
  // Choices count from '1', so a zero never passes: "2663" is the highest look allowed, and "1063"
  // fails at its second digit.
  const auto in = [&](int at, char most) { return value[at] >= '1' && value[at] <= most; };
  if (in(0, '2') && in(1, '6') && in(2, '6') && in(3, '3')) return std::nullopt;
  return std::string(c.label) + " holds a choice outside the palette";
}

Refusal RealDate(std::string_view value, const Context& c) {
  if (IsRealDateTime(value)) return std::nullopt;
  return std::string(c.label) + " is not a real date and time";
}

// Each slot's id is an item of the catalogue, and one the player has crafted.
Refusal Gear(std::string_view value, const Context& c) {
  const auto ids = Ids(value);
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    const int id = ids[slot];
    // Id 0 means nothing is worn there, and it must be skipped before id - 1 becomes a position.
    if (id == 0) continue;
    const std::string item = std::string(kSlotNames[slot]) + " " + std::to_string(id);
    if (c.catalogue.Find(static_cast<gear::Slot>(slot), id) == nullptr)
      return item + " is not an item";
    const std::string_view inventory = c.after[kInventoryKeys[slot]];
    // Items are one digit each with a separator between, so item 3 sits at (3 - 1) * 2 = 4, which
    // in "0,1,2" is '2', crafted. The size test comes first because an inventory never stored is
    // empty.
    const std::size_t at = static_cast<std::size_t>(id - 1) * 2;
    if (at >= inventory.size() || inventory[at] != '2') return item + " is not crafted";
  }
  return std::nullopt;
}

Refusal Skills(std::string_view value, const Context& c) {
  const std::string_view owned = c.after["Inventory_Skills"];
  for (int id : Ids(value)) {
    if (id == 0) continue;
    // Skill 108 sits at 107 * 2 = 214, the last character of an inventory of 108 digits and 107
    // separators.
    if (id > 108) return "skill " + std::to_string(id) + " is not a skill";
    const std::size_t at = static_cast<std::size_t>(id - 1) * 2;
    if (at >= owned.size() || owned[at] != '1')
      return "skill " + std::to_string(id) + " is not owned";
  }
  return std::nullopt;
}

// A fighter's stats are the base stats of a level (the one at its last change of gear, never
// above the current one) plus its gear's modifiers, so no field may pass the current level's
// base plus the worn gear. Unreadable stored values (an account older than these checks) leave
// nothing to compare with.
Refusal Stats(std::string_view value, const Context& c) {
  const auto level = ParseDecimal(c.after["Level"]);
  const std::string_view gear = c.after["Gear"];
  if (!level || !IsValid({ValueFormat::Kind::FieldList, 6, 3}, gear)) return std::nullopt;
  // Checks run in the order of the written values, so a level above the last can get here before
  // Level has refused it; the min keeps the lookup on the last level's row.
  const auto base = profile::ReadStats(
      profile::BaseStats(static_cast<int>(std::min<long long>(*level, profile::kMaxLevel))));
  profile::StatValues most = *base;
  const auto ids = Ids(gear);
  for (int slot = 0; slot < kGearSlotCount; ++slot) {
    const auto modifiers = c.catalogue.Modifiers(static_cast<gear::Slot>(slot), ids[slot]);
    const auto add = modifiers ? profile::ReadStats(*modifiers) : std::nullopt;
    if (!add) return std::nullopt;
    for (int i = 0; i < profile::kStatCount; ++i) most[i] += (*add)[i];
  }
  const auto stats = profile::ReadStats(value);
  // Each field has its own bound: with a base of 20 and six items adding 5 each, 50 passes and 51
  // is refused, whatever the other fields hold.
  for (int i = 0; i < profile::kStatCount; ++i) {
    if ((*stats)[i] > most[i]) return "the stats are above what the level and the gear give";
  }
  return std::nullopt;
}

struct Rule {
  std::string_view key;
  std::string_view label;
  Check check;  // nullptr: the format says all
};

// The order carries no meaning, as rules are found by key. A field without a rule would be stored
// unchecked and be called by its raw key in refusals.
constexpr std::array kRules = {
    Rule{"Exp", "experience", Experience},
    Rule{"Level", "the level", Level},
    Rule{"Gold", "Gold", Counter},
    Rule{"Gems", "Gems", Counter},
    Rule{"Color", "the look", Colour},
    Rule{"Stats", "the stats", Stats},
    Rule{"Skills", "the equipped skills", Skills},
    Rule{"PlaceLevels", "the place levels", EachAtMost<6>},
    Rule{"Gear", "the equipped gear", Gear},
    Rule{"Crowns", "the crowns", Counter},
    Rule{"ClasesLevels", "the class levels", EachAtMost<profile::kMaxClassLevel>},
    Rule{"Inventory_Gear_Helmets", "the helmet inventory", EachAtMost<2>},
    Rule{"Inventory_Gear_Armors", "the armour inventory", EachAtMost<2>},
    Rule{"Inventory_Gear_Arms", "the arms inventory", EachAtMost<2>},
    Rule{"Inventory_Gear_Legs", "the legs inventory", EachAtMost<2>},
    Rule{"Inventory_Gear_Weapons", "the weapon inventory", EachAtMost<2>},
    Rule{"Inventory_Gear_Trinkets", "the trinket inventory", EachAtMost<2>},
    Rule{"Inventory_Skills", "the skills owned", EachAtMost<1>},
    Rule{"Inventory_Materials", "the materials", nullptr},
    Rule{"DailyChest10", "the daily chest's time", RealDate},
    Rule{"HoursChest4", "the four-hour chest's time", RealDate},
    Rule{"Heros", "the heroes beaten", EachAtMost<1, false>},
    Rule{"Fileds", "the fields", nullptr},
    Rule{"TimeBossFight", "the raid fight's time", RealDate},
};

const Rule* FindRule(std::string_view key) {
  for (const Rule& rule : kRules) {
    if (rule.key == key) return &rule;
  }
  return nullptr;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

std::string_view FieldLabel(const ProfileField& field) {
  const Rule* rule = FindRule(field.key);
  return rule != nullptr ? rule->label : field.key;
}

bool IsRealDateTime(std::string_view text) {
  if (!IsValid({ValueFormat::Kind::DateTime}, text)) return false;
  std::array<int, 6> parts{};  // day, month, year, hour, minute, second
  std::size_t start = 0;
  // Each turn reads one run of digits and steps over a single separator; the format test above is
  // what guarantees six runs.
  for (int& part : parts) {
    std::size_t end = start;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    part = static_cast<int>(*ParseDecimal(text.substr(start, end - start)));
    start = end + 1;
  }
  const auto [day, month, year, hour, minute, second] = parts;
  constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month has to be in range before it indexes kDays.
  if (year < 1 || month < 1 || month > 12 || hour > 23 || minute > 59 || second > 59) return false;
  // February 2024 gets 28 + 1 = 29 days, while 1900 divides by 100 but not by 400 and stays at 28.
  const int days = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day >= 1 && day <= days;
}

std::optional<std::string> RefusalOf(std::span<const FieldValue> written,
                                     std::span<const std::string> stored,
                                     const gear::GearCatalogue& catalogue) {
  const View after(written, stored);
  for (const FieldValue& value : written) {
    const Rule* rule = FindRule(value.field->key);
    if (rule == nullptr || rule->check == nullptr) continue;
    // The label travels in the Context so that one check, such as Counter, can name Gold, Gems or
    // the crowns in its reason.
    if (auto refusal = rule->check(value.value, {after, catalogue, rule->label})) return refusal;
  }
  return std::nullopt;
}

}  // namespace skirmish::server
