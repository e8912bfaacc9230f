/*
 * Holds the shipped content to what the game relies on, then spoils a copy to see that the error
 * names file and line. The spoiled copy lives in a scratch folder, so the shipped files are only
 * read.
 */
#include "server/server_content.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/testing/scratch_folder.h"

namespace skirmish::server {
namespace {

TEST(ServerContentFiles, ShippedContentIsComplete) {
  const ServerContent content = ServerContent::Load(ServerContent::DefaultDir());
  for (int slot = 0; slot < kGearSlots; ++slot) {
    for (int id = 1; id <= kGearItems; ++id) {
      ASSERT_NE(content.Gear(slot, id), nullptr);
      EXPECT_FALSE(content.Gear(slot, id)->name.empty()) << slot << " " << id;
    }
  }
  // The ids just outside each range: 1..60 for gear, 1..108 for skills.
  EXPECT_EQ(content.Gear(0, 0), nullptr);
  EXPECT_EQ(content.Gear(0, 61), nullptr);
  EXPECT_EQ(content.Skill(109), nullptr);
  EXPECT_EQ(content.RaidBoss().name, "Leviathan");
  EXPECT_EQ(content.RaidBoss().maxLife, 10'000'000);
  // Ranking needs twenty entries on a fresh install.
  EXPECT_GE(content.Rivals().size(), 20u);
  EXPECT_TRUE(content.IsReservedName("Trainer"));
  EXPECT_FALSE(content.IsReservedName("trainer"));
}

// Whatever a fighter's level, a rival stands within two levels of it, and the newest fighters
// find three of their own level.
TEST(ServerContentFiles, RivalsCoverEveryLevel) {
  const ServerContent content = ServerContent::Load(ServerContent::DefaultDir());
  int newcomers = 0;
  for (const RivalProfile& rival : content.Rivals()) newcomers += rival.level == 1;
  EXPECT_GE(newcomers, 3);
  for (int level = 1; level <= 50; ++level) {
    // With rivals at levels 3 and 8, levels 1 to 5 and 6 to 10 are covered. Neighbouring rival
    // levels may thus lie at most 5 apart, the lowest at 3 or below and the highest at 48 or
    // above.
    const bool near =
        std::any_of(content.Rivals().begin(), content.Rivals().end(),
                    [&](const RivalProfile& r) { return std::abs(r.level - level) <= 2; });
    EXPECT_TRUE(near) << "no rival near level " << level;
  }
}

TEST(ServerContentFiles, AFaultyFileIsNamedWithItsLine) {
  const engine::testing::ScratchFolder scratch("skirmish-bad-content");
  const std::filesystem::path& dir = scratch.path();
  for (const char* file : {"gear_items.tsv", "skills.tsv", "world.json"}) {
    std::filesystem::copy_file(ServerContent::DefaultDir() / file, dir / file);
  }
  {
    std::ofstream skills(dir / "skills.tsv", std::ios::app);
    skills << "12\tTwice\t3\ttext\tdamage\n";
  }
  try {
    ServerContent::Load(dir);
    FAIL() << "a skill listed twice was accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("skills.tsv: line 111"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace skirmish::server
