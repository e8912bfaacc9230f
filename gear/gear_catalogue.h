// The item content of the six gear slots: per slot and id 0..60 the front-view sprite keys, the
// eight stat modifiers and (armour, gloves) the draw class. Plain data with no engine dependency,
// so the game server reads the very same table as the client.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skirmish::gear {

// In the order of the cells of the gear string.
enum class Slot { Helmet = 0, Armour = 1, Arms = 2, Legs = 3, Weapon = 4, Trinket = 5 };
inline constexpr int kSlotCount = 6;
inline constexpr int kLastItemId = 60;

enum class DrawClass { Standard, Lowered, Raised };

struct GearItem {
  int id = 0;
  // Helmet, armour, weapon and trinket: one key. Gloves: right arm then left arm. Boots: left leg
  // then right leg.
  std::vector<std::string> spriteKeys;
  std::string modifiers;  // a stats string, 31 characters
  DrawClass drawClass = DrawClass::Standard;
};

class GearCatalogue {
 public:
  // Reads and checks the data file (61 rows per slot, ids 0..60 once each, the sprite-key count of
  // the slot, every modifier a valid stats string, a draw class the slot allows).
  // Throws std::runtime_error naming the file and the offending line or missing id.
  static GearCatalogue Load(const std::filesystem::path& file);
  // The catalogue shipped in data/, loaded once.
  static const GearCatalogue& Default();

  // nullptr for an id outside 0..60.
  const GearItem* Find(Slot slot, int id) const;
  // The modifier string, or std::nullopt for an id outside 0..60.
  std::optional<std::string> Modifiers(Slot slot, int id) const;

 private:
  std::array<std::vector<GearItem>, kSlotCount> slots_;
};

}  // namespace skirmish::gear
