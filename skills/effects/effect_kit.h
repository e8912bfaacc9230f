// What the families of effects that stay or change fighters share: their templates' path, drawing
// orders and parts, and their registration. Each family is a kit (a class template over the skill
// id whose row it takes) and a table of rows; a kit says how its template is built from the art it
// prepares (`PrepareArt`, `Build`) and what it registers beyond its template and entry
// (`RegisterMore`), and `RegisterEffectFamily` walks its table.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "battle/effect_registry.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "skills/kit/prepared_art.h"
#include "skills/kit/rows.h"

namespace skirmish::effects {

inline constexpr std::string_view kSkillTemplates = "SkillsPrefabsOffline/";

inline std::string TemplatePath(std::string_view name) {
  return std::string(kSkillTemplates) + std::string(name);
}

using ArtRef = std::shared_ptr<kit::PreparedArt>;

// Drawing orders: puddles lie on the floor, glows just behind their fighter, labels above the
// fighters' names, the cross and the blades with the flying shots.
inline constexpr int kPuddleOrder = -50;
inline constexpr int kGlowOrder = -5;
inline constexpr int kLabelOrder = 96;
inline constexpr int kStandingOrder = 115;
inline constexpr int kFlyingOrder = kit::kFlyingOrder;

// A trigger circle of `radius` on `o`.
inline engine::CircleCollider& AddTrigger(engine::Object& o, float radius) {
  auto& hit = o.AddComponent<engine::CircleCollider>();
  hit.radius = radius;
  hit.isTrigger = true;
  return hit;
}

// `n` children of `root` evenly round its centre at `radius`, each drawn with `art`, a trigger
// circle of `hitRadius`, `tag` (if any) and the behaviour `Piece`: a carrier's flames, a wall's
// pieces.
template <typename Piece>
void Ring(engine::Object& root, int n, float radius, std::string_view name,
          const kit::PreparedArt& art, int order, float hitRadius, const char* tag) {
  for (int i = 0; i < n; ++i) {
    engine::Object& p = root.engine().CreateObject(std::string(name), &root);
    const float a = 6.2831853f * float(i) / float(n);
    p.transform().localPosition = {radius * std::cos(a), radius * std::sin(a), 0};
    if (tag != nullptr) p.SetTag(tag);
    kit::DrawArt(p, art, order);
    AddTrigger(p, hitRadius);
    p.AddComponent<Piece>();
  }
}

// A kit with one picture, its template's own ("AreaEffects/<template>").
ArtRef PrepareTemplateArt(engine::Engine& e, std::string_view templatePath,
                          std::string_view templateName);

// ---- Registration

// A member: its template, built by its kit from the art the kit prepares, its entry in the effect
// registry under its row's names, and what else its kit registers.
template <typename Kit>
void RegisterEffect(engine::Engine& e) {
  const std::string path = TemplatePath(Kit::kRow.templateName);
  e.assets().RegisterTemplate(
      path, [art = Kit::PrepareArt(e, path)](engine::Object& root) { Kit::Build(root, art); });
  battle::EffectRegistry::Of(e).Add(&Kit::Start, Kit::kRow.behaviourClass, Kit::kRow.startMethod);
  if constexpr (requires { Kit::RegisterMore(e, path); }) Kit::RegisterMore(e, path);
}

template <const auto& Table, template <int> class Kit, std::size_t I>
void RegisterEffectRow(engine::Engine& e) {
  RegisterEffect<Kit<Table[I].id>>(e);
}

// Every row of `Table` made into its member `Kit<id>`.
template <const auto& Table, template <int> class Kit>
void RegisterEffectFamily(engine::Engine& e) {
  kit::ForEachRow<Table>([&e](auto i) { RegisterEffectRow<Table, Kit, decltype(i)::value>(e); });
}

}  // namespace skirmish::effects
