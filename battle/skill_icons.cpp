#include "battle/skill_icons.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/skill_pictures.h"
#include "battle/skill_table.h"
#include "engine/core/engine.h"

namespace skirmish::battle {
namespace {

constexpr int kIconSize = 96;
constexpr int kTornadoSkill = 59;
constexpr std::string_view kPrefix = "Skills/";

// The id whose icon (either spelling) is `path`; nothing for other paths.
std::optional<int> SkillOfIcon(std::string_view path) {
  if (path == kMenuTornadoIcon) return kTornadoSkill;
  for (const SkillRow& row : SkillRows())
    if (!row.icon.empty() && row.icon == path) return row.id;
  return std::nullopt;
}

}  // namespace

std::string_view MenuSkillIcon(int skillId) {
  if (skillId == kTornadoSkill) return kMenuTornadoIcon;
  return SkillIcon(skillId);
}

void RegisterSkillIcons(engine::Engine& engine) {
  // Each picture is drawn the first time a scene asks for it and kept for the engine's life; the
  // tile of each skill kind is drawn once and each icon's motif laid on a copy of it.
  auto tiles = std::make_shared<std::map<SkillKind, engine::Image>>();
  engine.assets().RegisterSpriteFamily(
      std::string(kPrefix), [tiles](std::string_view path) -> std::optional<engine::Sprite> {
        if (path == kNoSkillIcon) return DrawEmptySkillTile(kIconSize);
        if (path == kCooldownShade) return DrawSkillTileShade(kIconSize);
        const auto id = SkillOfIcon(path);
        const SkillPicture* picture = id ? FindSkillPicture(*id) : nullptr;
        if (picture == nullptr) return std::nullopt;
        auto tile = tiles->find(KindOfSkill(*id));
        if (tile == tiles->end())
          tile = tiles->emplace(KindOfSkill(*id), DrawSkillTile(*picture, kIconSize)).first;
        return DrawSkillPicture(*picture, tile->second);
      });
}

}  // namespace skirmish::battle
