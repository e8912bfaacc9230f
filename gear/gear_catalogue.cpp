/*
 * Loads the gear table from a tab-separated file and answers lookups by slot and id. Load takes
 * each row through the small parsers above it, which report bad text as false or std::nullopt, and
 * Fail turns that into an exception with the file and line. Rows may come in any order, because
 * each is stored at its id; a final pass then finds the ids that no row filled. A catalogue is
 * therefore returned complete or not at all, and Find can index straight into it.
 */
#include "gear/gear_catalogue.h"

#include <charconv>
#include <fstream>
#include <stdexcept>

#include "data/data_dir.h"

namespace skirmish::gear {

namespace {

constexpr int kItemsPerSlot = kLastItemId + 1;
constexpr int kFieldCount = 6;           // slot, id, key_1, key_2, modifiers, draw
constexpr std::string_view kNone = "-";  // an unused key or draw-class cell

constexpr std::array<std::string_view, kSlotCount> kSlotNames = {"helmet", "armour", "arms",
                                                                 "legs",   "weapon", "trinket"};

bool IsPairSlot(Slot slot) { return slot == Slot::Arms || slot == Slot::Legs; }

std::optional<Slot> ParseSlot(std::string_view name) {
  for (int i = 0; i < kSlotCount; ++i) {
    if (kSlotNames[i] == name) return static_cast<Slot>(i);
  }
  return std::nullopt;
}

// The whole cell must be a number: from_chars skips no spaces and takes no plus sign, and the ptr
// check refuses a tail as in "7x". A value too large for int is caught by ec.
std::optional<int> ParseId(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc{} || ptr != end || value < 0 || value > kLastItemId) {
    return std::nullopt;
  }
  return value;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One field of a stats string: "ddd" (0..999), "-dd" (-10..-99) or "0-d" (-1..-9).
bool IsStatsField(std::string_view f) {
  if (f.size() != 3) return false;
  if (IsDigit(f[0]) && IsDigit(f[1]) && IsDigit(f[2])) return true;
  // A first digit of 0 is refused here, so -5 can only be written "0-5" and not "-05"; the last
  // form likewise refuses "0-0".
  if (f[0] == '-' && f[1] >= '1' && f[1] <= '9' && IsDigit(f[2])) return true;
  return f[0] == '0' && f[1] == '-' && f[2] >= '1' && f[2] <= '9';
}

// Eight fields of three characters and seven commas make 31. Field i starts at i * 4 with its
// comma at i * 4 + 3, and the length test comes first so that these positions exist.
bool IsStatsString(std::string_view s) {
  constexpr std::size_t kFields = 8;
  if (s.size() != kFields * 4 - 1) return false;
  for (std::size_t i = 0; i < kFields; ++i) {
    if (!IsStatsField(s.substr(i * 4, 3))) return false;
    if (i + 1 < kFields && s[i * 4 + 3] != ',') return false;
  }
  return true;
}

// Armour and gloves must name a class. The other slots must hold "-", which becomes Standard.
std::optional<DrawClass> ParseDrawClass(Slot slot, std::string_view text) {
  if (slot == Slot::Armour) {
    if (text == "standard") return DrawClass::Standard;
    if (text == "lowered") return DrawClass::Lowered;
    return std::nullopt;
  }
  if (slot == Slot::Arms) {
    if (text == "standard") return DrawClass::Standard;
    if (text == "raised") return DrawClass::Raised;
    return std::nullopt;
  }
  if (text == kNone) return DrawClass::Standard;
  return std::nullopt;
}

// Keeps empty cells, so n tabs always give n + 1 fields. The views point into the caller's line
// and last only as long as its text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

[[noreturn]] void Fail(const std::filesystem::path& file, int line, const std::string& reason) {
  throw std::runtime_error("gear catalogue " + file.string() + ", line " + std::to_string(line) +
                           ": " + reason);
}

}  // namespace

GearCatalogue GearCatalogue::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("gear catalogue " + file.string() + ": cannot be opened");

