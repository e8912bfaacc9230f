/*
 * Gives effect templates their picture and flying ones their body. PrepareArt returns a shared
 * holder whose sprite starts null; a prepare step fills it later. DrawArt reads that holder for
 * each instance and falls back to the path while the sprite is still null.
 */
#include "skills/kit/prepared_art.h"

#include "battle/effect_registry.h"
#include "battle/radius_damage.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace skirmish::kit {

std::shared_ptr<PreparedArt> PrepareArt(engine::Engine& engine, std::string_view templatePath,
                                        std::string path) {
  auto art = std::make_shared<PreparedArt>(PreparedArt{std::move(path), nullptr});
  // The step captures the shared pointer, not a copy, so template builders already holding it see
  // the sprite once it is fetched.
  battle::EffectRegistry::Of(engine).AddPrepare(
      templatePath, [art](engine::Engine& e) { art->sprite = e.assets().FindSprite(art->path); });
  return art;
}

void RegisterTemplate(engine::Engine& e, std::string_view path,
                      std::function<void(engine::Object&)> build) {
  e.assets().RegisterTemplate(std::string(path), std::move(build));
}

engine::SpriteRenderer& DrawArt(engine::Object& o, const PreparedArt& art, int order) {
  auto& r = o.AddComponent<engine::SpriteRenderer>();
  if (art.sprite)
    r.sprite = art.sprite;
  else
    r.SetSprite(art.path);
  r.sortingOrder = order;
  return r;
}

void AddFlyingBody(engine::Object& root, const PreparedArt& art, float radius) {
  root.SetTag("AttackObject");
  DrawArt(root, art, kFlyingOrder);
  auto& hit = root.AddComponent<engine::CircleCollider>();
  hit.radius = radius;
  hit.isTrigger = true;
  // Takes the same radius as the trigger, so the danger matches the reach.
  root.AddComponent<battle::RadiusDamage>().radius = radius;
}

}  // namespace skirmish::kit
