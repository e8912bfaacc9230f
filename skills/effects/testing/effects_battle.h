// Test helper: the training ground of `battle::testing::BattleFixture` with the shots and the
// area and buff effects registered, as the game registers them (companions fire shots).
//
//   EffectsBattle b;
//   b.Start();
//   auto& buff = b.CastLive<StatBuff<2>>(2);
#pragma once

#include <cstdint>

#include "battle/testing/battle_fixture.h"
#include "engine/physics/collider.h"
#include "skills/effects/effect_templates.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::effects::testing {

struct EffectsBattle : battle::testing::BattleFixture {
  EffectsBattle() : BattleFixture(shots::RegisterShots, shots::RegisterVolleys, RegisterEffects) {}

  // The training ground with the dummy out of the way and the local fighter walking at `speed`
  // (its `spd` and `Realspd`), so what an effect takes and gives back shows.
  void StartAway(float speed = 1.5f) {
    Start();
    Find("Trainer").SetActive(false);
    Fighter().spd = Fighter().Realspd = speed;
  }

  // Live objects carrying `T`, counted.
  template <typename T>
  size_t Count() const {
    return Live<T>().size();
  }
};

// The object the last cast made (its children come after it).
inline engine::Object& Newest(battle::testing::BattleFixture& b) {
  engine::Object* o = b.engine.Objects().back();
  while (o->parent() != nullptr) o = o->parent();
  return *o;
}

// A small trigger standing at `at`, tagged and layered as asked: what reaches a blocker or a
// clearing piece.
inline engine::Object& Probe(battle::testing::BattleFixture& b, engine::Vec3 at, const char* tag,
                             int layer = 0) {
  engine::Object& o = b.engine.CreateObject("probe");
  o.SetTag(tag);
  o.SetLayer(layer);
  o.transform().SetPosition(at);
  auto& c = o.AddComponent<engine::CircleCollider>();
  c.radius = 0.05f;
  c.isTrigger = true;
  return o;
}

// Whether the object of `id` is destroyed or on its way out.
inline bool Gone(const battle::testing::BattleFixture& b, uint64_t id) {
  for (const engine::Object* o : b.engine.Objects())
    if (o->id() == id && o->activeInHierarchy()) return false;
  return true;
}

}  // namespace skirmish::effects::testing
