// Test helper: the training battle with the volleys registered, as the game registers them.
#pragma once

#include "battle/testing/battle_fixture.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::shots::testing {

struct VolleyFixture : battle::testing::BattleFixture {
  VolleyFixture() : BattleFixture(RegisterVolleys) {}
};

}  // namespace skirmish::shots::testing
