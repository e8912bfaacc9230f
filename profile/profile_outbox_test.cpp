#include "profile/profile_outbox.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/prefs/prefs.h"
#include "engine/testing/scratch_folder.h"
#include "engine/ui/label.h"
#include "profile/amount_counter.h"
#include "profile/outbox_sender.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_write.h"
#include "profile/testing/memory_credential_store.h"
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
  ASSERT_NE(outbox().Add({gold, skills}), 0u);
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
  // The strike-offs wait for the store's next commit: the frame that hears a reply never waits
  // for the disk, and a kill before that commit only sends the writes once more, in order.
  EXPECT_TRUE(prefs.HasPendingWrites());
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

// A refusal ends the write for good: it, the rest of its action and every later action that
// writes one of the same values (planned on the refused ones) are struck off, a toast says why,
// and the other actions go out. Any other error is sent again.
TEST_F(OutboxTest, ARefusedWriteIsStruckOffWithWhatBuildsOnItAndSaysWhy) {
  struct Case {
    long status;
    bool refused;
  };
  for (const Case c :
       {Case{400, true}, Case{404, true}, Case{409, true}, Case{422, true}, Case{403, false},
        Case{408, false}, Case{429, false}, Case{500, false}, Case{503, false}}) {
    SCOPED_TRACE(c.status);
    ServerWorld here;
    here.store().SetString(keys::kPlayerName, "ann");
    here.engine.assets().RegisterTemplate("UserMessage", [](engine::Object&) {});
    here.net().Script("PlayerData.php",
                      ScriptedReply::Status(c.status, "Refused: Gold above what a game pays\n"));
    here.net().ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
    const ServerRequest crowns = ProfileWriteRequest("ann", "Crowns", "60");
    const ServerRequest gems = ProfileWriteRequest("ann", "Gems", "3");
    const ServerRequest lessGold = ProfileWriteRequest("ann", "Gold", "50");
    ProfileOutbox box = ProfileOutbox::Of(here.engine);
    box.Add({gold, skills});
    box.Add({crowns});
    box.Add({gems, lessGold});  // builds on the first action's Gold
    auto& probe = here.engine.CreateObject("probe").AddComponent<OutboxProbe>();
    probe.StartRoutine(probe.Send());
    for (int frame = 0; frame < 2000 && !probe.done; ++frame) here.Frames(1);
    ASSERT_TRUE(probe.done);
    EXPECT_TRUE(box.Pending().empty());
    // Each write sent, as its ThingPost and value.
    std::vector<std::string> sent;
    for (const auto& r : here.net().RequestsTo("PlayerData.php"))
      for (const auto& section : r.sections)
        if (section.name != "NamePost" && section.name != "ThingPost")
          sent.push_back(*r.Section("ThingPost") + "=" + section.value);
    if (c.refused) {
      EXPECT_EQ(sent, (std::vector<std::string>{"Gold=150", "Crowns=60"}));
      EXPECT_EQ(here.store().GetString(keys::kUserMessage),
                "The server refused a change: Gold above what a game pays");
      EXPECT_NE(here.engine.Find("UserMessage(Clone)"), nullptr);
    } else {
      EXPECT_EQ(sent, (std::vector<std::string>{"Gold=150", "Gold=150", sent[2], "Crowns=60",
                                                "Gems=3", "Gold=50"}));
      EXPECT_EQ(sent[2].rfind("Inventory_Gear_Skills=", 0), 0u);
      EXPECT_EQ(here.engine.Find("UserMessage(Clone)"), nullptr);
    }
  }
}

// A raid claim sent again after a kill (its strike-off rides on the store's next commit) is
// answered that the reward has been claimed: that is the claim done, struck off with no toast.
// Any other refusal of the claim, or that text refusing another write, is a refusal.
TEST_F(OutboxTest, AResentRaidClaimTheServerHoldsIsTakenWithoutAToast) {
  struct Case {
    const char* name;
    ServerRequest refused;
    const char* reply;
    bool told;
  };
  const ServerRequest claim = RaidBountyRequest("ann");
  for (const Case& c : {
           Case{"claimed", claim, "Refused: this raid's reward has already been claimed", false},
           Case{"nothing waits", claim, "Refused: no raid reward waits: fight the raid boss first",
                true},
           Case{"another write", ProfileWriteRequest("ann", "Gems", "3"),
                "Refused: already been claimed", true},
       }) {
    SCOPED_TRACE(c.name);
    ServerWorld here;
    here.store().SetString(keys::kPlayerName, "ann");
    here.engine.assets().RegisterTemplate("UserMessage", [](engine::Object&) {});
    here.net().Script("PlayerData.php", ScriptedReply::Text("OK"));
    here.net().Script("PlayerData.php", ScriptedReply::Status(422, c.reply));
    here.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("OK"));
    ProfileOutbox box = ProfileOutbox::Of(here.engine);
    box.Add({gold, c.refused});
    box.Add({ProfileWriteRequest("ann", "Crowns", "60")});
    auto& probe = here.engine.CreateObject("probe").AddComponent<OutboxProbe>();
    probe.StartRoutine(probe.Send());
    for (int frame = 0; frame < 2000 && !probe.done; ++frame) here.Frames(1);
    ASSERT_TRUE(probe.done);
    EXPECT_TRUE(box.Pending().empty());
    const auto sent = here.net().RequestsTo("PlayerData.php");
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].Section("ThingPost"), "Crowns") << "the next action goes out either way";
    EXPECT_EQ(here.engine.Find("UserMessage(Clone)") != nullptr, c.told);
    EXPECT_EQ(here.store().GetString(keys::kUserMessage).empty(), !c.told);
  }
}

