/*
 * Loads the content files in turn and checks them on the way, so that the lookups afterwards need
 * only a range test. Gear rows go into tables indexed by slot and id - 1, which must be full at
 * the end; the world file is checked by range and text format. Faults leave as std::runtime_error:
 * the helpers throw through Fail, and JSON exceptions are turned into the same form.
 */
#include "server/server_content.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "data/data_dir.h"
#include "server/value_format.h"

namespace skirmish::server {
namespace {

using Kind = ValueFormat::Kind;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
  throw std::runtime_error(file.string() + ": " + what);
}

// Keeps empty cells, so n tabs give n + 1 cells: "a\t\tb" becomes "a", "" and "b". The column
// count in ReadTsv relies on this.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    // For the last cell tab is npos; the length is then far too large and substr cuts it to the
    // rest of the line.
    cells.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) break;
    start = tab + 1;
  }
  return cells;
}

// The data rows of a TSV file ("#" lines are comments), each with its line number.
std::vector<std::pair<int, std::vector<std::string>>> ReadTsv(const std::filesystem::path& file,
                                                              std::size_t columns) {
  std::ifstream in(file);
  if (!in) Fail(file, "cannot be read");
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  std::string line;
  // Counts comments and blank lines too, so the number in a message is the one an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    // A file with CRLF line ends would otherwise carry the '\r' into its last cell, and a blank
    // line would not look empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    auto cells = SplitTabs(line);
    if (cells.size() != columns) {
      Fail(file, "line " + std::to_string(number) + " needs " + std::to_string(columns) +
                     " tab-separated columns");
    }
    rows.emplace_back(number, std::move(cells));
  }
  return rows;
}

// The range is tested before the cast, so a large number cannot be narrowed into a valid id. Ids
// start at 1; callers subtract 1 to index.
int ParseId(const std::filesystem::path& file, int line, const std::string& text, int max) {
  const auto value = ParseDecimal(text);
  if (!value || *value < 1 || *value > max) {
    Fail(file,
         "line " + std::to_string(line) + ": id \"" + text + "\" is not 1.." + std::to_string(max));
  }
  return static_cast<int>(*value);
}

// A field and its comma take 4 characters, so steps of 8 visit every second field: k = 1 reads
// characters 8 to 10, the third field. Those six may be at most 72; the ones between are held only
// to three digits. The format test must come first, since it makes the slices and the dereference
// valid.
bool IsRecipe(std::string_view recipe) {
  if (!IsValid({Kind::FieldList, 12, 3}, recipe)) return false;
  for (int k = 0; k < 6; ++k) {
    if (*ParseDecimal(recipe.substr(k * 8, 3)) > 72) return false;
  }
  return true;
}

void LoadGear(const std::filesystem::path& file,
              std::array<std::vector<GearText>, kGearSlots>& gear) {
  // Full-size tables let the rows come in any order. What has been filled is tracked in `seen`,
  // because an empty name is not refused here and so cannot mark a gap.
  for (auto& slot : gear) slot.assign(kGearItems, {});
  std::array<std::vector<bool>, kGearSlots> seen;
  for (auto& slot : seen) slot.assign(kGearItems, false);
  for (auto& [line, cells] : ReadTsv(file, 4)) {
    const auto type = std::find(kGearTypeNames.begin(), kGearTypeNames.end(), cells[0]);
    if (type == kGearTypeNames.end()) {
      Fail(file, "line " + std::to_string(line) + ": unknown slot \"" + cells[0] + "\"");
    }
    const auto slot = static_cast<std::size_t>(type - kGearTypeNames.begin());
    const int id = ParseId(file, line, cells[1], kGearItems);
    if (!IsRecipe(cells[3])) Fail(file, "line " + std::to_string(line) + ": bad recipe");
    if (seen[slot][id - 1]) Fail(file, "line " + std::to_string(line) + ": item listed twice");
    seen[slot][id - 1] = true;
    gear[slot][id - 1] = {cells[2], cells[3]};
  }
  for (std::size_t slot = 0; slot < seen.size(); ++slot) {
    if (std::count(seen[slot].begin(), seen[slot].end(), false) > 0) {
      Fail(file, std::string(kGearTypeNames[slot]) + " needs all 60 items");
    }
  }
}

}  // namespace

std::filesystem::path ServerContent::DefaultDir() { return DataDir() / "server"; }

ServerContent ServerContent::Load(const std::filesystem::path& dir) {
  ServerContent content;
  LoadGear(dir / "gear_items.tsv", content.gear_);
  content.skills_ = ReadSkillTexts(dir / "skills.tsv");

  const auto file = dir / "world.json";
  std::ifstream in(file);
  if (!in) Fail(file, "cannot be read");
  // Covers syntax errors, missing keys and wrong types. What Fail throws inside the block is no
  // JSON exception and passes through unchanged.
  try {
    const auto world = nlohmann::json::parse(in);
    content.shopOffer_ = world.at("shop_offer").get<std::string>();
    if (!IsValid({Kind::Digits, 24}, content.shopOffer_)) Fail(file, "shop_offer needs 24 digits");
    const auto& boss = world.at("raid_boss");
    content.raidBoss_ = {boss.at("name").get<std::string>(), boss.at("max_life").get<long long>(),
                         boss.at("week_days").get<int>()};
    if (content.raidBoss_.maxLife <= 0 || content.raidBoss_.weekDays < 1 ||
        content.raidBoss_.weekDays > 9) {
      Fail(file, "raid_boss needs a positive life and 1..9 days a week");
    }
    content.reservedNames_ = world.at("reserved_names").get<std::vector<std::string>>();
    for (const auto& rival : world.at("rivals")) {
      RivalProfile r{rival.at("name").get<std::string>(),  rival.at("class").get<int>(),
                     rival.at("level").get<int>(),         rival.at("crowns").get<int>(),
                     rival.at("gear").get<std::string>(),  rival.at("skills").get<std::string>(),
                     rival.at("color").get<std::string>(), rival.value("stats", std::string())};
      // The fixed field widths checked here are what lets RivalProfileValues cut ids out by
      // position. Whether a gear id exists is found out only there, against the catalogue. Stats
      // may be absent: they are then empty, and the starting stats take their place.
      const bool ok = r.classDigit >= 1 && r.classDigit <= 6 && r.level >= 1 && r.level <= 50 &&
                      r.crowns >= 0 && IsValid({Kind::FieldList, 6, 3}, r.gear) &&
                      IsValid({Kind::FieldList, 6, 3}, r.skills) &&
                      IsValid({Kind::Digits, 4}, r.color) &&
                      (r.stats.empty() || IsValid({Kind::Stats}, r.stats));
      if (!ok) Fail(file, "rival \"" + r.name + "\" has a bad profile");
      content.rivals_.push_back(std::move(r));
    }
  } catch (const nlohmann::json::exception& e) {
    Fail(file, e.what());
  }
  return content;
}

// The pointer refers into this object's own table, so it must not outlive the content.
const GearText* ServerContent::Gear(int slot, int id) const {
  if (slot < 0 || slot >= kGearSlots || id < 1 || id > kGearItems) return nullptr;
  return &gear_[slot][id - 1];
}

const SkillText* ServerContent::Skill(int id) const {
  if (id < 1 || id > kSkills) return nullptr;
  return &skills_[id - 1];
}

// Compares exactly, case included: with "Trainer" reserved, "trainer" is still free.
bool ServerContent::IsReservedName(std::string_view name) const {
  return std::find(reservedNames_.begin(), reservedNames_.end(), name) != reservedNames_.end();
}

}  // namespace skirmish::server
