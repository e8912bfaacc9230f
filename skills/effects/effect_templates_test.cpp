// Every template the area and buff effects register draws every picture it names, and the art is
// ready once a battle scene is prepared.
#include "skills/effects/effect_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/effect_registry.h"
#include "engine/render/sprite_renderer.h"
#include "skills/effects/companion_tuning.h"
#include "skills/effects/effect_art.h"
#include "skills/effects/puddle_tuning.h"
#include "skills/effects/stat_buff_tuning.h"
#include "skills/effects/sweep_tuning.h"
#include "skills/effects/testing/effects_battle.h"

namespace skirmish::effects {
namespace {

std::vector<std::string> TemplateNames() {
  std::vector<std::string> names = {"SacredCross"};
  for (const auto& row : tuning::kStatBuffs) names.emplace_back(row.templateName);
  for (const auto& row : tuning::kPuddles) {
    names.emplace_back(row.templateName);
    names.emplace_back(row.puddleTemplate);
  }
  for (const auto& row : tuning::kSweeps) names.emplace_back(row.templateName);
  for (const auto& row : tuning::kCompanions) names.emplace_back(row.templateName);
  return names;
}

TEST(EffectTemplates, EveryPictureATemplateNamesIsDrawn) {
  testing::EffectsBattle b;
  b.Start();
  for (const std::string& name : TemplateNames()) {
    SCOPED_TRACE(name);
    engine::Object& made = b.engine.Instantiate("SkillsPrefabsOffline/" + name);
    std::vector<engine::Object*> parts{&made};
    for (engine::Object* child : made.children()) parts.push_back(child);
    // A companion takes its side's picture at its start; the rest come with the template.
    bool companion = false;
    for (const auto& row : tuning::kCompanions) companion |= row.templateName == name;
    for (engine::Object* part : parts) {
      if (auto* r = part->GetComponent<engine::SpriteRenderer>();
          r && !(companion && part == &made)) {
        EXPECT_TRUE(r->sprite) << part->name();
      }
    }
    b.engine.Destroy(&made);
  }
  for (const auto& row : tuning::kCompanions) {
    EXPECT_TRUE(b.engine.assets().FindSprite(row.frontSprite));
    EXPECT_TRUE(b.engine.assets().FindSprite(row.backSprite));
  }
}

}  // namespace
}  // namespace skirmish::effects