  // The line each id was read from, 0 while the id is still missing.
  std::array<std::array<int, kItemsPerSlot>, kSlotCount> seenAt{};
  GearCatalogue catalogue;
  for (auto& items : catalogue.slots_) items.resize(kItemsPerSlot);

  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    std::string_view line = raw;
    // The file is opened in binary mode, so a Windows line end can leave its carriage return here,
    // where it would spoil the last field.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    const std::vector<std::string_view> f = SplitTabs(line);
    if (static_cast<int>(f.size()) != kFieldCount) {
      Fail(file, lineNo,
           "expected " + std::to_string(kFieldCount) + " tab-separated fields, found " +
               std::to_string(f.size()));
    }
    const std::optional<Slot> slot = ParseSlot(f[0]);
    if (!slot) Fail(file, lineNo, "unknown slot \"" + std::string(f[0]) + "\"");
    const std::optional<int> id = ParseId(f[1]);
    if (!id) Fail(file, lineNo, "id \"" + std::string(f[1]) + "\" is not an integer 0..60");
    const int s = static_cast<int>(*slot);
    const std::string slotName(kSlotNames[s]);
    // Lines count from 1, which leaves 0 free to mean that the id has not been read.
    if (const int first = seenAt[s][*id]; first != 0) {
      Fail(file, lineNo,
           "duplicate " + slotName + " id " + std::to_string(*id) + " (first on line " +
               std::to_string(first) + ")");
    }

    const bool pair = IsPairSlot(*slot);
    // The last test covers both kinds of slot: a pair slot fails when the second key is "-", and a
    // single-key slot fails when it is anything else.
    if (f[2].empty() || f[2] == kNone || f[3].empty() || (pair == (f[3] == kNone))) {
      Fail(
          file, lineNo,
          "slot " + slotName + " needs " + (pair ? "two sprite keys" : "one sprite key and \"-\""));
    }
    if (!IsStatsString(f[4])) {
      Fail(file, lineNo, "modifier string \"" + std::string(f[4]) + "\" is not a stats string");
    }
    const std::optional<DrawClass> draw = ParseDrawClass(*slot, f[5]);
    if (!draw) {
      Fail(file, lineNo,
           "draw class \"" + std::string(f[5]) + "\" is not allowed in slot " + slotName);
    }

    // Stored only after each check has passed. The cells are copied into strings because the next
    // getline overwrites the text they point to.
    GearItem& item = catalogue.slots_[s][*id];
    item.id = *id;
    item.spriteKeys.emplace_back(f[2]);
    if (pair) item.spriteKeys.emplace_back(f[3]);
    item.modifiers = std::string(f[4]);
    item.drawClass = *draw;
    seenAt[s][*id] = lineNo;
  }
  // The loop ends the same way at the end of the file and on a read error, so the two are told
  // apart here, before a cut-off read could be reported as missing rows.
  if (in.bad()) throw std::runtime_error("gear catalogue " + file.string() + ": read error");

  for (int s = 0; s < kSlotCount; ++s) {
    for (int id = 0; id < kItemsPerSlot; ++id) {
      if (seenAt[s][id] == 0) {
        throw std::runtime_error("gear catalogue " + file.string() + ": slot " +
                                 std::string(kSlotNames[s]) + " has no row for id " +
                                 std::to_string(id));
      }
    }
  }
  return catalogue;
}

const GearCatalogue& GearCatalogue::Default() {
  // A static local is initialised once even when threads race to it. If Load throws, the next call
  // tries again.
  static const GearCatalogue catalogue = Load(DataDir() / "gear" / "catalogue.tsv");
  return catalogue;
}

// The pointer leads into the catalogue's own storage, so it must not outlive the catalogue. The
// slot is checked too, as a cast from int can hold any number.
const GearItem* GearCatalogue::Find(Slot slot, int id) const {
  const int s = static_cast<int>(slot);
  if (s < 0 || s >= kSlotCount || id < 0 || id > kLastItemId) return nullptr;
  return &slots_[s][id];
}

std::optional<std::string> GearCatalogue::Modifiers(Slot slot, int id) const {
  const GearItem* item = Find(slot, id);
  if (item == nullptr) return std::nullopt;
  return item->modifiers;
}

}  // namespace skirmish::gear