TEST(RefusalMessage, OneReadableLineOfTheServersReason) {
  const std::string longReason(200, 'x');
  // "é" across the cut.
  const std::string accents = std::string(kMaxReason - 1, 'a') + "\xc3\xa9t\xc3\xa9";
  struct Case {
    std::string reply;
    std::string shown;
  };
  for (const Case& c : {
           Case{"Refused: Level 51 is above 50",
                "The server refused a change: Level 51 is above 50"},
           Case{"Refused:  Bad date\r\nTrace: x", "The server refused a change: Bad date"},
           Case{"Bad\x1b[31m value\x7f", "The server refused a change: Bad[31m value"},
           Case{"", "The server refused a change."},
           Case{"Refused:   ", "The server refused a change."},
           Case{longReason, "The server refused a change: " + std::string(kMaxReason, 'x') + "..."},
           Case{accents,
                "The server refused a change: " + std::string(kMaxReason - 1, 'a') + "..."},
       }) {
    EXPECT_EQ(RefusalMessage(c.reply), c.shown) << c.reply;
  }
}

// Earlier versions kept their writes without actions: each reads as an action of its own.
TEST_F(OutboxTest, ARecordOfTheEarlierFormatStillReadsAndSends) {
  world.engine.prefs().SetString(
      ProfileOutbox::kKey,
      "7:outbox11:61:34:POST14:PlayerData.php1:28:NamePost3:ann9:ThingPost4:Gold"
      "1:54:POST14:PlayerData.php1:28:NamePost3:ann9:ThingPost4:Gems");
  const auto pending = outbox().Pending();
  ASSERT_EQ(pending.size(), 2u);
  EXPECT_EQ(pending[0].id, 3u);
  EXPECT_EQ(pending[0].action, 3u);
  EXPECT_EQ(pending[1].action, 5u);
  EXPECT_EQ(pending[1].request.sections[1].value, "Gems");
  const uint64_t next = outbox().Add({gold, skills});
  EXPECT_EQ(next, 6u) << "numbered on from the old record";
  ASSERT_EQ(outbox().Pending().size(), 4u);
  EXPECT_EQ(outbox().Pending()[3].action, next);
}

// The sender lives on a courier of the running scene; the next scene takes over what is left.
TEST_F(OutboxTest, TheSenderGoesOnFromSceneToScene) {
  world.engine.RegisterScene("First", [](engine::Engine&) {});
  world.engine.RegisterScene("Next", [](engine::Engine& e) { KeepSending(e); });
  world.engine.LoadSceneNow("First");
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::Text("").Delay(5));
  CommitAction(world.engine, {{keys::kGold, "150"}}, {gold, skills});
  EXPECT_NE(world.engine.Find(OutboxCourier::kObjectName), nullptr);
  world.Frames(3);
  ASSERT_EQ(world.net().RequestsTo("PlayerData.php").size(), 1u) << "the first write is out";
  world.engine.LoadSceneNow("Next");  // ends the courier and its routine mid-reply
  for (int frame = 0; frame < 200 && !outbox().Pending().empty(); ++frame) world.Frames(1);
  EXPECT_TRUE(outbox().Pending().empty());
  const auto sent = world.net().RequestsTo("PlayerData.php");
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent.back().sections, skills.sections) << "in order, the cut write sent again first";
  EXPECT_EQ(sent[sent.size() - 2].sections, gold.sections);
}

// An action's values and writes reach the file in one commit, and the counters show them.
TEST(Outbox, AnActionsValuesAndWritesOutliveTheProcessTogether) {
  const engine::testing::ScratchFolder folder("outbox");
  const std::filesystem::path file = folder / "prefs.sqlite3";
  {
    engine::Engine game;
    game.SetPrefs(engine::Prefs::Open(file));
    game.SetCredentials(std::make_shared<testing::MemoryCredentialStore>());
    ProfileStore store = ProfileStore::Of(game);
    store.SetString(keys::kPlayerName, "ann");
    store.SetString(keys::kGold, "300");
    auto& counter = game.CreateObject("VisorCoinText").AddComponent<AmountCounter>();
    counter.key = keys::kGold;
    auto& label = counter.object().AddComponent<engine::ui::Label>();
    const ServerRequest gold = ProfileWriteRequest("ann", "Gold", "150");
    CommitAction(game, {{keys::kGold, "150"}}, {gold});
    EXPECT_EQ(label.text, "150");
    game.prefs().SetInt("RaidBattleDamage", 7);  // an ordinary write, still waiting
    // What a restart after a kill would find: the action whole, the later write not at all.
    auto reader = engine::Prefs::Open(file);
    EXPECT_EQ(reader->GetString(keys::kGold), "150");
    const auto pending = ProfileOutbox(*reader).Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].request, gold);
    EXPECT_FALSE(reader->HasKey("RaidBattleDamage"));
  }
}

}  // namespace
}  // namespace skirmish::profile
