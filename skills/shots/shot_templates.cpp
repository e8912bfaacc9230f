#include "skills/shots/shot_templates.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "skills/shots/self_cast_shots.h"
#include "skills/shots/shots_with_own_flight.h"

namespace skirmish::shots {

std::span<const ShotRow> SelfCastRows() { return rows::kSelfCast; }
std::span<const ShotRow> OwnFlightRows() { return rows::kOwnFlight; }

namespace {
const ShotRow* RowOfArt(std::string_view templateName) {
  for (std::span<const ShotRow> table : {SelfCastRows(), OwnFlightRows()})
    for (const ShotRow& row : table)
      if (row.templateName == templateName) return &row;
  return nullptr;
}
}  // namespace

void RegisterShots(engine::Engine& engine) {
  engine.assets().RegisterSpriteFamily(
      std::string(kSpritePrefix), [](std::string_view path) -> std::optional<engine::Sprite> {
        const ShotRow* row = RowOfArt(path.substr(kSpritePrefix.size()));
        if (row == nullptr) return std::nullopt;
        return DrawShotArt(*row);
      });
  RegisterShotTable<rows::kSelfCast>(engine);
  RegisterOwnFlightShots(engine);
}

}  // namespace skirmish::shots
