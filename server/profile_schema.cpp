/*
 * Holds the fixed tables that tie a profile key to its column, text format and form sections, and
 * the lookups over them. kFields is the base: the write table points into it, and the download
 * list names its keys. A one-value write goes from its ThingPost value through FindProfileWrite to
 * a section name and a ProfileField, whose format says what the text must look like. The tables do
 * not change once built, so the pointers and spans handed out stay good for the life of the
 * program.
 */
#include "server/profile_schema.h"

#include <array>
#include <cctype>
#include <vector>

namespace skirmish::server {
namespace {

using Kind = ValueFormat::Kind;

constexpr ValueFormat kDecimal{Kind::Decimal};
constexpr ValueFormat kDateTime{Kind::DateTime};
// Six fields of three digits; the profile rules read these strings by fixed position, so a change
// of width or count must be made there too.
constexpr ValueFormat kIds{Kind::FieldList, 6, 3};  // gear and skills strings
// Sixty one-digit fields, one per item of a slot, with item n at character (n - 1) * 2.
constexpr ValueFormat kGearInventory{Kind::FieldList, 60, 1};

// The order is a contract: stored values are passed around as a plain list and matched to these
// fields by index, so moving a row without moving the stored values would pair each with the wrong
// key.
constexpr std::array kFields = {
    ProfileField{"Exp", "exp", kDecimal, "ExpPost"},
    ProfileField{"Level", "level", kDecimal, "LevelPost"},
    ProfileField{"Gold", "gold", kDecimal, "GoldPost"},
    ProfileField{"Gems", "gems", kDecimal, "GemsPost"},
    ProfileField{"Color", "color", {Kind::Digits, 4}, "ColorsPost"},
    ProfileField{"Stats", "stats", {Kind::Stats}, "StatsPost"},
    ProfileField{"Skills", "skills", kIds, "SkillsPost"},
    ProfileField{"PlaceLevels", "place_levels", {Kind::FieldList, 4, 1}, "PlacelevelsPost"},
    ProfileField{"Gear", "gear", kIds, "GearPost"},
    ProfileField{"Crowns", "crowns", kDecimal, "CrownsPost"},
    ProfileField{"ClasesLevels", "clases_levels", {Kind::ClassLevels}, "ClaseslevelsPost"},
    ProfileField{"Inventory_Gear_Helmets", "inv_helmets", kGearInventory, "InventoryhelmetsPost"},
    ProfileField{"Inventory_Gear_Armors", "inv_armors", kGearInventory, "InventoryarmorsPost"},
    ProfileField{"Inventory_Gear_Arms", "inv_arms", kGearInventory, "InventoryarmsPost"},
    ProfileField{"Inventory_Gear_Legs", "inv_legs", kGearInventory, "InventorylegsPost"},
    ProfileField{"Inventory_Gear_Weapons", "inv_weapons", kGearInventory, "InventoryweaponsPost"},
    ProfileField{"Inventory_Gear_Trinkets", "inv_trinkets", kGearInventory,
                 "InventorytrinketsPost"},
    ProfileField{
        "Inventory_Skills", "inv_skills", {Kind::FieldList, 108, 1}, "InventoryskillsPost"},
    ProfileField{
        "Inventory_Materials", "inv_materials", {Kind::FieldList, 72, 3}, "InventorymaterialsPost"},
    ProfileField{"DailyChest10", "daily_chest10", kDateTime, "DailyChest10"},
    ProfileField{"HoursChest4", "hours_chest4", kDateTime, "HoursChest4"},
    ProfileField{"Heros", "heros", {Kind::Digits, 24}, "HerosPost"},
    // Sent only with the whole-profile upload and never downloaded.
    ProfileField{"Fileds", "fileds", {Kind::FieldList, 9, 1}, "FiledsPost"},
    ProfileField{"TimeBossFight", "time_boss_fight", kDateTime, "TimeBossFight"},
};

// The size is spelled out, so one key too many fails to compile, but one too few leaves an empty
// key at the end, which no field matches.
constexpr std::array<std::string_view, 22> kDownloadKeys = {
    "Exp",
    "Level",
    "Gold",
    "Gems",
    "Color",
    "Stats",
    "Skills",
    "PlaceLevels",
    "Gear",
    "Crowns",
    "ClasesLevels",
    "Inventory_Gear_Helmets",
    "Inventory_Gear_Armors",
    "Inventory_Gear_Arms",
    "Inventory_Gear_Legs",
    "Inventory_Gear_Weapons",
    "Inventory_Gear_Trinkets",
    "Inventory_Skills",
    "Inventory_Materials",
    "DailyChest10",
    "HoursChest4",
    "Heros",
};

struct WriteRow {
  std::string_view thing;
  std::string_view key;
};

// The ThingPost values of one-value writes, their sections named by the rule; the skills inventory
// is the one whose ThingPost differs from its key. The two chest stamps (added below) travel under
// their own names.
constexpr std::array<WriteRow, 19> kWriteRows = {{
    {"Gold", "Gold"},
    {"Gems", "Gems"},
    {"Exp", "Exp"},
    {"Level", "Level"},
    {"Crowns", "Crowns"},
    {"Skills", "Skills"},
    {"Gear", "Gear"},
    {"Stats", "Stats"},
    {"PlaceLevels", "PlaceLevels"},
    {"ClasesLevels", "ClasesLevels"},
    {"Heros", "Heros"},
    {"Inventory_Materials", "Inventory_Materials"},
    {"Inventory_Gear_Helmets", "Inventory_Gear_Helmets"},
    {"Inventory_Gear_Armors", "Inventory_Gear_Armors"},
    {"Inventory_Gear_Arms", "Inventory_Gear_Arms"},
    {"Inventory_Gear_Legs", "Inventory_Gear_Legs"},
    {"Inventory_Gear_Weapons", "Inventory_Gear_Weapons"},
    {"Inventory_Gear_Trinkets", "Inventory_Gear_Trinkets"},
    {"Inventory_Gear_Skills", "Inventory_Skills"},
}};

// The views in `writes` point at the characters of the strings in `sections`, so the two must live
// together. A copied table would still point into the original's strings.
struct WriteTable {
  std::vector<std::string> sections;
  std::vector<ProfileWrite> writes;

