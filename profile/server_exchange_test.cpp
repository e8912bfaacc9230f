#include "profile/server_exchange.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "profile/profile_write.h"
#include "profile/server_requests.h"
#include "profile/testing/server_world.h"

namespace skirmish::profile {
namespace {

using engine::ScriptedReply;
using testing::ServerWorld;

struct Outcome {
  bool resumed = false;
  std::string text;
  bool failed = false;
  int tries = 0;
};

class ExchangeProbe : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ExchangeProbe"; }
  Outcome outcome;
  std::vector<std::string>* resumptions = nullptr;  // outlives the probe

  engine::Routine Resend(ServerRequest request) {
    ServerExchange exchange(std::move(request));
    co_await exchange.ResendLoop();
    Take(exchange);
  }
  engine::Routine Reload(ServerRequest request, std::string scene) {
    ServerExchange exchange(std::move(request));
    co_await exchange.SceneReload(std::move(scene));
    Take(exchange);
  }
  engine::Routine Once(ServerRequest request) {
    ServerExchange exchange(std::move(request));
    co_await exchange.SendOnce();
    Take(exchange);
  }

 private:
  void Take(const ServerExchange& exchange) {
    outcome.resumed = true;
    outcome.text = exchange.text();
    outcome.failed = exchange.failed();
    outcome.tries = exchange.tries();
    if (resumptions != nullptr) resumptions->push_back(exchange.text());
  }
};

class ServerExchangeTest : public ::testing::Test {
 protected:
  ExchangeProbe& Probe() {
    return world.engine.CreateObject("probe").AddComponent<ExchangeProbe>();
  }
  ServerWorld world;
};

TEST_F(ServerExchangeTest, ResendLoopOutlastsFailuresOneTryAFrame) {
  world.net().Script("Login.php", ScriptedReply::NetworkError());
  world.net().Script("Login.php", ScriptedReply::Status(500, "Internal error"));
  world.net().Script("Login.php", ScriptedReply::Status(403, "Forbidden"));
  world.net().Script("Login.php", ScriptedReply::Text("Login success."));
  ExchangeProbe& probe = Probe();
  probe.StartRoutine(probe.Resend(LoginRequest("Ann", "pw")));
  EXPECT_EQ(world.net().Requests().size(), 1u);  // sent at once, inside the start

  std::size_t sent = 1;
  for (int frame = 0; frame < 20 && !probe.outcome.resumed; ++frame) {
    world.Frames(1);
    const std::size_t now = world.net().Requests().size();
    EXPECT_LE(now, sent + 1) << "more than one try in frame " << frame;
    sent = now;
  }
  ASSERT_TRUE(probe.outcome.resumed);
  EXPECT_EQ(probe.outcome.text, "Login success.");
  EXPECT_FALSE(probe.outcome.failed);
  EXPECT_EQ(probe.outcome.tries, 4);
  const auto& requests = world.net().Requests();
  ASSERT_EQ(requests.size(), 4u);
  for (const auto& r : requests) {
    EXPECT_EQ(r.url, std::string(testing::kTestServer) + "Login.php");
    EXPECT_EQ(r.sections, requests.front().sections);
  }
  world.Frames(5);
  EXPECT_EQ(world.net().Requests().size(), 4u);
}

// Against a server that stays away, the tries thin out: each wait at least as long as the one
// before, the first one frame, none past 2 s of real time, whatever the frame time; the reply that
// finally passes ends the loop.
TEST(ServerExchangeBackoff, ResendLoopWaitsLongerAfterEachFailureUpToTwoSeconds) {
  constexpr int kFailures = 14;
  for (const float dt : {1.0f / 60, 1.0f / 20}) {
    ServerWorld world;
    for (int i = 0; i < kFailures; ++i)
      world.net().Script("Ranking.php", ScriptedReply::NetworkError());
    world.net().Script("Ranking.php", ScriptedReply::Text("rival,1200"));
    ExchangeProbe& probe = world.engine.CreateObject("probe").AddComponent<ExchangeProbe>();
    probe.StartRoutine(probe.Resend(RankingRequest()));

    std::vector<double> sentAt = {0};
    for (int frame = 0; frame < 4000 && !probe.outcome.resumed; ++frame) {
      world.Frames(1, dt);
      if (world.net().Requests().size() > sentAt.size())
        sentAt.push_back(world.engine.time().realtime);
    }
    ASSERT_TRUE(probe.outcome.resumed) << "dt " << dt;
    EXPECT_EQ(probe.outcome.text, "rival,1200");
    ASSERT_EQ(sentAt.size(), static_cast<size_t>(kFailures + 1));
    // A frame for the failure to come back, one of waiting.
    EXPECT_LE(sentAt[1] - sentAt[0], 2.01 * dt) << "the first retry waits a frame";
    for (size_t i = 2; i < sentAt.size(); ++i) {
      const double gap = sentAt[i] - sentAt[i - 1], before = sentAt[i - 1] - sentAt[i - 2];
      EXPECT_GE(gap + 1e-6, before) << "try " << i << " at dt " << dt;
      EXPECT_LE(gap, ResendBackoff::kLongestDelay + 2.01 * dt) << "try " << i;
    }
    EXPECT_GE(sentAt.back() - sentAt[sentAt.size() - 2], 1.9) << "the wait reached its cap";
  }
}

TEST(ServerExchangeBackoff, DelaysDoubleFromOneFrameToTheCapAndResetOnSuccess) {
  ResendBackoff backoff;
  EXPECT_TRUE(backoff.Due(0));
  EXPECT_EQ(backoff.Delay(), 0);
  const std::vector<double> expected = {1.0 / 60,  2.0 / 60,  4.0 / 60, 8.0 / 60, 16.0 / 60,
                                        32.0 / 60, 64.0 / 60, 2.0,      2.0};
  double now = 10;
  for (double delay : expected) {
    backoff.Failed(now);
    EXPECT_DOUBLE_EQ(backoff.Delay(), delay);
    EXPECT_FALSE(backoff.Due(now + delay * 0.9));
    EXPECT_TRUE(backoff.Due(now + delay));
    now += delay;
  }
  for (int i = 0; i < 1000; ++i) backoff.Failed(now);
  EXPECT_DOUBLE_EQ(backoff.Delay(), 2.0) << "no overflow after a long outage";
  backoff.Succeeded();
  EXPECT_TRUE(backoff.Due(now));
  backoff.Failed(now);
  EXPECT_DOUBLE_EQ(backoff.Delay(), 1.0 / 60);
}

TEST_F(ServerExchangeTest, ResendLoopTakesAnyReplyThatPassesTheErrorTest) {
  world.net().Script("GetVersion.php", ScriptedReply::Text("<html>maintenance</html>"));
  ExchangeProbe& probe = Probe();
  probe.StartRoutine(probe.Resend(VersionCheckRequest()));
  world.Frames(3);
  ASSERT_TRUE(probe.outcome.resumed);
  EXPECT_EQ(probe.outcome.text, "<html>maintenance</html>");
  EXPECT_EQ(probe.outcome.tries, 1);
  EXPECT_EQ(world.net().Requests().front().method, engine::HttpMethod::Get);
  EXPECT_TRUE(world.net().Requests().front().sections.empty());
}

TEST_F(ServerExchangeTest, ResendLoopEndsWithItsOwner) {
  world.net().ScriptAlways("Ranking.php", ScriptedReply::NetworkError());
  ExchangeProbe& probe = Probe();
  probe.StartRoutine(probe.Resend(RankingRequest()));
  world.Frames(4);
  const std::size_t sent = world.net().Requests().size();
  EXPECT_GE(sent, 2u);
  world.engine.Destroy(&probe.object());
  world.Frames(5);
  EXPECT_LE(world.net().Requests().size(), sent + 1);
  const std::size_t after = world.net().Requests().size();
  world.Frames(5);
  EXPECT_EQ(world.net().Requests().size(), after);
}

TEST_F(ServerExchangeTest, SceneReloadLoadsTheSceneAndNeverResumesOnFailure) {
  int builds = 0;
  std::vector<std::string> resumptions;
  world.engine.RegisterScene("Launcher", [&](engine::Engine& e) {
    ++builds;
    auto& probe = e.CreateObject("probe").AddComponent<ExchangeProbe>();
    probe.resumptions = &resumptions;
    probe.StartRoutine(probe.Reload(LoginRequest("Ann", "pw"), "Launcher"));
  });
  world.net().Script("Login.php", ScriptedReply::NetworkError());
  world.net().Script("Login.php", ScriptedReply::Text("Login success."));
  world.engine.LoadSceneNow("Launcher");
  world.Frames(10);
  EXPECT_EQ(builds, 2);  // the failure reloaded the scene once
  EXPECT_EQ(resumptions, std::vector<std::string>{"Login success."});
  EXPECT_EQ(world.net().RequestsTo("Login.php").size(), 2u);
}

TEST_F(ServerExchangeTest, SendOnceHandsOverWhateverCameBack) {
  world.net().Script("InsertUser.php", ScriptedReply::NetworkError());
  world.net().Script("InsertUser.php", ScriptedReply::Status(500, "Internal error"));
  for (const char* expected : {"", "Internal error"}) {
    ExchangeProbe& probe = Probe();
    probe.StartRoutine(probe.Once(RegistrationRequest("Ann", "pw")));
    world.Frames(4);
    ASSERT_TRUE(probe.outcome.resumed);
    EXPECT_EQ(probe.outcome.text, expected);
    EXPECT_TRUE(probe.outcome.failed);
    EXPECT_EQ(probe.outcome.tries, 1);
  }
  EXPECT_EQ(world.net().RequestsTo("InsertUser.php").size(), 2u);
}

TEST_F(ServerExchangeTest, FireAndForgetSendsOnceEvenWhenItFails) {
  world.net().ScriptAlways("PlayerData.php", ScriptedReply::NetworkError());
  auto request = FireAndForget(ProfileWriteRequest("Ann", "Skills", "001,002,003,000,000,000"));
  world.Frames(5);
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(world.net().Requests().size(), 1u);
}

TEST(ServerAddress, AddsTheClosingSlash) {
  const std::string previous = ServerBaseAddress();
  SetServerBaseAddress("http://127.0.0.1:8080/game");
  EXPECT_EQ(ServerUrl("Login.php"), "http://127.0.0.1:8080/game/Login.php");
  SetServerBaseAddress("https://host/");
  EXPECT_EQ(ServerUrl("Ranking.php"), "https://host/Ranking.php");
  SetServerBaseAddress(previous);
}

}  // namespace
}  // namespace skirmish::profile
