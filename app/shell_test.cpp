/*
 * Tests the shell from the outside: each test builds a command line, runs RunShell in this process
 * and checks the exit code, the captured output and the files left behind. Small scenes registered
 * through RunShell's callback stand in for the game, and scripts written to a scratch folder drive
 * them. RunSkirmish is the common way in, and Picture reads screenshots back so that pixels can be
 * compared with positions worked out from the scene. Data folders lie inside the scratch folder,
 * which keeps runs apart from a user's own profile.
 */
#include "app/shell.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/contained_errors.h"
#include "engine/testing/scratch_folder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "profile/server_address.h"

namespace skirmish {
namespace {

namespace fs = std::filesystem;

// What one run leaves behind. The code starts at -1, which RunShell does not return, so an unset
// result cannot pass for a real one.
struct RunResult {
  int code = -1;
  std::string out;
  std::string err;
};

// Calls RunShell as main would, with both output streams captured. An empty registerGame is
// allowed, since RunGame tests it before calling it.
RunResult RunSkirmish(std::vector<std::string> args,
                      const std::function<void(engine::Engine&)>& registerGame = {}) {
  args.insert(args.begin(), "skirmish");
  // These pointers lead into the strings of args, so args must not change from here until RunShell
  // returns. The closing null follows the convention for argv and is not counted in argc, which is
  // args.size() with the program name included.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  RunResult r;
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  r.code = RunShell(int(args.size()), argv.data(), registerGame);
  r.out = ::testing::internal::GetCapturedStdout();
  r.err = ::testing::internal::GetCapturedStderr();
  return r;
}

// A file that cannot be opened reads as an empty string, so a missing file shows up in the
// caller's own check of the content.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Gives each test a fresh scratch folder. The data folder is only named here; the shell has to
// create it.
class ShellTest : public ::testing::Test {
 protected:
  fs::path File(const std::string& name) const { return root_ / name; }
  std::string DataDir() const { return (root_ / "data").string(); }
  // There is one script file per test folder: a second call overwrites the first script.
  fs::path WriteScript(const std::string& text) const {
    fs::path p = root_ / "script.txt";
    std::ofstream(p) << text;
    return p;
  }

  engine::testing::ScratchFolder scratch_{"shell-test"};
  // Refers into scratch_, so it must stay declared after it; members are initialised in the order
  // of their declaration.
  const fs::path& root_ = scratch_.path();
};

// Neither command names a data folder, because RunShell answers both before it picks or creates
// one.
TEST_F(ShellTest, VersionAndHelpPrintAndExitZero) {
  RunResult version = RunSkirmish({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out,
            "skirmish " SKIRMISH_SHELL_PROGRAM_VERSION " (protocol " + BuildVersionText() + ")\n");
  EXPECT_FALSE(BuildVersionText().empty());
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    // Asked for anywhere on the line, help wins over the rest and starts nothing.
    RunResult r = RunSkirmish({"--headless", help, "--frames", "1"});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.err.empty()) << r.err;
    EXPECT_NE(r.out.find("usage: skirmish"), std::string::npos);
    for (const char* option : {"--server URL", "--data-dir DIR", "--headless", "--frames N",
                               "--fixed-dt SECONDS", "--seed N", "--scene NAME", "--script FILE",
                               "--dump-scene FILE", "--screenshot FILE", "--version", "--help"})
      EXPECT_NE(r.out.find(option), std::string::npos) << option;
  }
}

// Each case must end with code 2, its own message, the usage text on stderr and nothing on stdout.
TEST_F(ShellTest, BadCommandLinesPrintUsageAndExitTwo) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"stray"}, "unexpected word \"stray\""},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "--frames needs a whole number"},
      {{"--frames", "-3"}, "--frames needs a whole number"},
      {{"--fixed-dt", "0"}, "--fixed-dt needs seconds above 0"},
      {{"--fixed-dt", "fast"}, "--fixed-dt needs a number"},
      {{"--seed", "1x"}, "--seed needs a whole number"},
      {{"--server", "ftp://host/"}, "--server needs an http:// or https:// address"},
      {{"--scene", ""}, "--scene needs a scene name"},
      {{"prefs"}, "prefs needs get, set or dump"},
      {{"prefs", "list"}, "unknown prefs command \"list\""},
      {{"prefs", "get"}, "prefs get needs one KEY"},
      {{"prefs", "set", "Key"}, "prefs set needs KEY VALUE"},
      {{"prefs", "set", "--int", "Key", "many"}, "prefs set --int needs a 32-bit whole number"},
      {{"prefs", "set", "--int", "Key", "4294967296"}, "32-bit"},
      {{"prefs", "dump", "extra"}, "prefs dump takes no arguments"},
  };
  for (const Case& c : cases) {
    // The folder goes first because "prefs" swallows everything after it. It is needed as the
    // prefs cases get past option parsing: RunShell creates the data folder before RunPrefsCommand
    // looks at the words.
    std::vector<std::string> args{"--data-dir", DataDir()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(c.message);
    RunResult r = RunSkirmish(args);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: skirmish"), std::string::npos);
    EXPECT_TRUE(r.out.empty());
  }
}

