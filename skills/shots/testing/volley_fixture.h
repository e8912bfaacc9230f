// Test helpers: the training battle with the volleys registered, as the game registers them, and
// the live pieces and spawners of a skill's volley found by their rows' class names.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "battle/testing/battle_fixture.h"
#include "skills/kit/flight.h"
#include "skills/shots/volley_rows.h"
#include "skills/shots/volley_templates.h"

namespace skirmish::shots::testing {

struct VolleyFixture : battle::testing::BattleFixture {
  VolleyFixture() : BattleFixture(RegisterVolleys) {}
};

// A live object carrying a flying effect, with that effect's fields.
struct LiveFlight {
  engine::Object* object;
  kit::Flight* flight;
};

// Every live object carrying the class named `className`, oldest first.
inline std::vector<LiveFlight> LiveOf(const battle::testing::BattleFixture& b,
                                      std::string_view className) {
  std::vector<LiveFlight> out;
  for (engine::Object* o : b.engine.Objects())
    if (o->activeInHierarchy())
      for (const auto& c : o->components())
        if (c->TypeName() == className) out.push_back({o, dynamic_cast<kit::Flight*>(c.get())});
  return out;
}

inline const PieceRow& PieceRowOf(int id) {
  for (const PieceRow& row : rows::kPieces)
    if (row.id == id && row.n == 0) return row;
  throw std::logic_error("no piece of skill " + std::to_string(id));
}
inline const VolleyRow& VolleyRowOf(int id) {
  for (const VolleyRow& row : rows::kVolleys)
    if (row.id == id) return row;
  throw std::logic_error("no volley of skill " + std::to_string(id));
}

// The live pieces of skill `id`'s volley, oldest first.
inline std::vector<LiveFlight> LivePieces(const battle::testing::BattleFixture& b, int id) {
  return LiveOf(b, PieceRowOf(id).className);
}
// Whether skill `id`'s spawner is still in the scene.
inline bool SpawnerLives(const battle::testing::BattleFixture& b, int id) {
  const std::string_view name = VolleyRowOf(id).className;
  for (engine::Object* o : b.engine.Objects())
    if (o->activeInHierarchy())
      for (const auto& c : o->components())
        if (c->TypeName() == name) return true;
  return false;
}
// Ends skill `id`'s spawners, as an effect clearing them would.
inline void CutSpawners(battle::testing::BattleFixture& b, int id) {
  const std::string_view name = VolleyRowOf(id).className;
  for (engine::Object* o : b.engine.Objects())
    if (o->activeInHierarchy())
      for (const auto& c : o->components())
        if (c->TypeName() == name) b.engine.Destroy(o);
}

}  // namespace skirmish::shots::testing
