/*
 * Checks the shipped gear table and the loader that reads it. The first tests query the shared
 * default catalogue: its shape, the relations between slots, the draw classes, and sample rows
 * field by field. The MalformedCatalogueTest fixture instead reads the shipped file as text, and
 * its tests write changed copies to a temporary file and compare the loader's message. Both halves
 * depend on the shipped data, so an edit to the table can require an edit here.
 */
#include "gear/gear_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "data/data_dir.h"

namespace skirmish::gear {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

constexpr Slot kAllSlots[] = {Slot::Helmet, Slot::Armour, Slot::Arms,
                              Slot::Legs,   Slot::Weapon, Slot::Trinket};
constexpr const char* kZeros = "000,000,000,000,000,000,000,000";

const GearCatalogue& Catalogue() { return GearCatalogue::Default(); }

// Id 0 is the empty item in each slot, so it must have zero modifiers and the empty picture once
// per expected key, which means twice for gloves and boots.
TEST(GearCatalogueTest, EverySlotHoldsIdsZeroToSixtyWithTheSlotsKeyCount) {
  for (Slot slot : kAllSlots) {
    const std::size_t keys = (slot == Slot::Arms || slot == Slot::Legs) ? 2 : 1;
    for (int id = 0; id <= kLastItemId; ++id) {
      const GearItem* item = Catalogue().Find(slot, id);
      ASSERT_NE(item, nullptr) << "slot " << static_cast<int>(slot) << " id " << id;
      EXPECT_EQ(item->id, id);
      EXPECT_EQ(item->spriteKeys.size(), keys) << "slot " << static_cast<int>(slot) << " id " << id;
      // Eight fields of three characters plus seven commas.
      EXPECT_EQ(item->modifiers.size(), 31u);
    }
    const GearItem* empty = Catalogue().Find(slot, 0);
    EXPECT_THAT(empty->spriteKeys, ElementsAreArray(std::vector<std::string>(keys, "Sets/Empty")));
    EXPECT_EQ(empty->modifiers, kZeros);
    EXPECT_EQ(empty->drawClass, DrawClass::Standard);
  }
}

// Compares slots with each other, so a helmet change must be carried over to gloves and boots. The
// last line pins the real gloves value for id 1, the id at which boots leave the rule and are all
// zero.
TEST(GearCatalogueTest, GlovesAndBootsCarryTheHelmetModifiersButBootsOneAreZero) {
  for (int id = 0; id <= kLastItemId; ++id) {
    const std::string helmet = *Catalogue().Modifiers(Slot::Helmet, id);
    EXPECT_EQ(*Catalogue().Modifiers(Slot::Arms, id), helmet) << "gloves id " << id;
    EXPECT_EQ(*Catalogue().Modifiers(Slot::Legs, id), id == 1 ? kZeros : helmet) << "boots " << id;
  }
  EXPECT_EQ(*Catalogue().Modifiers(Slot::Arms, 1), "000,000,001,000,001,000,000,000");
}

// Collects the ids into a set so that one comparison shows missing ids as well as extra ones.
std::set<int> IdsOfClass(Slot slot, DrawClass drawClass) {
  std::set<int> ids;
  for (int id = 0; id <= kLastItemId; ++id) {
    if (Catalogue().Find(slot, id)->drawClass == drawClass) ids.insert(id);
  }
  return ids;
}

TEST(GearCatalogueTest, DrawClassesAreTheLoweredArmourAndRaisedGloveIdsOnly) {
  const std::set<int> lowered = {3,  4,  6,  7,  9,  13, 15, 17, 18, 24, 26, 27, 29,
                                 30, 33, 35, 37, 38, 40, 43, 45, 46, 51, 55, 60};
  const std::set<int> raised = {8, 9, 22, 24, 25, 39, 40, 42, 43, 49, 57};
  EXPECT_EQ(IdsOfClass(Slot::Armour, DrawClass::Lowered), lowered);
  EXPECT_TRUE(IdsOfClass(Slot::Armour, DrawClass::Raised).empty());
  EXPECT_EQ(IdsOfClass(Slot::Arms, DrawClass::Raised), raised);
  EXPECT_TRUE(IdsOfClass(Slot::Arms, DrawClass::Lowered).empty());
  for (Slot slot : {Slot::Helmet, Slot::Legs, Slot::Weapon, Slot::Trinket}) {
    // All 61 ids, 0 to 60, must be Standard, as these slots have no other class.
    EXPECT_EQ(IdsOfClass(slot, DrawClass::Standard).size(), 61u);
  }
}

struct RowCase {
  Slot slot;
  int id;
  std::vector<std::string> keys;
  std::string modifiers;
  DrawClass drawClass;
};

// The samples include the unusual forms: both negative spellings ("0-2" and "-10"), keys with an
// apostrophe or a dot, and boots such as ids 28, 41 and 44 whose first key is named for the right
// side. The keys are compared in order, so the loader must keep the order of the file and not sort
// by name.
TEST(GearCatalogueTest, RowsMatchTheirTablesFieldByField) {
  const DrawClass kStd = DrawClass::Standard;
  const std::vector<RowCase> cases = {
      {Slot::Helmet, 1, {"Sets/BasicBucket"}, "000,000,001,000,001,000,000,000", kStd},
      {Slot::Helmet, 21, {"Sets/IudexHelmet"}, "004,003,010,000,005,0-2,000,000", kStd},
      {Slot::Helmet, 60, {"Sets/WargodHelmet"}, "015,045,025,000,010,000,000,000", kStd},
      {Slot::Armour, 1, {"Sets/BasicChest"}, kZeros, kStd},
      {Slot::Armour,
       35,
       {"Sets/DreadwakeSuit"},
       "005,035,025,000,-10,015,005,006",
       DrawClass::Lowered},
      {Slot::Armour,
       38,
       {"Sets/TitanicBody"},
       "020,000,030,000,030,-14,000,000",
       DrawClass::Lowered},
      {Slot::Armour, 59, {"Sets/LichKingTunic"}, "010,000,010,110,070,010,000,000", kStd},
      {Slot::Arms,
       8,
       {"Sets/SaplingGloveRight", "Sets/SaplingGloveLeft"},
       "001,000,001,000,001,000,000,000",
       DrawClass::Raised},
      {Slot::Arms,
       23,
       {"Sets/SamuraiRightArm", "Sets/SamuraiLeftArm"},
       "002,005,005,002,002,000,000,002",
       kStd},
      {Slot::Arms,
       28,
       {"Sets/PokkariAmbraceRight", "Sets/PokkariAmbraceLeft"},
       "004,008,000,008,000,000,000,000",
       kStd},
      {Slot::Legs, 1, {"Sets/BasicBootLeft", "Sets/BasicBootRight"}, kZeros, kStd},
      {Slot::Legs,
       21,
       {"Sets/IudexGrebeLeft", "Sets/IudexGrebeRight"},
       "004,003,010,000,005,0-2,000,000",
       kStd},
      {Slot::Legs,
       27,
       {"Sets/ScarletBoltLeftBoot", "Sets/ScarletBoltRightBoot"},
       "004,001,003,005,003,002,001,001",
       kStd},
      {Slot::Legs,
       28,
       {"Sets/PokkariRightAnkle", "Sets/PokkariLeftAnkle"},
       "004,008,000,008,000,000,000,000",
       kStd},
      {Slot::Legs,
       40,
       {"Sets/MillennialLeftBoot", "Sets/MillennialRightBoot"},
       "000,008,013,007,012,001,001,001",
       kStd},
      {Slot::Legs,
       41,
       {"Sets/FirebornGrebeRight", "Sets/FirebornGrebeLeft"},
       "007,020,010,010,010,006,000,000",
       kStd},
      {Slot::Legs,
       44,
       {"Sets/AsuraBootRight", "Sets/AsuraBootLeft"},
       "002,020,000,020,000,006,010,010",
       kStd},
      {Slot::Weapon, 29, {"Weapons/Gorgon'sEye"}, "0-2,000,000,024,004,000,000,000", kStd},
      {Slot::Weapon, 38, {"Weapons/Worldbreaker"}, "000,040,009,000,009,-15,000,000", kStd},
      {Slot::Weapon, 40, {"Weapons/Windstalker"}, "005,040,005,000,000,005,005,005", kStd},
      {Slot::Weapon, 41, {"Weapons/Excalibur"}, "005,040,005,000,000,005,005,005", kStd},
      {Slot::Weapon, 59, {"Weapons/Abaddon"}, "-10,000,000,130,000,000,000,000", kStd},
      {Slot::Trinket, 14, {"Trinkets/Mr.Somber"}, "0-1,000,000,006,000,000,000,000", kStd},
      {Slot::Trinket, 30, {"Trinkets/LiquidWinter"}, "002,0-4,000,006,006,0-1,001,000", kStd},
      {Slot::Trinket, 34, {"Trinkets/WarHorn"}, "000,012,011,000,000,000,000,000", kStd},
      {Slot::Trinket, 39, {"Trinkets/StarlitOrb"}, "000,000,000,012,000,000,011,000", kStd},
      {Slot::Trinket, 51, {"Trinkets/DescentToMadness"}, "-10,040,-10,040,-10,000,015,000", kStd},
      {Slot::Trinket, 57, {"Trinkets/TempestFeather"}, "000,000,000,000,000,025,020,010", kStd},
  };
  for (const RowCase& c : cases) {
    // Names the row in a failure message, since the checks in the loop share the same source
    // lines.
    SCOPED_TRACE("slot " + std::to_string(static_cast<int>(c.slot)) + " id " +
                 std::to_string(c.id));
    const GearItem* item = Catalogue().Find(c.slot, c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->spriteKeys, c.keys);
    EXPECT_EQ(item->modifiers, c.modifiers);
    EXPECT_EQ(item->drawClass, c.drawClass);
  }
}

// 61 and -1 are the nearest ids outside the range on either side. Find must give a null pointer
// and Modifiers an empty optional, not a zero string.
TEST(GearCatalogueTest, IdsOutsideZeroToSixtyHaveNoEntry) {
  for (Slot slot : kAllSlots) {
    for (int id : {61, -1, 100, 999, -61}) {
      EXPECT_EQ(Catalogue().Find(slot, id), nullptr) << id;
      EXPECT_EQ(Catalogue().Modifiers(slot, id), std::nullopt) << id;
    }
  }
}

// Malformed files: the shipped catalogue with one line changed, so each case holds one fault.
class MalformedCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(DataDir() / "gear" / "catalogue.tsv");
    ASSERT_TRUE(in) << "shipped catalogue missing";
    // Each line is kept, comments and blank ones too, so an index in lines_ plus one is the line
    // number that the loader reports.
    for (std::string line; std::getline(in, line);) lines_.push_back(line);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run at the same time in separate processes from
    // writing to the same file.
    path_ = std::filesystem::path(::testing::TempDir()) /
            (std::string("gear_") + info->name() + "_" + std::to_string(::getpid()) + ".tsv");
  }
  // Removing a file that is not there is no error, which matters for the test that deletes it
  // itself.
  void TearDown() override { std::filesystem::remove(path_); }

  // 0-based index of the row of this slot and id.
  std::size_t RowOf(const std::string& slot, int id) const {
    // The closing tab ends the id, so a search for id 3 does not stop at the row of id 37.
    const std::string prefix = slot + "\t" + std::to_string(id) + "\t";
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      // With a start position of 0, rfind can match only at the beginning of the line.
      if (lines_[i].rfind(prefix, 0) == 0) return i;
    }
    ADD_FAILURE() << "no row " << prefix;
    return 0;
  }
  // Writes the lines, loads them and returns the exception's message, or an empty string when the
  // load succeeds. Only std::runtime_error is caught; another exception type would reach the test
  // framework.
  std::string LoadError(const std::vector<std::string>& lines, const char* eol = "\n") {
    {
      // The inner block closes the stream before Load opens the file, so that buffered text is on
      // disk by then. Binary mode writes the line ends just as given.
      std::ofstream out(path_, std::ios::binary);
      for (const std::string& l : lines) out << l << eol;
    }
    try {
      GearCatalogue::Load(path_);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }

  std::vector<std::string> lines_;
  std::filesystem::path path_;
};

