// Test helper: the reward scenes over a stored profile of a level 1 player and a scripted server
// that takes every write, with a fixed clock (5 March 2026, 09:07:03).
//
//   ChestWorld world;
//   world.ServeMaterials();                  // the materials read answers the server's inventory
//   world.Enter("Lose", "BountyBattle");
//   world.Click("Chest");
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/clock/clock.h"
#include "menu/testing/scene_test_world.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/starting_profile.h"
#include "rewards/bounty_scenes.h"

namespace skirmish::rewards::testing {

namespace keys = profile::keys;
using engine::ScriptedReply;

class ChestWorld : public menu::testing::SceneTestWorld {
 public:
  ChestWorld() {
    RegisterRewards(engine);
    engine.clock().SetSource([] { return engine::DateTime{2026, 3, 5, 9, 7, 3}; });
    store().SetString(keys::kPlayerName, "ann");
    store().SetString(keys::kLevel, "1");
    store().SetString(keys::kExp, "14");
    store().SetString(keys::kGold, "100");
    store().SetString(keys::kGems, "5");
    store().SetString(keys::kClasesLevels, "0005,0999,0000,0000,0000,0000,2");
    store().SetString(keys::kInventoryMaterials, profile::starting::MaterialsInventory());
    net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK"));
  }

  void ServeMaterials(
      ScriptedReply reply = ScriptedReply::Text(profile::starting::MaterialsInventory())) {
    net().ScriptAlways("GetData.php", std::move(reply));
  }

  void Enter(std::string_view result, std::string_view scene) {
    store().SetString(keys::kResult, result);
    engine.time().timeScale = 0;  // as a ranked battle's finish leaves it
    Load(scene);
    Frames(2);
  }

  // The values posted under `thing`, oldest first.
  std::vector<std::string> Posted(std::string_view thing, std::string_view section) {
    std::vector<std::string> values;
    for (const auto& r : net().RequestsTo("PlayerData.php"))
      if (r.Section("ThingPost") == std::string(thing))
        values.push_back(*r.Section(std::string(section)));
    return values;
  }

  // The newest value written under `thing`, sent or still waiting in the outbox (the main menu
  // sends what waits before it downloads the profile).
  std::string LastWritten(std::string_view thing, std::string_view section) {
    std::string last;
    const auto sent = Posted(thing, section);
    if (!sent.empty()) last = sent.back();
    for (const auto& entry : profile::ProfileOutbox::Of(engine).Pending()) {
      bool match = false;
      for (const auto& s : entry.request.sections) {
        if (s.name == "ThingPost") match = s.value == thing;
        if (match && s.name == section) last = s.value;
      }
    }
    return last;
  }

  // The `ThingPost` of the newest write, sent or waiting in the outbox.
  std::string LastThingWritten() {
    std::string last;
    for (const auto& r : net().RequestsTo("PlayerData.php")) last = *r.Section("ThingPost");
    for (const auto& entry : profile::ProfileOutbox::Of(engine).Pending())
      for (const auto& section : entry.request.sections)
        if (section.name == "ThingPost") last = section.value;
    return last;
  }

  int MaterialsAdded(const std::string& inventory) {
    int total = 0;
    for (int id = 1; id <= profile::kMaterialCount; ++id)
      total += *profile::ReadMaterialAmount(inventory, id) -
               *profile::ReadMaterialAmount(profile::starting::MaterialsInventory(), id);
    return total;
  }
};

}  // namespace skirmish::rewards::testing
