#include "profile/server_exchange.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_check.h"
#include "profile/profile_keys.h"
#include "profile/profile_read.h"
#include "profile/profile_write.h"
#include "profile/retry_notice.h"
#include "profile/server_address.h"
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

// ---- A refused session: one re-login with the stored account, then the request once more ----

class SessionRefusalTest : public ServerExchangeTest {
 protected:
  void StoreAccount() {
    world.store().SetString(keys::kPlayerName, "Ann");
    world.store().SetString(keys::kPlayerPassword, "pw");
  }
  static ServerRequest Read() { return ProfileReadRequest("Ann", "Gold"); }
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& r : world.net().Requests())
      paths.push_back(r.url.substr(std::string(testing::kTestServer).size()));
    return paths;
  }
};

TEST_F(SessionRefusalTest, EachErrorStyleLogsInAgainAndRepeatsTheRequestOnce) {
  StoreAccount();
  for (const char* style : {"resend", "reload", "once"}) {
    SCOPED_TRACE(style);
    world.net().Script("GetData.php", ScriptedReply::Status(403, "Forbidden: log in first"));
    world.net().Script("Login.php", ScriptedReply::Text("Login success."));
    world.net().Script("GetData.php", ScriptedReply::Text("5000"));
    const std::size_t before = world.net().Requests().size();
    ExchangeProbe& probe = Probe();
    if (style == std::string("resend")) probe.StartRoutine(probe.Resend(Read()));
    if (style == std::string("reload")) probe.StartRoutine(probe.Reload(Read(), "Nowhere"));
    if (style == std::string("once")) probe.StartRoutine(probe.Once(Read()));
    world.Frames(6);
    ASSERT_TRUE(probe.outcome.resumed);
    EXPECT_EQ(probe.outcome.text, "5000");
    EXPECT_FALSE(probe.outcome.failed);
    EXPECT_EQ(probe.outcome.tries, 2);
    const auto& requests = world.net().Requests();
    ASSERT_EQ(requests.size(), before + 3);
    EXPECT_EQ(requests[before + 1].Section("NamePost"), "Ann");
    EXPECT_EQ(requests[before + 1].Section("PasswordPost"), "pw");
    EXPECT_EQ(requests[before + 2].sections, requests[before].sections);
  }
}

TEST_F(SessionRefusalTest, RoutinesRefusedTogetherShareOneLogin) {
  StoreAccount();
  world.net().Script("GetData.php", ScriptedReply::Status(403));
  world.net().Script("GetData.php", ScriptedReply::Status(403));
  world.net().Script("Ranking.php", ScriptedReply::Status(403).Delay(3));  // back after the login
  world.net().Script("Login.php", ScriptedReply::Text("Login success.").Delay(1));
  world.net().ScriptAlways("GetData.php", ScriptedReply::Text("5000"));
  world.net().ScriptAlways("Ranking.php", ScriptedReply::Text("rival/1/"));
  ExchangeProbe& a = Probe();
  ExchangeProbe& b = Probe();
  ExchangeProbe& c = Probe();
  a.StartRoutine(a.Resend(Read()));
  b.StartRoutine(b.Once(Read()));
  c.StartRoutine(c.Once(RankingRequest()));
  world.Frames(10);
  for (ExchangeProbe* probe : {&a, &b}) {
    ASSERT_TRUE(probe->outcome.resumed);
    EXPECT_EQ(probe->outcome.text, "5000");
  }
  ASSERT_TRUE(c.outcome.resumed);
  EXPECT_EQ(c.outcome.text, "rival/1/") << "sent in the old session: repeated without a login";
  EXPECT_EQ(world.net().RequestsTo("Login.php").size(), 1u);
}

// A login that is lost on the way is tried again at the next refusal, paced by the resend loop.
TEST_F(SessionRefusalTest, AResendLoopLogsInAgainAfterALoginLostOnTheWay) {
  StoreAccount();
  world.net().Script("GetData.php", ScriptedReply::Status(403));
  world.net().Script("Login.php", ScriptedReply::NetworkError());
  world.net().Script("GetData.php", ScriptedReply::Status(403));
  world.net().Script("Login.php", ScriptedReply::Text("Login success."));
  world.net().Script("GetData.php", ScriptedReply::Text("5000"));
  ExchangeProbe& probe = Probe();
  probe.StartRoutine(probe.Resend(Read()));
  world.Frames(30);
  ASSERT_TRUE(probe.outcome.resumed);
  EXPECT_EQ(probe.outcome.text, "5000");
  EXPECT_EQ(Paths(), (std::vector<std::string>{"GetData.php", "Login.php", "GetData.php",
                                               "Login.php", "GetData.php"}));
}

