/*
 * Gives the name and picture path a chest shows for a material by looking up its id in a short
 * table of exceptions. An id without an entry takes both from the catalogue.
 */
#include "rewards/chest_materials.h"

#include <array>

namespace skirmish::rewards {
namespace {

// The materials the chests show otherwise than the catalogue; an empty key keeps the catalogue's.
struct ChestSpelling {
  int id;
  std::string_view name;
  std::string_view pictureKey;
};
constexpr std::array<ChestSpelling, 4> kChestSpellings = {{
    {5, "Dense Oil", ""},
    {21, "DL6 Chipset", ""},
    {41, "Basillisk Claw", "BasilliskClaw"},
    {48, "MillenaryRelic", ""},
}};

const ChestSpelling* SpellingOf(const profile::Material& material) {
  for (const ChestSpelling& s : kChestSpellings)
    if (s.id == material.id) return &s;
  return nullptr;
}

}  // namespace

std::string_view ChestMaterialName(const profile::Material& material) {
  const ChestSpelling* s = SpellingOf(material);
  return s != nullptr ? s->name : material.name;
}

std::string ChestMaterialPicture(const profile::Material& material) {
  const ChestSpelling* s = SpellingOf(material);
  // Ids 5, 21 and 48 change the name alone and so take the catalogue's path; 41 gives
  // "Materials/BasilliskClaw".
  if (s == nullptr || s->pictureKey.empty()) return profile::MaterialPicturePath(material);
  return "Materials/" + std::string(s->pictureKey);
}

}  // namespace skirmish::rewards
