#include "battle/skill_icons.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/skill_table.h"
#include "engine/assets/art_icon.h"
#include "engine/core/engine.h"

namespace skirmish::battle {
namespace {

constexpr int kIconSize = 96;
constexpr int kTornadoSkill = 59;
constexpr std::string_view kPrefix = "Skills/";

engine::Color KindColour(SkillKind kind) {
  switch (kind) {
    case SkillKind::Buff:
      return engine::Color::Bytes(70, 150, 90);
    case SkillKind::Pet:
      return engine::Color::Bytes(170, 110, 50);
    case SkillKind::Attack:
      break;
  }
  return engine::Color::Bytes(150, 60, 60);
}

// The id whose icon (either spelling) is `path`; nothing for other paths.
std::optional<int> SkillOfIcon(std::string_view path) {
  if (path == kMenuTornadoIcon) return kTornadoSkill;
  for (const SkillRow& row : SkillRows())
    if (!row.icon.empty() && row.icon == path) return row.id;
  return std::nullopt;
}

// The first letters of the name, enough to tell badges apart.
std::string Caption(std::string_view path) {
  std::string name(path.substr(kPrefix.size()));
  return name.substr(0, 6);
}

}  // namespace

std::string_view MenuSkillIcon(int skillId) {
  if (skillId == kTornadoSkill) return kMenuTornadoIcon;
  return SkillIcon(skillId);
}

void RegisterSkillIcons(engine::Engine& engine) {
  // One plain badge per kind, drawn at its first icon; each icon is a copy with its caption, so a
  // menu that lists every skill pays for the texts only.
  auto badges = std::make_shared<std::map<SkillKind, engine::Image>>();
  engine.assets().RegisterSpriteFamily(
      std::string(kPrefix), [badges](std::string_view path) -> std::optional<engine::Sprite> {
        if (path == kNoSkillIcon)
          return engine::art::MakeShapeSprite(engine::art::IconShape::RoundedSquare, kIconSize,
                                              engine::Color::Bytes(70, 70, 80), "");
        const auto id = SkillOfIcon(path);
        if (!id) return std::nullopt;
        const SkillKind kind = KindOfSkill(*id);
        auto badge = badges->find(kind);
        if (badge == badges->end())
          badge = badges
                      ->emplace(kind,
                                *engine::art::MakeShapeSprite(engine::art::IconShape::RoundedSquare,
                                                              kIconSize, KindColour(kind), "")
                                     .image)
                      .first;
        engine::Sprite icon;
        auto image = std::make_shared<engine::Image>(badge->second);
        engine::art::DrawShapeLabel(*image, KindColour(kind), Caption(path));
        icon.image = std::move(image);
        return icon;
      });
}

}  // namespace skirmish::battle