// Whatever keeps the session from being renewed, the refusal is the request's outcome in its own
// error style, and a refusal right after a re-login is not followed by another.
TEST_F(SessionRefusalTest, ARefusalThatNoLoginRenewsStands) {
  struct Case {
    const char* name;
    bool account;
    std::vector<ScriptedReply> logins;
    std::size_t loginsSent;
  };
  const std::vector<Case> cases = {
      {"no stored account", false, {}, 0},
      {"password no longer right",
       true,
       {ScriptedReply::Text("Username or password are incorrect.")},
       1},
      {"login lost on the way", true, {ScriptedReply::NetworkError()}, 1},
      {"refused again after the login", true, {ScriptedReply::Text("Login success.")}, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ServerWorld fresh;
    if (test.account) {
      fresh.store().SetString(keys::kPlayerName, "Ann");
      fresh.store().SetString(keys::kPlayerPassword, "pw");
    }
    fresh.net().ScriptAlways("GetData.php", ScriptedReply::Status(403, "Forbidden"));
    for (const ScriptedReply& login : test.logins) fresh.net().Script("Login.php", login);
    ExchangeProbe& once = fresh.engine.CreateObject("once").AddComponent<ExchangeProbe>();
    once.StartRoutine(once.Once(Read()));
    fresh.Frames(6);
    ASSERT_TRUE(once.outcome.resumed);
    EXPECT_TRUE(once.outcome.failed);
    EXPECT_EQ(once.outcome.text, "Forbidden");
    EXPECT_EQ(fresh.net().RequestsTo("Login.php").size(), test.loginsSent);

    // A resend loop goes on asking, as after any HTTP error, without a login for every refusal.
    fresh.net().ScriptAlways("Login.php",
                             ScriptedReply::Text("Username or password are incorrect."));
    ExchangeProbe& resend = fresh.engine.CreateObject("resend").AddComponent<ExchangeProbe>();
    resend.StartRoutine(resend.Resend(Read()));
    fresh.Frames(60);
    EXPECT_FALSE(resend.outcome.resumed);
    EXPECT_GE(fresh.net().RequestsTo("GetData.php").size(), 4u);
    EXPECT_LE(fresh.net().RequestsTo("Login.php").size(), test.loginsSent + 1);
  }
}

TEST_F(SessionRefusalTest, RequestsWithoutASessionNeverLogIn) {
  StoreAccount();
  world.net().Script("InsertUser.php", ScriptedReply::Status(403, "Forbidden"));
  world.net().Script("GetVersion.php", ScriptedReply::Status(403, "Forbidden"));
  ExchangeProbe& add = Probe();
  add.StartRoutine(add.Once(RegistrationRequest("Ann", "pw")));
  ExchangeProbe& version = Probe();
  version.StartRoutine(version.Once(VersionCheckRequest()));
  world.Frames(4);
  EXPECT_TRUE(add.outcome.failed);
  EXPECT_TRUE(version.outcome.failed);
  EXPECT_EQ(Paths(), (std::vector<std::string>{"InsertUser.php", "GetVersion.php"}));
}

// ---- The notice while a resend loop waits ----

class RetryNoticeTest : public ServerExchangeTest {
 protected:
  engine::Object* Notice() { return world.engine.Find(RetryNotice::kObjectName); }
  // Runs frames of 1/60 s until `seconds` of real time have passed.
  void Seconds(double seconds) { world.Frames(static_cast<int>(seconds * 60 + 0.5)); }
};

TEST_F(RetryNoticeTest, ShowsAfterAFewSecondsOfFailuresAndGoesOnSuccess) {
  world.net().ScriptAlways("GetData.php", ScriptedReply::NetworkError());
  ExchangeProbe& probe = Probe();
  probe.StartRoutine(probe.Resend(ProfileReadRequest("Ann", "All")));
  Seconds(RetryNotice::kShowAfter - 0.5);
  EXPECT_EQ(Notice(), nullptr) << "a short outage passes unseen";
  Seconds(1);
  engine::Object* notice = Notice();
  ASSERT_NE(notice, nullptr);
  bool saysSo = false;
  for (engine::Object* o : world.engine.Objects())
    if (auto* label = o->GetComponent<engine::ui::Label>())
      saysSo = saysSo ||
               (o->activeInHierarchy() &&
                label->text == RetryNotice::Text(world.engine, RetryNotice::Reason::Unreachable));
  EXPECT_TRUE(saysSo);
  EXPECT_EQ(notice->GetComponent<engine::ui::Canvas>()->sortingOrder,
            std::numeric_limits<int>::max());
  for (const auto& fault : engine::ui::CheckLayout(world.engine))
    ADD_FAILURE() << fault.key << ": " << fault.detail;

  world.net().Script("GetData.php", ScriptedReply::Text("ok"));
  for (int frame = 0; frame < 200 && !probe.outcome.resumed; ++frame) {
    world.Frames(1);
    EXPECT_EQ(Notice() == nullptr, probe.outcome.resumed) << "frame " << frame;
  }
  ASSERT_TRUE(probe.outcome.resumed);
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(RetryNoticeTest, StaysWhileAnyLoopStillWaitsAndEndsWithItsLoop) {
  world.net().ScriptAlways("GetData.php", ScriptedReply::NetworkError());
  world.net().ScriptAlways("Ranking.php", ScriptedReply::NetworkError());
  ExchangeProbe& download = Probe();
  ExchangeProbe& ranking = Probe();
  download.StartRoutine(download.Resend(ProfileReadRequest("Ann", "All")));
  ranking.StartRoutine(ranking.Resend(RankingRequest()));
  Seconds(RetryNotice::kShowAfter + 1);
  ASSERT_NE(Notice(), nullptr);

  world.net().ScriptAlways("Ranking.php", ScriptedReply::Text("rival/1/"));
  Seconds(3);
  ASSERT_TRUE(ranking.outcome.resumed);
  EXPECT_NE(Notice(), nullptr) << "the download still waits";

  world.engine.Destroy(&download.object());  // its loop ends with it
  world.Frames(2);
  EXPECT_EQ(Notice(), nullptr);
}

TEST_F(RetryNoticeTest, SaysWhichAddressItTriesOrThatAReplyDidNotRead) {
  SetServerBaseAddress(world.engine, "https://ann:secret@play.example.net:8443/game");
  EXPECT_EQ(RetryNotice::Text(world.engine, RetryNotice::Reason::Unreachable),
            "Cannot reach the server at https://play.example.net:8443/game/, retrying...");

  auto label = [&]() -> std::string {
    engine::Object* notice = Notice();
    engine::Object* text = notice != nullptr ? notice->GetChild(0)->GetChild(0)
                                             : static_cast<engine::Object*>(nullptr);
    return text != nullptr ? text->GetComponent<engine::ui::Label>()->text : "<none>";
  };
  // An unreadable reply shows at once; an outage beside it takes the text while it lasts.
  std::optional<UnreadableReplyNotice> unreadable(std::in_place);
  unreadable->Show(world.engine);
  EXPECT_EQ(label(), RetryNotice::kUnreadableText);
  auto notice = world.engine.services().Shared<RetryNotice>();
  notice->Hold();
  EXPECT_EQ(label(), RetryNotice::Text(world.engine, RetryNotice::Reason::Unreachable));
  notice->Release();
  EXPECT_EQ(label(), RetryNotice::kUnreadableText);
  unreadable.reset();  // its owner ended
  world.Frames(1);
  EXPECT_EQ(Notice(), nullptr);
}

TEST(ServerAddress, EachEngineHoldsItsOwnWithTheClosingSlash) {
  engine::Engine a;
  engine::Engine b;
  const std::string buildDefault = ServerBaseAddress(b);
  SetServerBaseAddress(a, "http://127.0.0.1:8080/game");
  EXPECT_EQ(ServerUrl(a, "Login.php"), "http://127.0.0.1:8080/game/Login.php");
  SetServerBaseAddress(a, "https://host/");
  EXPECT_EQ(ServerUrl(a, "Ranking.php"), "https://host/Ranking.php");
  EXPECT_EQ(ServerBaseAddress(b), buildDefault);  // untouched by another engine's address
  engine::Engine next;
  EXPECT_EQ(ServerBaseAddress(next), buildDefault);
}

}  // namespace
}  // namespace skirmish::profile