// The unchanged lines must load, or the failures in the tests below would prove nothing about
// their own edits.
TEST_F(MalformedCatalogueTest, ShippedLinesLoadAlsoWithWindowsLineEnds) {
  EXPECT_EQ(LoadError(lines_), "");
  EXPECT_EQ(LoadError(lines_, "\r\n"), "");
}

// A missing row has no line of its own to report, so the message is expected to name the slot and
// id instead.
TEST_F(MalformedCatalogueTest, MissingRowNamesTheSlotAndId) {
  std::vector<std::string> lines = lines_;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(RowOf("legs", 37)));
  const std::string error = LoadError(lines);
  EXPECT_THAT(error, HasSubstr(path_.string()));
  EXPECT_THAT(error, HasSubstr("slot legs has no row for id 37"));
}

TEST_F(MalformedCatalogueTest, BadRowsAreRejectedWithFileLineAndReason) {
  struct Case {
    std::string slot;
    int id;
    // Takes the shipped row and returns the broken one.
    std::function<std::string(const std::string&)> edit;
    std::string reason;
  };
  // Changes the first match only. The text must occur in the row, because replace throws
  // std::out_of_range when find returns npos. The strings are captured by value, as the returned
  // function outlives this call.
  const auto replace = [](std::string from, std::string to) {
    return [from, to](const std::string& line) {
      std::string out = line;
      out.replace(out.find(from), from.size(), to);
      return out;
    };
  };
  // Each edit is meant to trip one check and pass those before it. Turning "0-2" into "-02" keeps
  // the length at 31 and breaks only the spelling, while cutting "000,000" to "000" drops a field
  // and leaves 27 characters. Armour 7 renamed to 6 is reported on its own line, which needs the
  // row of id 6 to come earlier in the file. Taking out a boot key together with its tab leaves
  // five fields.
  const std::vector<Case> cases = {
      {"helmet", 21, replace("0-2", "-02"), "modifier string \""},
      {"helmet", 21, replace("0-2", "0-0"), "modifier string \""},
      {"helmet", 21, replace("0-2", "+02"), "modifier string \""},
      {"weapon", 5, replace("000,001,002", "000,1,002"), "modifier string \""},
      {"weapon", 5, replace("000,000\t", "000\t"), "modifier string \""},
      {"trinket", 3, replace("000,001,000", "000;001,000"), "modifier string \""},
      {"armour", 7, replace("\t7\t", "\t6\t"), "duplicate armour id 6 (first on line "},
      {"armour", 7, replace("\t7\t", "\t61\t"), "id \"61\" is not an integer 0..60"},
      {"armour", 7, replace("\t7\t", "\t-7\t"), "id \"-7\" is not an integer 0..60"},
      {"armour", 7, replace("lowered", "raised"), "draw class \"raised\" is not allowed"},
      {"arms", 8, replace("raised", "lowered"), "draw class \"lowered\" is not allowed"},
      {"helmet", 4, [](const std::string& l) { return l.substr(0, l.size() - 1) + "standard"; },
       "draw class \"standard\" is not allowed in slot helmet"},
      {"arms", 8, replace("\tSets/SaplingGloveLeft", "\t-"), "slot arms needs two sprite keys"},
      {"helmet", 4, replace("\t-\t", "\tSets/Extra\t"), "slot helmet needs one sprite key"},
      {"legs", 3, replace("legs", "boots"), "unknown slot \"boots\""},
      {"legs", 3, replace("\tSets/HunterBootLeft", ""), "expected 6 tab-separated fields"},
  };
  for (const Case& c : cases) {
    const std::size_t row = RowOf(c.slot, c.id);
    // A fresh copy for each case, so that one edit does not carry over into the next.
    std::vector<std::string> lines = lines_;
    lines[row] = c.edit(lines[row]);
    SCOPED_TRACE(lines[row]);
    const std::string error = LoadError(lines);
    EXPECT_THAT(error, HasSubstr(path_.string() + ", line " + std::to_string(row + 1) + ": "));
    EXPECT_THAT(error, HasSubstr(c.reason));
  }
}

TEST_F(MalformedCatalogueTest, EmptyOrMissingFileIsReported) {
  // A file with no lines still opens, so the fault appears in the final completeness pass, which
  // looks for helmet id 0 first.
  EXPECT_THAT(LoadError({}), HasSubstr("slot helmet has no row for id 0"));
  std::filesystem::remove(path_);
  try {
    // Load is called directly because LoadError would write the file again.
    GearCatalogue::Load(path_);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const std::runtime_error& e) {
    EXPECT_THAT(e.what(), HasSubstr(path_.string() + ": cannot be opened"));
  }
}

}  // namespace
}  // namespace skirmish::gear
