// Test helper: a plain shot made of the battle core's own effect rules, so the battle's tests cast
// without the skill families that sit above the battle. It stands in for a few attack rows of the
// skill table (their template paths, class and start method names): cast from where its caster
// stands, it flies toward the far end of the arena, hits the dummy or the other fighter once by
// the standard hit handler and ends after its lifetime.
//
//   BattleFixture b(testing::RegisterTestShots);
//   b.Start();
//   b.Cast(7);                                   // a test shot in the place of row 7
//   TestShot& shot = *LiveTestShots(b.engine, 7).at(0);
#pragma once

#include <string>
#include <vector>

#include "battle/cast_context.h"
#include "battle/effect_registry.h"
#include "battle/effect_rules.h"
#include "battle/radius_damage.h"
#include "battle/skill_table.h"
#include "engine/assets/art_effect.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace skirmish::battle::testing {

// A row the test shot stands in for, with the numbers of its hit: atk x attack + mag x magic of
// the caster's stats, of damage type `type`; `spin` turns it as it flies (0: it keeps its turn).
struct TestShotRow {
  int skill;
  float atk, mag;
  int type;
  float spin;
};
// The fireball (magical), the spinning axe and the javelin (physical).
inline constexpr TestShotRow kTestShots[] = {
    {7, 0, 1.6f, 2, 0},
    {10, 1.4f, 0, 1, 12},
    {22, 1.7f, 0, 1, 0},
};
inline constexpr std::string_view kTestShotSprite = "Effects/TestShot";

class TestShot : public engine::Behaviour {
 public:
  int skill = 0;  // the row it stands in for
  float Dmg = 0;
  float spd = 4.5f;
  int Duration = 3;
  float spin = 0;
  int type = 2;
  engine::Vec3 Dir{0, 1, 0};
  int pos = 0;
  std::string nameplay;
  bool dmgDone = false;

  std::string TypeName() const override { return "TestShot"; }

  void Start(const CastContext& cast, const TestShotRow& row) {
    skill = row.skill;
    type = row.type;
    spin = row.spin;
    nameplay = cast.nameplay;
    Dmg = row.atk * cast.atk + row.mag * cast.mag;
    pos = cast.side;
    StartRoutine(effects::DestroyAfter(object(), static_cast<float>(Duration)));
  }
  void OnTriggerEnter(engine::Collider& other) override {
    effects::StandardHit(object(), other, Dmg, type, nameplay, dmgDone);
  }

 protected:
  void OnUpdate() override {
    effects::Travel(transform(), Dir, pos, spd, engine().time().deltaTime);
    if (spin != 0)
      effects::Spin(transform(), spin, engine().time().timeScale);
    else
      effects::Turn(transform(), Dir, pos);
  }
};

// The test shots of `kTestShots` in the places of their rows: template, art and starter.
inline void RegisterTestShots(engine::Engine& e) {
  e.assets().AddSprite(std::string(kTestShotSprite),
                       engine::art::MakeEffectSprite(engine::art::EffectShape::Orb,
                                                     engine::Color::Bytes(255, 120, 30), 64));
  for (const TestShotRow& row : kTestShots) {
    const SkillRow& skill = *FindSkill(row.skill);
    e.assets().RegisterTemplate(std::string(skill.templatePath), [](engine::Object& root) {
      root.SetTag("AttackObject");
      root.AddComponent<engine::SpriteRenderer>().SetSprite(kTestShotSprite);
      auto& hit = root.AddComponent<engine::CircleCollider>();
      hit.radius = 0.28f;
      hit.isTrigger = true;
      root.AddComponent<RadiusDamage>().radius = hit.radius;
      root.AddComponent<TestShot>();
    });
    EffectRegistry::Of(e).Add(skill.behaviourClass, skill.startMethod,
                              [&row](engine::Object& effect, const CastContext& cast) {
                                if (auto* shot = effect.GetComponent<TestShot>())
                                  shot->Start(cast, row);
                              });
  }
}

// The live test shots standing in for row `skill`, oldest first.
inline std::vector<TestShot*> LiveTestShots(const engine::Engine& e, int skill) {
  std::vector<TestShot*> out;
  for (engine::Object* o : e.Objects())
    if (o->activeInHierarchy())
      if (auto* shot = o->GetComponent<TestShot>(); shot != nullptr && shot->skill == skill)
        out.push_back(shot);
  return out;
}

}  // namespace skirmish::battle::testing
