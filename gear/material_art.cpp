#include "gear/material_art.h"

#include <array>
#include <string>

#include "engine/assets/art.h"
#include "engine/assets/art_icon.h"
#include "engine/core/engine.h"
#include "profile/material_catalogue.h"

namespace skirmish::gear {
namespace {

constexpr std::string_view kPrefix = "Materials/";

// Capitals and digits of the name, at most three ("Dense oil" gives "D", "DL6 chipset" "DL6").
std::string Initials(std::string_view name) {
  std::string initials;
  for (char c : name)
    if (((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) && initials.size() < 3) initials += c;
  return initials.empty() ? std::string(name.substr(0, 1)) : initials;
}

std::optional<engine::Sprite> DrawMaterial(std::string_view path) {
  using engine::art::IconShape;
  static constexpr std::array<IconShape, 6> kTierShapes = {
      IconShape::Circle,  IconShape::RoundedSquare, IconShape::Diamond,
      IconShape::Hexagon, IconShape::Shield,        IconShape::Diamond};
  if (!path.starts_with(kPrefix)) return std::nullopt;
  const profile::Material* material =
      profile::FindMaterialByPictureKey(path.substr(kPrefix.size()));
  if (material == nullptr) return std::nullopt;
  const int tier = *profile::MaterialTier(material->id);
  const engine::Color colour = engine::art::KeyColor(material->pictureKey);
  engine::Sprite sprite =
      engine::art::MakeShapeSprite(kTierShapes[static_cast<std::size_t>(tier - 1)],
                                   kMaterialArtSize, colour, Initials(material->name));
  return sprite;
}

}  // namespace

void RegisterMaterialArt(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(std::string(kPrefix), DrawMaterial);
}

}  // namespace skirmish::gear
