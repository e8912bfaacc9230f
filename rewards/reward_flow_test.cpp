// End to end: the game shell, headless with a fixed seed, against the game server on loopback:
// the daily chest opened from the menu and tapped through, and the server holding exactly what it
// showed.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/testing/shell_world.h"
#include "menu/startup/launcher_tuning.h"
#include "server/account_store.h"
#include "server/profile_schema.h"

namespace skirmish::rewards {
namespace {

constexpr const char* kName = "e2echest";
constexpr const char* kPassword = "pw 1";

using skirmish::testing::ShellWorld;

int MaterialsTotal(const std::string& inventory) {
  int total = 0;
  for (std::size_t at = 0; at + 3 <= inventory.size(); at += 4)
    total += std::stoi(inventory.substr(at, 3));
  return total;
}

class RewardFlowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world_.StartServer(std::string(profile::launcher::VersionGame()));
    store_ = std::make_unique<server::AccountStore>(world_.DatabasePath());
    ASSERT_EQ(world_.Register(kName, kPassword), "User succesfully added.");
    // Opened long ago, so the menu's timer reads "Open" whatever the clock says.
    const server::FieldValue stamp[] = {
        {server::FindProfileField("DailyChest10"), "1/1/2020 0:0:0"}};
    ASSERT_TRUE(store_->Write(kName, stamp));
  }
  void TearDown() override { store_.reset(); }

  std::string Stored(const std::string& key) {
    const server::ProfileField* const fields[] = {server::FindProfileField(key)};
    const auto values = store_->Read(kName, fields);
    return values ? values->front() : "<no account>";
  }

  ShellWorld world_{SKIRMISH_GAME_BINARY, "skirmish-rewards"};
  std::unique_ptr<server::AccountStore> store_;
};

TEST_F(RewardFlowTest, TheDailyChestPaysWhatItShowsAndCloses) {
  const std::string goldBefore = Stored("Gold");
  const std::string stampBefore = Stored("DailyChest10");
  const int materialsBefore = MaterialsTotal(Stored("Inventory_Materials"));
  std::string script = std::string("wait scene Login\ntype namePlayer ") + kName +
                       "\ntype password " + kPassword +
                       "\nclick StartLogin\nwait scene MainMenu\nwait text chest1dayTime Open\n"
                       "click openDailyChest\nwait scene BountyDaily\nclick Chest\n"
                       "wait active ShowNext\ndump " +
                       world_.PathOf("gold.json") + "\n";
  for (int i = 0; i < 20; ++i) script += "click ShowNext\n";
  // The menu sends what the chest left in the outbox before it downloads the profile.
  script +=
      "wait scene MainMenu\nwait text PlayerName " + std::string(kName) + "\nframes 120\nquit\n";
  ASSERT_EQ(world_.Play("phone", script, "--seed 11 --frames 50000"), 0) << world_.Log();

  const nlohmann::json dump = world_.ReadJson("gold.json");
  const std::string shown = ShellWorld::FindObject(dump["objects"], "nameMat")->value("text", "");
  ASSERT_EQ(shown.rfind("+ ", 0), 0u) << shown;
  EXPECT_EQ(std::stoi(Stored("Gold")), std::stoi(goldBefore) + std::stoi(shown.substr(2)));
  EXPECT_EQ(MaterialsTotal(Stored("Inventory_Materials")), materialsBefore + 16);
  EXPECT_NE(Stored("DailyChest10"), stampBefore);
  EXPECT_EQ(world_.Pref("phone", "ProfileOutbox"), "<missing>");  // nothing left to send
}

}  // namespace
}  // namespace skirmish::rewards
