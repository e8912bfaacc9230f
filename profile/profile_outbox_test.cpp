#include "profile/profile_outbox.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/prefs/prefs.h"
#include "profile/profile_keys.h"
#include "profile/profile_write.h"
#include "profile/testing/server_world.h"

namespace skirmish::profile {
namespace {

using engine::ScriptedReply;
using namespace std::string_view_literals;
using testing::ServerWorld;

class OutboxProbe : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "OutboxProbe"; }
  bool done = false;
  engine::Routine Send() {
    co_await SendPendingWrites(engine());
    done = true;
  }
};

class OutboxTest : public ::testing::Test {
 protected:
  OutboxTest() { world.store().SetString(keys::kPlayerName, "ann"); }
  OutboxProbe& StartSending() {
    auto& probe = world.engine.CreateObject("probe").AddComponent<OutboxProbe>();
    probe.StartRoutine(probe.Send());
    return probe;
  }
  // Frames until every probe is done (or a generous bound).
  void RunUntilDone(const std::vector<OutboxProbe*>& probes) {
    for (int frame = 0; frame < 2000; ++frame) {
      bool all = true;
      for (const OutboxProbe* p : probes) all = all && p->done;
      if (all) return;
      world.Frames(1);
    }
  }
  ProfileOutbox outbox() { return ProfileOutbox::Of(world.engine); }

  ServerWorld world;
  const ServerRequest gold = ProfileWriteRequest("ann", "Gold", "150", SectionOrder::ValueFirst);
  const ServerRequest skills = ProfileWriteRequest("ann", "Inventory_Gear_Skills",
                                                   "1,1,0,1|x'\n\0end"sv, SectionOrder::ValueFirst);
};

TEST_F(OutboxTest, WritesGoOutInOrderByteForByteEachUntilTakenThenLeaveNoTrace) {
  world.net().Script("PlayerData.php", ScriptedReply::NetworkError());
  world.net().Script("PlayerData.php", ScriptedReply::Status(500, "Internal error"));
  world.net().Script("PlayerData.php", ScriptedReply::Text(""));  // Gold taken
  world.net().Script("PlayerData.php", ScriptedReply::Status(403, "Forbidden"));
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
  engine::Prefs& prefs = world.engine.prefs();
  const uint64_t commits = prefs.CommitCount();
  ASSERT_TRUE(outbox().Add({gold, skills}));
  EXPECT_EQ(prefs.CommitCount(), commits + 1) << "kept on disk before anything goes out";
  ASSERT_EQ(outbox().Pending().size(), 2u);
  EXPECT_EQ(outbox().Pending()[1].request, skills);

  OutboxProbe& probe = StartSending();
  RunUntilDone({&probe});
  ASSERT_TRUE(probe.done);
  const auto& sent = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(sent.size(), 5u);
  for (size_t i = 0; i < sent.size(); ++i)
    EXPECT_EQ(sent[i].sections, (i < 3 ? gold : skills).sections) << "request " << i;
  EXPECT_TRUE(outbox().Pending().empty());
  EXPECT_FALSE(prefs.HasKey(ProfileOutbox::kKey));
  EXPECT_FALSE(prefs.HasPendingWrites()) << "the strike-off is committed at once too";
}

TEST_F(OutboxTest, TwoSendersSendEachWriteOnceAndBothFinish) {
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("").Delay(2));
  outbox().Add({gold});
  OutboxProbe& first = StartSending();
  world.Frames(1);
  outbox().Add({skills});  // a second action while the first is on its way
  OutboxProbe& second = StartSending();
  RunUntilDone({&first, &second});
  EXPECT_TRUE(first.done && second.done);
  const auto& sent = world.net().RequestsTo("PlayerData.php");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].sections, gold.sections);
  EXPECT_EQ(sent[1].sections, skills.sections);
}

TEST_F(OutboxTest, AnotherAccountsWritesWaitForItsLoginWithoutBlockingThisOne) {
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
  const ServerRequest bobs = ProfileWriteRequest("bob", "Gold", "9");
  outbox().Add({bobs, gold});
  OutboxProbe& probe = StartSending();
  RunUntilDone({&probe});
  ASSERT_TRUE(probe.done);
  ASSERT_EQ(world.net().RequestsTo("PlayerData.php").size(), 1u);
  ASSERT_EQ(outbox().Pending().size(), 1u);
  EXPECT_EQ(outbox().Pending()[0].request, bobs);
}

TEST_F(OutboxTest, ASenderCutOffLeavesItsWritesForTheNextOne) {
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::NetworkError());
  outbox().Add({gold, skills});
  OutboxProbe& cut = StartSending();
  world.Frames(10);
  world.engine.Destroy(&cut.object());  // a scene change ends the routine mid-resend
  world.Frames(2);
  EXPECT_EQ(outbox().Pending().size(), 2u);

  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
  OutboxProbe& next = StartSending();
  RunUntilDone({&next});
  EXPECT_TRUE(next.done) << "the cut sender no longer counts as sending";
  EXPECT_TRUE(outbox().Pending().empty());
}

TEST_F(OutboxTest, ARecordThatDoesNotReadIsDroppedNotSent) {
  for (const std::string junk : {"garbage", "7:outbox1", "7:outbox11:12:99:POST"}) {
    world.engine.prefs().SetString(ProfileOutbox::kKey, junk);
    EXPECT_TRUE(outbox().Pending().empty()) << junk;
    outbox().Add({gold});
    ASSERT_EQ(outbox().Pending().size(), 1u) << junk;
    EXPECT_EQ(outbox().Pending()[0].request, gold);
    world.engine.prefs().DeleteKey(ProfileOutbox::kKey);
  }
}

TEST(Outbox, PendingWritesOutliveTheProcessThatRecordedThem) {
  std::string folder = (std::filesystem::temp_directory_path() / "outbox-XXXXXX").string();
  ASSERT_NE(::mkdtemp(folder.data()), nullptr);
  const std::filesystem::path file = std::filesystem::path(folder) / "prefs.sqlite3";
  const ServerRequest gold = ProfileWriteRequest("ann", "Gold", "150");
  auto writer = engine::Prefs::Open(file);
  ASSERT_TRUE(ProfileOutbox(*writer).Add({gold}));
  writer->SetInt("RaidBattleDamage", 7);  // an ordinary write, still waiting
  {
    auto reader = engine::Prefs::Open(file);  // what a restart after a kill would find
    const auto pending = ProfileOutbox(*reader).Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].request, gold);
    EXPECT_FALSE(reader->HasKey("RaidBattleDamage"));
  }
  writer.reset();
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace skirmish::profile
