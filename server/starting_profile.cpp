#include "server/starting_profile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "server/value_format.h"

namespace skirmish::server {
namespace {

constexpr const char* kBaseStats = "005,005,005,005,005,010,001,001";

// `count` one-digit states joined by ",", all `fill` but those listed in `set`.
std::string DigitList(int count, char fill, const std::vector<std::pair<int, char>>& set = {}) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) text += ',';
    char digit = fill;
    for (const auto& [id, state] : set) {
      if (id == i) digit = state;
    }
    text += digit;
  }
  return text;
}

std::string Repeat(const std::string& field, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? "," : "") + field;
  return text;
}

void Set(std::vector<FieldValue>& values, std::string_view key, std::string value) {
  for (FieldValue& v : values) {
    if (v.field->key == key) {
      v.value = std::move(value);
      return;
    }
  }
  throw std::logic_error("no profile field " + std::string(key));
}

int IdAt(const std::string& ids, int cell) {
  return static_cast<int>(*ParseDecimal(std::string_view(ids).substr(cell * 4, 3)));
}

}  // namespace

std::vector<FieldValue> StartingProfile(const std::string& stamp) {
  const std::vector<std::pair<std::string_view, std::string>> start = {
      {"Exp", "0"},
      {"Level", "1"},
      {"Gold", "100"},
      {"Gems", "0"},
      {"Color", "1111"},
      {"Stats", kBaseStats},
      {"Skills", "001,002,003,000,000,000"},
      {"PlaceLevels", "0,0,0,0"},
      {"Gear", "000,001,000,001,001,000"},
      {"Crowns", "0"},
      {"ClasesLevels", "0001,0001,0001,0001,0001,0001,1"},
      {"Inventory_Gear_Helmets", DigitList(60, '0', {{1, '1'}})},
      {"Inventory_Gear_Armors", DigitList(60, '0', {{1, '2'}})},
      {"Inventory_Gear_Arms", DigitList(60, '0', {{1, '1'}})},
      {"Inventory_Gear_Legs", DigitList(60, '0', {{1, '2'}})},
      {"Inventory_Gear_Weapons", DigitList(60, '0', {{1, '2'}})},
      {"Inventory_Gear_Trinkets", DigitList(60, '0')},
      {"Inventory_Skills", DigitList(108, '0',
                                     [] {
                                       std::vector<std::pair<int, char>> owned;
                                       for (int id = 1; id <= 18; ++id) owned.emplace_back(id, '1');
                                       return owned;
                                     }())},
      {"Inventory_Materials", Repeat("000", 72)},
      {"DailyChest10", stamp},
      {"HoursChest4", stamp},
      {"Heros", std::string(24, '0')},
      {"Fileds", "1,0,0,0,0,0,0,0,0"},
      {"TimeBossFight", stamp},
  };
  std::vector<FieldValue> values;
  for (const auto& [key, value] : start) values.push_back({FindProfileField(key), value});
  return values;
}

std::vector<FieldValue> RivalProfileValues(const RivalProfile& rival,
                                           const gear::GearCatalogue& catalogue,
                                           const std::string& stamp) {
  std::vector<FieldValue> values = StartingProfile(stamp);
  Set(values, "Level", std::to_string(rival.level));
  Set(values, "Crowns", std::to_string(rival.crowns));
  Set(values, "Color", rival.color);
  Set(values, "Skills", rival.skills);
  Set(values, "Gear", rival.gear);

  std::string stats = kBaseStats;
  constexpr std::array<std::string_view, gear::kSlotCount> kInventoryKeys = {
      "Inventory_Gear_Helmets", "Inventory_Gear_Armors",  "Inventory_Gear_Arms",
      "Inventory_Gear_Legs",    "Inventory_Gear_Weapons", "Inventory_Gear_Trinkets"};
  for (int slot = 0; slot < gear::kSlotCount; ++slot) {
    const int id = IdAt(rival.gear, slot);
    const auto modifiers = catalogue.Modifiers(static_cast<gear::Slot>(slot), id);
    if (!modifiers) throw std::runtime_error("rival " + rival.name + " wears an unknown item");
    stats = *AddStats(stats, *modifiers);
    Set(values, kInventoryKeys[slot], DigitList(60, '0', {{id, '2'}}));
  }
  Set(values, "Stats", stats);

  std::vector<std::pair<int, char>> owned;
  for (int id = 1; id <= 18; ++id) owned.emplace_back(id, '1');
  for (int cell = 0; cell < 6; ++cell) owned.emplace_back(IdAt(rival.skills, cell), '1');
  Set(values, "Inventory_Skills", DigitList(108, '0', owned));

  // The rival's class has climbed with its level; the others stay at 1.
  std::string levels;
  for (int c = 1; c <= 6; ++c) {
    char field[16];
    std::snprintf(field, sizeof field, "%04d",
                  c == rival.classDigit ? std::clamp(rival.level * 20, 1, 1000) : 1);
    levels += field;
    levels += ',';
  }
  levels += static_cast<char>('0' + rival.classDigit);
  Set(values, "ClasesLevels", levels);
  return values;
}

}  // namespace skirmish::server