// Every call is a run of its own that opens the store again, so a value read back has been through
// the file and not just through memory.
TEST_F(ShellTest, PrefsSetGetAndDumpRoundTrip) {
  std::string dir = (root_ / "new" / "profile").string();  // created on first use
  auto prefs = [&](std::vector<std::string> words) {
    words.insert(words.begin(), {"--data-dir", dir, "prefs"});
    return RunSkirmish(words);
  };
  EXPECT_EQ(prefs({"set", "PlayerName", "Ann Lee # 1"}).code, 0);
  EXPECT_EQ(prefs({"set", "--int", "AudioVolume", "1"}).code, 0);
  EXPECT_EQ(prefs({"set", "Gold", "--int", "-25"}).code, 0);  // the flag may come anywhere
  EXPECT_EQ(prefs({"set", "Stats", "005,005,005,005,005,010,001,001"}).code, 0);
  EXPECT_EQ(prefs({"set", "Stats", "006,005,005,005,005,010,001,001"}).code, 0);  // replaced

  EXPECT_EQ(prefs({"get", "PlayerName"}).out, "Ann Lee # 1\n");
  EXPECT_EQ(prefs({"get", "AudioVolume"}).out, "1\n");
  EXPECT_EQ(prefs({"get", "Gold"}).out, "-25\n");

  RunResult missing = prefs({"get", "Crowns"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_TRUE(missing.out.empty());
  EXPECT_NE(missing.err.find("no preference \"Crowns\""), std::string::npos);

  RunResult dump = prefs({"dump"});
  EXPECT_EQ(dump.code, 0);
  // Comparing parsed JSON leaves key order and spacing out of it, while still telling the number 1
  // from the text "1".
  EXPECT_EQ(nlohmann::json::parse(dump.out),
            (nlohmann::json{{"AudioVolume", 1},
                            {"Gold", -25},
                            {"PlayerName", "Ann Lee # 1"},
                            {"Stats", "006,005,005,005,005,010,001,001"}}));

  // Both levels were missing before the first run. Masking with 0777 leaves the permission bits,
  // and 0700 means that only the owner may enter; the parent created along the way must be as
  // private as the folder itself.
  struct stat st {};
  ASSERT_EQ(::stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat((root_ / "new").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// The test's own scene: a black world with a red 1x1 square at (0, -3), and a canvas whose
// "Greet" button writes a greeting for the "name" field into the "Status" label.
void RegisterSandbox(engine::Engine& engine) {
  engine::Sprite red;
  red.path = "Test/Red";
  // 64 pixels at 64 pixels per unit make the square exactly one world unit wide.
  red.image = std::make_shared<engine::Image>(64, 64, engine::PackRGBA(255, 0, 0));
  red.pixelsPerUnit = 64;
  engine.assets().AddSprite("Test/Red", red);
  engine.RegisterScene("Sandbox", [](engine::Engine& e) {
    auto& camera = e.CreateObject("Camera").AddComponent<engine::Camera>();
    // The size is half the view's height, so the view is 10 units high and 1280 / 10 gives the
    // 128.
    camera.orthographicSize = 5;  // 1280 screen units high: 128 per world unit
    camera.backgroundColor = engine::Color::Black();
    engine::Object& block = e.CreateObject("Block");
    block.transform().SetPosition({0, -3, 0});
    block.AddComponent<engine::SpriteRenderer>().SetSprite("Test/Red");

    engine::Object& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    // Makes a child of the canvas with its rectangle set. Creation order matters: the script test
    // below finds Status and name in the dump as children 0 and 1.
    auto widget = [&](const char* name, engine::Vec2 at, engine::Vec2 size) -> engine::Object& {
      engine::Object& o = e.CreateObject(name, &canvas);
      auto& rect = engine::ui::UiRect::Of(o);
      rect.SetAnchoredPosition(at);  // from the screen's centre
      rect.SetSizeDelta(size);
      return o;
    };
    auto& status = widget("Status", {0, 500}, {600, 80}).AddComponent<engine::ui::Label>();
    status.text = "Waiting";
    auto& field = widget("name", {0, 100}, {400, 80}).AddComponent<engine::ui::InputField>();
    // The centre of the 768 x 1280 screen is (384, 640), so the button's middle is at (384, 900),
    // the point the script test taps.
    engine::Object& greet = widget("Greet", {0, 260}, {300, 100});  // screen 234..534 x 850..950
    greet.AddComponent<engine::ui::Image>().color = engine::Color::Bytes(0, 160, 0);
    // The handler keeps references to the label and the field, so both must outlive the button's
    // clicks. An empty field gives "Hello, stranger", which lets a test tell a click made before
    // typing from one made after.
    greet.AddComponent<engine::ui::Button>().AddClickHandler([&status, &field] {
      status.text = "Hello, " + (field.text().empty() ? std::string("stranger") : field.text());
    });
  });
}

// Channels are ints so that they print as numbers; googletest uses the operator<< below to show
// both colours when a comparison does not hold.
struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

// A PNG read back with SDL_image, addressed in logical screen units (origin bottom left).
class Picture {
 public:
  // A picture that cannot be loaded leaves surface_ null, so callers must check ok() before asking
  // for a size or a pixel.
  explicit Picture(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) return;
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which At relies
    // on. The result is a new surface, so the loaded one is freed separately.
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // SDL_FreeSurface accepts null, so a picture that never loaded needs no test here.
  ~Picture() { SDL_FreeSurface(surface_); }
  // The surface has one owner; a copy would free it a second time.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // Scales logical units to the picture's real size and turns y over, since rows are stored from
  // the top. In a 768 x 1280 picture, (384, 256) is column 384, row 1024. Keep x in 0 up to but
  // below 768 and y above 0 up to 1280: y = 0 would give the row just past the last.
  Rgb At(float x, float y) const {
    int px = int(x / 768 * float(surface_->w));
    int py = int((1280 - y) / 1280 * float(surface_->h));
    // Rows are pitch bytes apart, which may be more than width * 4 because of padding.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + py * surface_->pitch;
    const uint8_t* p = row + px * 4;
    return {p[0], p[1], p[2]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Covers the path from script input to output files. The tap goes by screen position and the click
// by name, and each greeting is waited for before the next step. The files written by the script's
// own dump and screenshot commands are then compared with those the shell writes at exit.
TEST_F(ShellTest, AScriptDrivesTheSceneDumpsItAndTakesPictures) {
  fs::path dump = File("dump.json"), shot = File("shot.png");
  fs::path script = WriteScript(
      "wait scene Sandbox\n"
      "tap 384 900        # on the Greet button\n"
      "wait text Status Hello, stranger\n"
      "type name Ann\n"
      "click Greet\n"
      "wait text Canvas Hello, Ann\n"
      "dump " +
      dump.string() +
      "\n"
      "screenshot " +
      shot.string() +
      "\n"
      "frames 2\n"
      "quit\n");
  // Naming a server keeps the shell from starting its own. The script quits long before frame 600;
  // that limit only ends a run whose wait never holds, which then gives code 1.
  RunResult r = RunSkirmish(
      {"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/", "--headless", "--seed", "7",
       "--scene", "Sandbox", "--script", script.string(), "--frames", "600", "--dump-scene",
       File("exit.json").string(), "--screenshot", File("exit.png").string()},
      RegisterSandbox);
  ASSERT_EQ(r.code, 0) << r.err;

  nlohmann::json scene = nlohmann::json::parse(ReadFile(dump));
  EXPECT_EQ(scene["scene"], "Sandbox");
  // Root objects are dumped in the order they were created: Camera 0, Block 1, Canvas 2.
  const nlohmann::json& canvas = scene["objects"][2];
  ASSERT_EQ(canvas["name"], "Canvas");
  EXPECT_EQ(canvas["children"][0]["name"], "Status");
  EXPECT_EQ(canvas["children"][0]["text"], "Hello, Ann");
  EXPECT_EQ(canvas["children"][1]["text"], "Ann");
  EXPECT_EQ(scene["objects"][1]["components"], (nlohmann::json{"SpriteRenderer"}));

  nlohmann::json atExit = nlohmann::json::parse(ReadFile(File("exit.json")));
  // The script runs "frames 2" between its dump and quit, so the dump at exit must be exactly two
  // frames later.
  EXPECT_EQ(atExit["frame"].get<int>(), scene["frame"].get<int>() + 2);

  for (const fs::path& picture : {shot, File("exit.png")}) {
    SCOPED_TRACE(picture.string());
    // A PNG file starts with one non-text byte followed by the letters "PNG", hence the offset of
    // 1. An empty file makes substr throw, which also fails the test.
    EXPECT_EQ(ReadFile(picture).substr(1, 3), "PNG");
    Picture png(picture);
    ASSERT_TRUE(png.ok()) << IMG_GetError();
    // Cross-multiplying compares width / height with 768 / 1280 in whole numbers, so a picture of
    // another size passes if its shape is right.
    EXPECT_EQ(png.width() * 1280, png.height() * 768);  // the portrait screen's proportions
    // The red square covers 320..448 x 192..320 on the logical screen.
    for (float x : {330.0f, 384.0f, 438.0f})
      for (float y : {202.0f, 256.0f, 310.0f})
        EXPECT_EQ(png.At(x, y), (Rgb{255, 0, 0})) << x << "," << y;
    // Both points lie just outside the square, 20 units left of its edge at 320 and 22 below its
    // edge at 192, so a square drawn too large or out of place is noticed.
    EXPECT_EQ(png.At(300, 256), (Rgb{0, 0, 0}));
    EXPECT_EQ(png.At(384, 170), (Rgb{0, 0, 0}));
    EXPECT_EQ(png.At(384, 900), (Rgb{0, 160, 0}));  // the button
  }
}

TEST_F(ShellTest, AWaitThatNeverHoldsFailsAtTheFrameLimitNamingItsLine) {
  fs::path script =
      WriteScript("wait scene Sandbox\n# the label never says this\nwait text Status Never\n");
  RunResult r = RunSkirmish({"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/",
                             "--headless", "--scene", "Sandbox", "--script", script.string(),
                             "--frames", "30", "--dump-scene", File("exit.json").string()},
                            RegisterSandbox);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("script " + script.string() +
                       ": line 3: wait text Status Never: the run ended at frame 30 (--frames) "
                       "(\"Status\" shows \"Waiting\")"),
            std::string::npos)
      << r.err;
  // The scene is still dumped, to show what was there.
  EXPECT_EQ(nlohmann::json::parse(ReadFile(File("exit.json")))["frame"], 30);

  // Without --frames the wait has a limit of its own.
  RunResult unbounded =
      RunSkirmish({"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/", "--headless",
                   "--scene", "Sandbox", "--script", script.string()},
                  RegisterSandbox);
  // 600 s of game time is 36000 frames at 1/60 s. A headless run does not sleep between frames, so
  // this takes far less than ten minutes.
  EXPECT_EQ(unbounded.code, 1);
  EXPECT_NE(unbounded.err.find("line 3: wait text Status Never: gave up after 600 s of game time"),
            std::string::npos)
      << unbounded.err;
}

TEST_F(ShellTest, AWindowedRunUsesTheWindowAndSoundDevice) {
  // SDL's stand-in drivers: a window and a sound device that show and play nothing.
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // The script has no quit, so the run goes on to frame 5 and the script must be finished by then.
  // The wait for "stranger" is met by part of the label's text, "Hello, stranger".
  fs::path script = WriteScript("wait scene Sandbox\nclick Greet\nwait text Status stranger\n");
  RunResult r = RunSkirmish(
      {"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/", "--scene", "Sandbox", "--script",
       script.string(), "--frames", "5", "--screenshot", File("window.png").string()},
      RegisterSandbox);
  ::unsetenv("SDL_VIDEODRIVER");
  ::unsetenv("SDL_AUDIODRIVER");
  // The variables are unset before this point because a failed ASSERT leaves the test at once, and
  // later tests would otherwise inherit the drivers.
  ASSERT_EQ(r.code, 0) << r.err;
  // An empty error stream also shows that the sound device opened: MakeAudio writes a line there
  // before it falls back to silence.
  EXPECT_EQ(r.err, "");
  Picture png(File("window.png"));
  ASSERT_TRUE(png.ok()) << IMG_GetError();
  EXPECT_EQ(png.At(384, 256), (Rgb{255, 0, 0}));
}

// Shows the built-in server's answer to the version request in the "Reply" label.
void RegisterVersionProbe(engine::Engine& engine) {
  // Sends one request when it starts and looks at it on each update without blocking the frame.
  // The engine's pump hook, set up in RunGame, moves the request along between looks.
  struct Probe : engine::Behaviour {
    engine::ui::Label* label = nullptr;
    std::shared_ptr<engine::WebRequest> request;
    void OnStart() override {
      request = engine().http().Get(profile::ServerUrl(engine(), "GetVersion.php"));
    }
    void OnUpdate() override {
      if (!request || !request->IsDone()) return;
      label->text =
          request->networkError ? "failed: " + request->errorText : "server says " + request->text;
      // Dropping the request makes the first test in OnUpdate return from now on, so the reply is
      // shown once.
      request.reset();
    }
  };
  engine.RegisterScene("Version", [](engine::Engine& e) {
    engine::Object& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    engine::Object& reply = e.CreateObject("Reply", &canvas);
    auto& probe = reply.AddComponent<Probe>();
    // The label is added after the probe, so its pointer is filled in here; the probe uses it only
    // in OnUpdate, once a reply is in.
    probe.label = &reply.AddComponent<engine::ui::Label>();
  });
}

// Leaves out --server, so RunGame starts the local server and passes its address to the engine.
// The reply must equal BuildVersionText() because RunGame gives the server that same text, and
// server.db must appear in the data folder.
TEST_F(ShellTest, WithoutAServerAddressTheGameTalksToItsOwnLocalServer) {
  fs::path script = WriteScript("wait text Reply server says\nquit\n");
  // No frame cap: headless frames race past a cap while a loaded machine starts the server, so
  // the script's wait holds until the reply comes, bounded in real time while it is due.
  RunResult r =
      RunSkirmish({"--data-dir", DataDir(), "--headless", "--scene", "Version", "--script",
                   script.string(), "--dump-scene", File("exit.json").string()},
                  RegisterVersionProbe);
  ASSERT_EQ(r.code, 0) << r.err;
  nlohmann::json scene = nlohmann::json::parse(ReadFile(File("exit.json")));
  EXPECT_EQ(scene["objects"][0]["children"][0]["text"], "server says " + BuildVersionText());
  EXPECT_TRUE(fs::exists(fs::path(DataDir()) / "server.db"));
}

// A scene with one behaviour that fails on its third frame, as a missing template would.
void RegisterFailingScene(engine::Engine& engine) {
  struct Spawner : engine::Behaviour {
    int frames = 0;
    void OnUpdate() override {
      // Equality, not >=, makes this fail on one frame only, which the test's check for a single
      // line of error output depends on.
      if (++frames == 3) engine().Instantiate("Skills/NoSuchThing");
    }
  };
  engine.RegisterScene(
      "Broken", [](engine::Engine& e) { e.CreateObject("spawner").AddComponent<Spawner>(); });
}

// The error comes on frame 3 of 10 and is counted by the engine, and RunGame turns a count above
// zero into code 1.
TEST_F(ShellTest, AnErrorEscapingTheFrameLoopIsOneLineAndExitOne) {
  engine::testing::ExpectContainedErrors expected;
  RunResult r = RunSkirmish({"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/",
                             "--headless", "--frames", "10", "--scene", "Broken"},
                            RegisterFailingScene);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("Skills/NoSuchThing"), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;

  // The parser accepts any scene name that is not empty, so an unknown one comes to light only
  // when the scene is loaded: code 1, not the 2 of a bad command line.
  RunResult unknown = RunSkirmish({"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/",
                                   "--headless", "--frames", "1", "--scene", "Nowhere"},
                                  RegisterFailingScene);
  EXPECT_EQ(unknown.code, 1);
  EXPECT_NE(unknown.err.find("Nowhere"), std::string::npos) << unknown.err;
}

TEST_F(ShellTest, AScriptThatDoesNotParseStopsBeforeTheGameNamingTheLine) {
  fs::path script = WriteScript("frames 2\n\nwait for nothing\n");
  RunResult r = RunSkirmish({"--data-dir", DataDir(), "--server", "http://127.0.0.1:9/",
                             "--headless", "--script", script.string(), "--scene", "Broken"},
                            RegisterFailingScene);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(script.string() + ": line 3: unknown wait \"for\""), std::string::npos)
      << r.err;

  // No server is named here, yet none is started, since reading the absent script comes first.
  RunResult missing =
      RunSkirmish({"--data-dir", DataDir(), "--headless", "--script", File("absent.txt").string()});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot read the script"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace skirmish
