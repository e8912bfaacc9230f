/*
 * Checks the gathering scenes from the plain functions up to whole finds. `TierFor` and `PanStep`
 * are tested with tables of cases, while the scene tests use `GatheringWorld`, which loads a real
 * scene over scripted replies and steers the pointer. A typical run waits for the spawner's
 * material, lets it be picked, escape or come to rest, and then looks at the popup, the stored
 * inventory and the spawner's next material.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/camera.h"
#include "equipment/testing/equipment_world.h"
#include "places/gathering_camera.h"
#include "places/gathering_rows.h"
#include "places/gathering_scene.h"
#include "places/material_layer.h"
#include "places/material_object.h"
#include "places/material_spawner.h"
#include "profile/material_catalogue.h"
#include "profile/materials_inventory.h"
#include "profile/profile_keys.h"
#include "profile/profile_outbox.h"
#include "profile/starting_profile.h"

namespace skirmish::places {
namespace {

namespace keys = profile::keys;

// Many cases sit in pairs around a threshold, and a draw equal to it stays in the lower tier: at
// level 1, 60 gives 0 and 60.01 gives 1. The level caps the tier, so 100 gives 1 at level 1 but 5
// at level 5.
TEST(MaterialSpawner, TheDrawDecidesWhetherAndWhichTier) {
  struct Case {
    int level;
    float chance;
    int tier;
  } cases[] = {{1, 60, 0},    {1, 60.01f, 1}, {1, 100, 1}, {2, 70, 1}, {2, 70.01f, 2}, {3, 80, 2},
               {3, 80.5f, 3}, {4, 90, 3},     {4, 95, 4},  {5, 98, 4}, {5, 98.5f, 5},  {5, 100, 5},
               {6, 99.5f, 5}, {6, 99.6f, 6},  {6, 0, 0},   {6, 61, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(TierFor(c.level, c.chance), c.tier) << c.level << " " << c.chance;
}

TEST(MoveCamMine, PansInsideTheBoundsAndComesBackJustInside) {
  struct Case {
    engine::Vec2 at, move, after;
  } cases[] = {
      {{0, 0}, {0.5f, -0.25f}, {0.5f, -0.25f}},
      {{0, -22}, {0, 0}, {0, -21.9999f}},  // at rest on a bound: just inside
      {{30, 0}, {0, 0}, {29.9999f, 0}},
      {{0, 22}, {0, 0.5f}, {0, 22}},  // pushing outward: stays on the bound
      {{-30, 0}, {-0.5f, 0}, {-30, 0}},
      {{-30, 5}, {0.5f, 0.5f}, {-29.9999f, 5.5f}},  // inward: that axis' move is dropped
      {{40, -30}, {0, 0}, {29.9999f, -21.9999f}},   // a start beyond is brought back
      {{29.8f, 0}, {0.5f, 0}, {30.3f, 0}},          // a step may end past; the next corrects
      {{30.3f, 0}, {0.5f, 0}, {30, 0}},
  };
  for (const Case& c : cases) {
    const engine::Vec2 got = PanStep(c.at, c.move);
    // `EXPECT_FLOAT_EQ` allows four float steps, less than 0.00001 at these sizes, so it still
    // tells 21.9999 from 22.
    EXPECT_FLOAT_EQ(got.x, c.after.x) << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(got.y, c.after.y) << c.at.x << "," << c.at.y;
  }
}

// A gathering scene over a scripted server, with a seeded random source and the pointer parked
// in the screen's corner, away from every material.
class GatheringWorld : public menu::testing::MainMenuWorld {
 public:
  GatheringWorld() {
    RegisterPlaceScenes(engine);
    // A fixed seed makes the spawner's draws the same in each run.
    engine.random().Seed(7);
    net().ScriptAlways("PlayerData.php", engine::ScriptedReply::Text("OK"));
    // With all four places at level 1 the draw can reach no tier above 1, which the tests rely on
    // when they expect "Common" and look materials up at tier 1.
    store().SetString(keys::kPlaceLevels, "1,1,1,1");
    store().SetString(keys::kInventoryMaterials, profile::starting::MaterialsInventory());
    engine.input().MovePointer({0, 0});
  }
  void Enter(std::string_view scene) {
    Load(scene);
    Frames(2);
  }
  engine::Object* Material() { return engine.Find("Material"); }
  // The comma expression runs the extra frame and yields true; if the wait timed out, `&&` skips
  // it and the result is false.
  bool WaitForMaterial() {
    // One frame more: the material places itself as it starts.
    return RunUntil([this] { return Material() != nullptr; }, 60 * 120) && (Frames(1), true);
  }
  // Goes through the main camera, since the pointer is in screen coordinates and the material in
  // world ones.
  void PointAt(engine::Object& o) {
    const auto* camera = engine::Camera::Main(engine);
    engine.input().MovePointer(camera->WorldToScreenPoint(o.transform().Position()));
  }
  MaterialLayer& Popup() { return Get<MaterialLayer>("LayerPickMaterial"); }
  // -1 marks an amount that could not be read, so it is not mistaken for a count of 0.
  int Count(int id) {
    return profile::ReadMaterialAmount(store().GetString(keys::kInventoryMaterials), id)
        .value_or(-1);
  }
};

TEST(Gathering, AMaterialUnderThePointerIsPickedCreditedAndTheSpawnerRearmed) {
  GatheringWorld world;
  world.Enter("Mine");
  // Three rounds, because the second and third materials can appear only if closing the popup has
  // set the spawner going again.
  for (int find = 1; find <= 3; ++find) {
    ASSERT_TRUE(world.WaitForMaterial()) << find;
    engine::Object* rock = world.Material();
    EXPECT_EQ(rock->transform().Position().z, 0.5f);
    // The spawner stays parked while its material is out, so no second one joins it.
    EXPECT_EQ(world.Get<MaterialSpawner>("MineBackground").parked(), true);
    world.PointAt(*rock);
    ASSERT_TRUE(world.RunUntil([&] { return world.Popup().shown(); }, 5));
    const int id = world.Popup().ID;
    // The popup's `ID` must be the one the catalogue gives for this place, tier 1 and the pick the
    // popup made.
    EXPECT_EQ(*profile::GatheredMaterial(profile::GatheringPlace::Mine, 1, world.Popup().selectMat),
              id);
    EXPECT_GE(world.Count(id), 1);
    EXPECT_EQ(world.Text("FoundName"), profile::FindMaterial(id)->name);
    EXPECT_EQ(world.Text("FoundRarity"), "Common");
    // Takes the pointer away again, or it could lie on the next material as soon as that appears.
    world.engine.input().MovePointer({0, 0});
    world.Frames(1);
    EXPECT_EQ(world.Material(), nullptr);
    // While the popup shows nothing new appears.
    world.Frames(60 * 10);
    EXPECT_EQ(world.Material(), nullptr);
    world.Click("HideLayer");
    EXPECT_FALSE(world.Popup().shown());
  }
  // Writes leave the outbox over several frames; the last request is final only once nothing is
  // pending.
  ASSERT_TRUE(
      world.RunUntil([&] { return profile::ProfileOutbox::Of(world.engine).Pending().empty(); }));
  const auto writes = world.net().RequestsTo("PlayerData.php");
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.back().Section("InventorymaterialsPost"),
            world.store().GetString(keys::kInventoryMaterials));
  // The sum over the whole catalogue must equal the three finds, whichever materials they were, so
  // none was lost or credited twice.
  int total = 0;
  for (int id = 1; id <= profile::kMaterialCount; ++id) total += world.Count(id);
  EXPECT_EQ(total, 3);
}

TEST(Gathering, AFindRaisesACountTo999AndAFullOneStaysWithNothingSent) {
  GatheringWorld world;
  std::string inventory = profile::starting::MaterialsInventory();
  // Puts the three materials a tier 1 find in the Mine can give at 998, one below the limit, so
  // the random pick does not matter.
  for (int pick = 1; pick <= 3; ++pick)
    profile::WriteMaterialAmount(
        inventory, *profile::GatheredMaterial(profile::GatheringPlace::Mine, 1, pick), 998);
  world.store().SetString(keys::kInventoryMaterials, inventory);
  world.Enter("Mine");
  const char* after[] = {"999/999", "999/999"};
  for (const char* shown : after) {
    // Opens the popup directly for tier 1. The first call takes a cell from 998 to 999; the second
    // meets either that full cell or another at 998, and shows 999 in both cases.
    world.Popup().SetInfo(1);
    EXPECT_EQ(world.Text("FoundAmount"), shown);
    EXPECT_EQ(world.Count(world.Popup().ID), 999);
    world.Click("HideLayer");
  }
  // However the picks fell, a cell never passed 999 and the string kept its length.
  EXPECT_EQ(world.store().GetString(keys::kInventoryMaterials).size(), 287u);
}

TEST(Gathering, AnEscapedSeaOrSpaceMaterialRearmsTheSpawner) {
  for (const char* scene : {"Sea", "Space"}) {
    GatheringWorld world;
    world.Enter(scene);
    // The second round passes only if the first material's escape rearmed the spawner.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(world.WaitForMaterial()) << scene << round;
      auto& material = *world.Material()->GetComponent<MaterialObject>();
      // Targets lie on the right edge, at x 4.5, while the starts are on the left.
      EXPECT_GT(material.target().x, 0);
      ASSERT_TRUE(world.RunUntil([&] { return world.Material() == nullptr; }, 60 * 20));
      // No popup: the material went by escaping and not by being picked, as the pointer stayed in
      // its corner.
      EXPECT_FALSE(world.Popup().shown());
    }
  }
}

TEST(Gathering, TheForestsPresentFallsToTheFloorAndWaits) {
  GatheringWorld world;
  world.Enter("Forest");
  ASSERT_TRUE(world.WaitForMaterial());
  engine::Object* present = world.Material();
  // From height 6 to the floor at -3.3 is 9.3 units, about 6.2 seconds at 1.5 units a second; 900
  // frames, 15 seconds at 60 a second, leave time to see that it stays.
  world.Frames(60 * 15);
  ASSERT_EQ(world.Material(), present);
  const float y = present->transform().Position().y;
  EXPECT_LE(y, kFloorY);
  // The present may come to rest a little below the floor, by up to one step of its fall: 1.5 / 60
  // = 0.025 units at 60 frames a second.
  EXPECT_GT(y, kFloorY - 0.1f);
}

}  // namespace
}  // namespace skirmish::places
