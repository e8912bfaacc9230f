#include "engine/script/script_runner.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "engine/testing/scripted_transport.h"
#include "engine/testing/test_engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

constexpr float kDt = 1.0f / 60;
// Waits that give up after a few frames, with no floor of real time.
constexpr ScriptRunnerOptions kShortWaits{.maxWaitSeconds = 0.08, .minWaitRealSeconds = 0};

// A greeting form: "Greet" writes "Hello, <name>" into "Status"; "Hidden" is switched off.
void BuildForm(Engine& e) {
  Object& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<ui::Canvas>();
  auto& status = e.CreateObject("Status", &canvas).AddComponent<ui::Label>();
  status.text = "Waiting";
  auto& name = e.CreateObject("name", &canvas).AddComponent<ui::InputField>();
  auto& greet = e.CreateObject("Greet", &canvas).AddComponent<ui::Button>();
  greet.AddClickHandler([&status, &name] { status.text = "Hello, " + name.text(); });
  Object& hidden = e.CreateObject("Hidden", &canvas);
  hidden.AddComponent<ui::Button>();
  hidden.SetActive(false);
}

// Runs frames until the engine is asked to quit (at most `limit`); returns the frames run.
uint64_t RunUntilQuit(Engine& e, uint64_t limit = 100) {
  while (!e.QuitRequested() && e.time().frameCount < limit) e.Frame(kDt);
  return e.time().frameCount;
}

class ScriptRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Form", BuildForm);
    engine_.LoadSceneNow("Form");
  }
  ScriptRunner& Start(const std::string& script, ScriptRunnerOptions options = {}) {
    runner_.emplace(engine_, ParseScript(script), options);
    runner_->Attach();
    return *runner_;
  }
  std::string StatusText() { return engine_.Find("Status")->GetComponent<ui::Label>()->text; }

  Engine engine_;
  std::optional<ScriptRunner> runner_;
};

TEST_F(ScriptRunnerTest, CarriesOutCommandsInOrderAndWaitsFramesExactly) {
  ScriptRunner& runner = Start(
      "wait scene Form\n"
      "frames 3\n"
      "type name Ann\n"
      "click Greet\n"
      "wait text Canvas Hello, Ann\n"
      "quit\n"
      "click Nobody\n");  // never reached: quit ends the script
  // Frame 1 starts "frames 3"; frames 1 to 3 pass; frame 4 types, clicks and quits.
  EXPECT_EQ(RunUntilQuit(engine_), 4u);
  EXPECT_TRUE(runner.finished());
  EXPECT_FALSE(runner.failed());
  EXPECT_EQ(StatusText(), "Hello, Ann");
}

