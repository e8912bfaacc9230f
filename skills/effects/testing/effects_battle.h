// Test helper: the training ground of `battle::testing::BattleFixture` with the shots and the
// area and buff effects registered, as the game registers them (companions fire shots).
//
//   EffectsBattle b;
//   b.Start();
//   auto& buff = b.CastLive<Attack1Offline>(2);
#pragma once

#include "battle/testing/battle_fixture.h"
#include "skills/effects/effect_templates.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::effects::testing {

struct EffectsBattle : battle::testing::BattleFixture {
  EffectsBattle() : BattleFixture(shots::RegisterShots, shots::RegisterVolleys, RegisterEffects) {}

  // Live objects carrying `T`, counted.
  template <typename T>
  size_t Count() const {
    return Live<T>().size();
  }
};

}  // namespace skirmish::effects::testing
