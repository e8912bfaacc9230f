// The client over the scripted transport that game tests use in place of the network.
#include "engine/http/http_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/testing/scripted_transport.h"

namespace engine {
namespace {

const std::string kBase = "http://127.0.0.1/scripts/";  // never dialled: the transport is scripted

struct ScriptedClient : ::testing::Test {
  std::unique_ptr<ScriptedTransport> owned = std::make_unique<ScriptedTransport>();
  // Declaration order matters: net is bound while owned still holds the transport, and http then
  // takes it over. The object itself does not move, so net stays valid as long as http lives.
  ScriptedTransport& net = *owned;
  HttpClient http{std::move(owned)};
};

TEST_F(ScriptedClient, RepliesOfAPathAreUsedInOrderThenTheStandingOne) {
  net.Script("Login.php", ScriptedReply::NetworkError());
  net.Script("Login.php", ScriptedReply::Status(500, "oops"));
  net.ScriptAlways("Login.php", ScriptedReply::Text("Login success."));

  std::vector<std::shared_ptr<WebRequest>> tries;
  // Try 0 gets the network error, try 1 the 500, and tries 2 and 3 the standing reply, which
  // repeats.
  for (int i = 0; i < 4; ++i) {
    tries.push_back(http.Post(kBase + "Login.php", {{"NamePost", "a"}, {"PasswordPost", "b"}}));
    EXPECT_FALSE(tries.back()->IsDone()) << "finishes only in Pump";
    http.Pump();
  }

  EXPECT_TRUE(tries[0]->networkError);
  EXPECT_EQ(tries[0]->text, "");
  EXPECT_TRUE(tries[1]->httpError);
  EXPECT_EQ(tries[1]->responseCode, 500);
  EXPECT_EQ(tries[1]->text, "oops");
  for (int i : {2, 3}) {
    EXPECT_FALSE(tries[i]->networkError || tries[i]->httpError);
    EXPECT_EQ(tries[i]->text, "Login success.");
  }
  // Counts queued replies only; the standing one does not show up as left over.
  EXPECT_EQ(net.UnusedReplies(), 0u);
}

TEST_F(ScriptedClient, RecordsEveryRequestWithItsSectionsInOrder) {
  net.ScriptAlways("PlayerData.php", ScriptedReply::Text(""));
  http.Post(kBase + "PlayerData.php",
            {{"NamePost", "a"}, {"GearPost", "000,001"}, {"ThingPost", "Gear"}});
  http.Get(kBase + "GetVersion.php");

  // Nothing has been pumped yet: requests are recorded as soon as they are begun.
  ASSERT_EQ(net.Requests().size(), 2u);
  const RecordedRequest& post = net.Requests()[0];
  EXPECT_EQ(post.url, kBase + "PlayerData.php");
  EXPECT_EQ(post.method, HttpMethod::Post);
  EXPECT_EQ(post.SectionNames(), (std::vector<std::string>{"NamePost", "GearPost", "ThingPost"}));
  EXPECT_EQ(post.Section("GearPost"), "000,001");
  EXPECT_EQ(post.Section("Missing"), std::nullopt);
  EXPECT_EQ(net.Requests()[1].method, HttpMethod::Get);
  EXPECT_EQ(net.RequestsTo("GetVersion.php").size(), 1u);
  EXPECT_EQ(net.RequestsTo("Version.php").size(), 0u) << "paths match whole segments";
}

TEST_F(ScriptedClient, DelaysAndTruncationShapeTheReply) {
  // A delay of 2 lets two pumps pass, so the reply comes with the third.
  net.Script("a.php", ScriptedReply::Text("slow").Delay(2));
  net.Script("b.php", ScriptedReply::Text("0001,0002,0003").TruncatedTo(6));
  auto slow = http.Get(kBase + "a.php");
  auto cut = http.Get(kBase + "b.php");

  http.Pump();
  EXPECT_TRUE(cut->IsDone());
  // The first six characters: four digits, the comma and one more digit. A cut reply raises no
  // error flag, so only its text shows the loss.
  EXPECT_EQ(cut->text, "0001,0");
  EXPECT_FALSE(cut->networkError || cut->httpError);
  EXPECT_FALSE(slow->IsDone());
  EXPECT_EQ(http.InFlight(), 1u);
  http.Pump();
  EXPECT_FALSE(slow->IsDone());
  http.Pump();
  EXPECT_TRUE(slow->IsDone());
  EXPECT_EQ(slow->text, "slow");
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(ScriptedClient, HeldRequestsFinishInTheOrderTheTestChooses) {
  // None of these paths is scripted, so the requests wait in Held() until the test answers them.
  auto first = http.Get(kBase + "Ranking.php");
  auto second = http.Post(kBase + "GetData.php", {{"DataPost", "All"}});
  auto third = http.Get(kBase + "RaidBoss.php");
  http.Pump();
  ASSERT_EQ(net.Held(), (std::vector<std::shared_ptr<WebRequest>>{first, second, third}));
  EXPECT_EQ(http.InFlight(), 3u);

  std::vector<std::string> finished;
  // Notes each reply once, by its text, so the three texts must differ. Two that finish in the
  // same pump would be noted in the order they were started.
  auto pumpAndNote = [&] {
    http.Pump();
    for (const auto& r : {first, second, third})
      if (r->IsDone() && std::find(finished.begin(), finished.end(), r->text) == finished.end())
        finished.push_back(r->text);
  };
  net.Complete(third, ScriptedReply::Text("third"));
  pumpAndNote();
  // Answered before second but with a delay of 1, so it finishes one pump later.
  net.Complete(first, ScriptedReply::Text("first").Delay(1));
  net.Complete(second, ScriptedReply::Text("second"));
  pumpAndNote();
  pumpAndNote();

  EXPECT_EQ(finished, (std::vector<std::string>{"third", "second", "first"}));
  EXPECT_TRUE(net.Held().empty());
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(ScriptedClient, CancelFinishesARequestAsANetworkErrorOnce) {
  // One request has a reply on its way and the other has none; cancelling must work for both.
  net.Script("a.php", ScriptedReply::Text("late").Delay(1));
  auto scheduled = http.Get(kBase + "a.php");
  auto held = http.Get(kBase + "b.php");
  http.Cancel(scheduled);
  http.Cancel(held);
  for (const auto& r : {scheduled, held}) {
    EXPECT_TRUE(r->IsDone());
    EXPECT_TRUE(r->networkError);
    EXPECT_EQ(r->errorText, "cancelled");
  }
  EXPECT_EQ(http.InFlight(), 0u);
  EXPECT_TRUE(net.Held().empty());
  // Two pumps reach past the delay of 1, when the scripted reply would have arrived.
  http.Pump();
  http.Pump();
  EXPECT_EQ(scheduled->text, "") << "a cancelled request gets no late reply";
}

}  // namespace
}  // namespace engine
