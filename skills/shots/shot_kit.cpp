#include "skills/shots/shot_kit.h"

#include <memory>

#include "battle/radius_damage.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace skirmish::shots {

namespace {
// Skill effects draw above the fighters.
constexpr int kShotOrder = 120;
}  // namespace

engine::Sprite DrawShotArt(const ShotRow& row) {
  engine::Sprite s = engine::art::MakeEffectSprite(row.look.shape, row.look.colour, row.look.size);
  s.path = std::string(kSpritePrefix) + std::string(row.templateName);
  return s;
}

namespace detail {
void RegisterShotTemplate(engine::Engine& e, const ShotRow& row, AddShot add,
                          void (*extra)(engine::Object& root)) {
  // The art is fetched once when a battle scene loads; the template then hands it over without
  // a lookup at each cast.
  auto art = std::make_shared<std::shared_ptr<const engine::Sprite>>();
  const std::string sprite = std::string(kSpritePrefix) + std::string(row.templateName);
  const std::string path = std::string(kTemplatePrefix) + std::string(row.templateName);
  battle::EffectRegistry::Of(e).AddPrepare(
      path, [art, sprite](engine::Engine& en) { *art = en.assets().FindSprite(sprite); });
  e.assets().RegisterTemplate(path, [&row, add, extra, art, sprite](engine::Object& root) {
    root.SetTag("AttackObject");
    const float scale = row.extra.startScale;
    if (scale != 1) root.transform().localScale = {scale, scale, scale};
    auto& renderer = root.AddComponent<engine::SpriteRenderer>();
    if (*art)
      renderer.sprite = *art;
    else
      renderer.SetSprite(sprite);
    renderer.sortingOrder = kShotOrder;
    auto& hit = root.AddComponent<engine::CircleCollider>();
    hit.radius = row.radius;
    hit.isTrigger = true;
    root.AddComponent<battle::RadiusDamage>().radius = row.radius;
    add(root, row);
    if (extra) extra(root);
  });
}
}  // namespace detail

}  // namespace skirmish::shots