TEST_F(ScriptRunnerTest, FailuresNameTheLineTheCommandAndWhatWasThere) {
  struct Case {
    std::string script;
    std::string error;
  };
  const Case cases[] = {
      {"click Nobody", "line 1: click Nobody: no active object is named \"Nobody\""},
      {"click Hidden", "line 1: click Hidden: no active object is named \"Hidden\""},
      {"frames 1\nclick Status", "line 2: click Status: \"Status\" has no button"},
      {"type Greet hi", "line 1: type Greet hi: \"Greet\" has no input field"},
      {"wait text Status Never",
       "line 1: wait text Status Never: gave up after 0.08 s of game time (\"Status\" shows "
       "\"Waiting\")"},
      {"# first\nwait scene Battle",
       "line 2: wait scene Battle: gave up after 0.08 s of game time (the active scene is "
       "\"Form\")"},
      {"wait active Ghost",
       "line 1: wait active Ghost: gave up after 0.08 s of game time (no active object is named "
       "\"Ghost\")"},
      {"wait text Ghost x", "(no active object is named \"Ghost\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    Engine e;
    e.RegisterScene("Form", BuildForm);
    e.LoadSceneNow("Form");
    ScriptRunner runner(e, ParseScript(c.script), kShortWaits);
    runner.Attach();
    RunUntilQuit(e);
    EXPECT_TRUE(e.QuitRequested());
    EXPECT_TRUE(runner.failed());
    EXPECT_FALSE(runner.finished());
    EXPECT_NE(runner.error().find(c.error), std::string::npos) << runner.error();
  }
}

TEST_F(ScriptRunnerTest, GivingUpNamesThePendingCommand) {
  ScriptRunner& runner = Start("frames 1\nwait text Status Done\nquit\n");
  for (int i = 0; i < 10; ++i) engine_.Frame(kDt);
  EXPECT_FALSE(runner.failed());
  runner.GiveUp("the run ended at frame 10");
  EXPECT_EQ(runner.error(),
            "line 2: wait text Status Done: the run ended at frame 10 (\"Status\" shows "
            "\"Waiting\")");

  ScriptRunner done(engine_, ParseScript("frames 1"));
  done.Attach();
  engine_.Frame(kDt);
  engine_.Frame(kDt);
  done.GiveUp("late");  // a finished script has nothing to give up
  EXPECT_TRUE(done.finished());
}

// Records what input each frame saw.
struct InputProbe : Behaviour {
  std::vector<std::string> log;
  void OnUpdate() override {
    const Input& in = engine().input();
    std::string line;
    if (in.PointerDown())
      line += "down@" + std::to_string(int(in.PointerPosition().x)) + "," +
              std::to_string(int(in.PointerPosition().y)) + " ";
    if (in.PointerUp()) line += "up ";
    if (in.GetKeyDown(Key::Space)) line += "space ";
    if (float h = in.GetAxis("Horizontal"); h != 0) line += "h=" + std::to_string(h).substr(0, 4);
    log.push_back(line);
  }
};

TEST_F(ScriptRunnerTest, InputCommandsEachTakeAFrameAndATapReleasesOnTheNext) {
  auto& probe = engine_.CreateObject("probe").AddComponent<InputProbe>();
  engine_.Frame(kDt);  // the probe starts
  probe.log.clear();
  ScriptRunner& runner = Start("tap 10 20\nkey Space\naxis 0.5 0\nquit\n");
  RunUntilQuit(engine_);
  EXPECT_TRUE(runner.finished());
  EXPECT_EQ(probe.log, (std::vector<std::string>{"down@10,20 ", "up ", "space ", "h=0.50"}));

  // A tap at the very end is still released.
  probe.log.clear();
  ScriptRunner last(engine_, ParseScript("tap 1 2"));
  last.Attach();
  engine_.Frame(kDt);
  engine_.Frame(kDt);
  EXPECT_TRUE(last.finished());
  EXPECT_FALSE(engine_.input().PointerHeld());
}

// However fast the frames run, a wait lasts its floor of real time before it gives up: what the
// clock brings (a chest open once a day has passed, to the second) still comes in time.
TEST_F(ScriptRunnerTest, AWaitLastsItsFloorOfRealTimeHoweverFastTheFramesRun) {
  double clock = 0;
  engine_.SetRealtimeSource([&clock] { return clock; });
  const ScriptRunnerOptions options{.maxWaitSeconds = 0.08, .minWaitRealSeconds = 1};
  ScriptRunner opens(engine_, ParseScript("wait text Status Open\n"), options);
  opens.Attach();
  for (int i = 0; i < 100; ++i, clock += 0.001) engine_.Frame(kDt);  // 1.6 s of game time
  EXPECT_FALSE(opens.failed()) << opens.error();
  engine_.Find("Status")->GetComponent<ui::Label>()->text = "Open";
  engine_.Frame(kDt);
  EXPECT_TRUE(opens.finished()) << opens.error();

  ScriptRunner never(engine_, ParseScript("wait text Status Never\n"), options);
  never.Attach();
  for (int i = 0; i < 100; ++i, clock += 0.001) engine_.Frame(kDt);
  EXPECT_FALSE(never.failed());
  clock += 1;
  engine_.Frame(kDt);
  EXPECT_TRUE(never.failed());
  EXPECT_NE(never.error().find("gave up after 0.08 s of game time"), std::string::npos)
      << never.error();
}

// The greeting form on an engine whose web client answers from a script.
class ScriptRunnerWaits : public ::testing::Test {
 protected:
  ScriptRunnerWaits() {
    e.RegisterScene("Form", BuildForm);
    e.LoadSceneNow("Form");
  }
  testing::TestEngine world;
  Engine& e = world.engine;
  ScriptedTransport& net = world.net();
  HttpClient* http = &world.http();
};

TEST_F(ScriptRunnerWaits, AReplyOnItsWayHoldsTheWaitOpenPastItsGameTime) {
  // The reply takes 50 frames, far past the wait's game time; its handler ends the wait.
  net.Script("Slow.php", ScriptedReply::Text("ok").Delay(50));
  auto request = http->Get("https://game.test/Slow.php");
  ScriptRunner runner(e, ParseScript("wait text Status Hello\nquit\n"), kShortWaits);
  runner.Attach();
  for (int i = 0; i < 100 && !e.QuitRequested(); ++i) {
    e.Frame(kDt);
    if (request->IsDone()) e.Find("Status")->GetComponent<ui::Label>()->text = "Hello";
  }
  EXPECT_TRUE(runner.finished()) << runner.error();
}

TEST_F(ScriptRunnerWaits, GameTimeCountsOnlyWhileNothingIsAwaitedFromTheServer) {
  auto status = [this]() -> std::string& {
    return e.Find("Status")->GetComponent<ui::Label>()->text;
  };
  const ScriptRunnerOptions options = kShortWaits;  // under five frames

  // A slow reply whose screen comes a few frames after it: the frames of the reply's flight do
  // not count, so the wait still has its whole bound once the reply is in.
  net.Script("Slow.php", ScriptedReply::Text("ok").Delay(50));
  auto request = http->Get("https://game.test/Slow.php");
  ScriptRunner slow(e, ParseScript("wait text Status Hello\n"), options);
  slow.Attach();
  int sinceReply = 0;
  for (int i = 0; i < 100 && !slow.finished() && !slow.failed(); ++i) {
    e.Frame(kDt);
    if (request->IsDone() && ++sinceReply == 3) status() = "Hello";
  }
  EXPECT_TRUE(slow.finished()) << slow.error();

  // A pause before a resend holds a wait open like a reply on its way; once it is over, game
  // time counts again and the wait gives up.
  status() = "Waiting";
  http->HoldOffUntil(e.time().realtime + 30 * kDt);
  ScriptRunner paused(e, ParseScript("wait text Status Hello\n"), options);
  paused.Attach();
  for (int i = 0; i < 25; ++i) e.Frame(kDt);
  EXPECT_FALSE(paused.failed()) << paused.error();
  for (int i = 0; i < 20; ++i) e.Frame(kDt);
  EXPECT_TRUE(paused.failed());

  // With nothing in flight the same wait gives up on time.
  ScriptRunner alone(e, ParseScript("wait text Status Never\n"), kShortWaits);
  alone.Attach();
  for (int i = 0; i < 20; ++i) e.Frame(kDt);
  EXPECT_TRUE(alone.failed());
}

}  // namespace
}  // namespace engine