  WriteTable() {
    sections.reserve(kWriteRows.size() + 2);
    // All names are made before the first view of one is taken. A vector that grew later could
    // move its strings, and short ones keep their characters inside the string object, so earlier
    // views would dangle.
    for (const WriteRow& row : kWriteRows) sections.push_back(SectionNameForKey(row.thing));
    for (std::size_t i = 0; i < kWriteRows.size(); ++i) {
      writes.push_back({kWriteRows[i].thing, sections[i], FindProfileField(kWriteRows[i].key)});
    }
    // String literals last as long as the program, so these two views need no entry in `sections`.
    writes.push_back({"DailyChest10", "DailyChest10", FindProfileField("DailyChest10")});
    writes.push_back({"HoursChest4", "HoursChest4", FindProfileField("HoursChest4")});
  }
};

// Built on the first call and then shared; C++ makes that first initialisation happen once even
// when several threads arrive together.
const WriteTable& Writes() {
  static const WriteTable table;
  return table;
}

}  // namespace

std::span<const ProfileField> ProfileFields() { return kFields; }

const ProfileField* FindProfileField(std::string_view key) {
  for (const ProfileField& field : kFields) {
    if (field.key == key) return &field;
  }
  return nullptr;
}

// The match is exact, letter case included. Color, Fileds and TimeBossFight are stored fields but
// have no row here, so they cannot be replaced by a one-value write.
const ProfileWrite* FindProfileWrite(std::string_view thing) {
  for (const ProfileWrite& write : Writes().writes) {
    if (write.thing == thing) return &write;
  }
  return nullptr;
}

std::span<const std::string_view> DownloadKeys() { return kDownloadKeys; }

}  // namespace skirmish::server
