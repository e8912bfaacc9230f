// A template's picture: fetched once when a battle scene with the template's effect in play is
// built, then handed to each new instance without a lookup (by its path only before then).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/sprite.h"

namespace engine {
class Engine;
class Object;
class SpriteRenderer;
}  // namespace engine

namespace skirmish::kit {

// The last part of a template's path: the name its instances get before "(Clone)", which names
// its art too.
constexpr std::string_view TemplateName(std::string_view templatePath) {
  return templatePath.substr(templatePath.rfind('/') + 1);
}

struct PreparedArt {
  std::string path;
  std::shared_ptr<const engine::Sprite> sprite;
};

// The picture at `path` that the objects of the template `templatePath` show: a prepare step of
// that template fetches it.
std::shared_ptr<PreparedArt> PrepareArt(engine::Engine& engine, std::string_view templatePath,
                                        std::string path);
// Registers the object template at `path`, built by `build`.
void RegisterTemplate(engine::Engine& e, std::string_view path,
                      std::function<void(engine::Object&)> build);

// A sprite renderer on `o` drawing `art` at `order`.
engine::SpriteRenderer& DrawArt(engine::Object& o, const PreparedArt& art, int order);

// Skill effects that fly draw above the fighters, with the standing ones.
inline constexpr int kFlyingOrder = 120;

// The body of a flying effect's template: the tag every effect that blocks or clears looks for,
// its picture, its trigger circle and the danger of the same radius that the opponent sidesteps.
void AddFlyingBody(engine::Object& root, const PreparedArt& art, float radius);

// The template of a flying effect at `templatePath`: its body, drawing the picture at `spritePath`
// (fetched when a battle scene with it in play loads), then what `add` puts on its root.
template <typename Add>
void RegisterFlyingTemplate(engine::Engine& e, std::string_view templatePath,
                            std::string spritePath, float radius, Add add) {
  const std::shared_ptr<PreparedArt> art = PrepareArt(e, templatePath, std::move(spritePath));
  RegisterTemplate(e, templatePath, [art, radius, add](engine::Object& root) {
    AddFlyingBody(root, *art, radius);
    add(root);
  });
}

}  // namespace skirmish::kit
