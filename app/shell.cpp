#include "app/shell.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "app/data_folder.h"
#include "app/prefs_command.h"
#include "app/shell_options.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sdl_mixer_audio.h"
#include "engine/backend/headless_platform.h"
#include "engine/backend/sdl_platform.h"
#include "engine/core/engine.h"
#include "engine/http/curl_transport.h"
#include "engine/http/http_client.h"
#include "engine/prefs/credential_store.h"
#include "engine/prefs/prefs.h"
#include "engine/script/scene_dump.h"
#include "engine/script/script_parser.h"
#include "engine/script/script_runner.h"
#include "profile/server_address.h"
#include "server/local_server.h"

namespace skirmish {

namespace fs = std::filesystem;

namespace {

// Every frame is this long in game time, headless or windowed (the physics steps once a frame at
// the same length), so a test plays what a player plays; a window shows 60 of them a second.
constexpr float kFrameTime = 1.0f / 60;
// A window that falls further behind its frame times than this (a breakpoint, a dragged window)
// starts its pacing afresh instead of rushing frames to catch up.
constexpr std::chrono::milliseconds kLongestLag{100};
constexpr const char* kServerDatabaseFile = "server.db";

// One line, whatever the message holds.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Input named on the command line that cannot be used (a script that does not parse): exit 2,
// without the usage text.
class BadInput : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct LoadedScript {
  fs::path file;
  std::vector<engine::ScriptCommand> commands;
};

// A script that cannot be read or parsed is a bad command line: found before anything starts.
LoadedScript LoadScript(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BadInput("cannot read the script " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  try {
    return {file, engine::ParseScript(text.str())};
  } catch (const engine::ScriptError& e) {
    throw BadInput("script " + file.string() + ": " + e.what());
  }
}

uint64_t FreshSeed() {
  std::random_device device;
  return (uint64_t(device()) << 32) ^ device();
}

// Headless runs are silent and time sounds by frames of `frameTime`, not by the clock, so they
// play the same way every time; a window without a sound device plays on silently.
std::shared_ptr<engine::AudioSystem> MakeAudio(engine::Engine& engine, bool headless,
                                               float frameTime) {
  if (headless)
    return std::make_shared<engine::SilentAudio>(
        [&engine, frameTime] { return double(engine.time().frameCount) * frameTime; });
  std::string why;
  if (auto device = engine::SdlMixerAudio::Open(&why)) return device;
  std::cerr << "skirmish: " << OneLine(why) << "\n";
  return std::make_shared<engine::SilentAudio>();
}

std::shared_ptr<engine::Platform> MakePlatform(bool headless) {
  if (headless) return std::make_shared<engine::HeadlessPlatform>();
  return std::make_shared<engine::SdlPlatform>();
}

int RunGame(const ShellOptions& options, const fs::path& dataDir,
            const std::function<void(engine::Engine&)>& registerGame) {
  std::optional<LoadedScript> script;
  if (options.script) script = LoadScript(*options.script);

  // The game server's address belongs to the engine; it is set before anything is registered
  // or loaded. Without one the game talks to a server of its own on a loopback port, started
  // before the engine and stopped after it.
  std::string serverUrl = options.serverUrl.value_or(SKIRMISH_SHELL_SERVER_URL);
  std::unique_ptr<server::LocalServer> localServer;
  if (serverUrl.empty()) {
    server::ServerOptions serverOptions;
    serverOptions.databasePath = (dataDir / kServerDatabaseFile).string();
    serverOptions.versionText = BuildVersionText();
    localServer = std::make_unique<server::LocalServer>(std::move(serverOptions));
    localServer->Start();
    serverUrl = localServer->BaseUrl();
  }

  // A fixed time per frame, so a run with the same seed and script plays the same way every
  // time; --fixed-dt changes the frame's length, never the physics step's.
  const float frameTime = options.fixedDt.value_or(kFrameTime);
  engine::EngineConfig config;
  config.seed = options.seed.value_or(FreshSeed());

  engine::Engine engine(config);
  engine.SetPlatform(MakePlatform(options.headless));
  engine.SetAudio(MakeAudio(engine, options.headless, frameTime));
  // Real time is the clock's even where frames are not paced (headless ones run flat out): waits of
  // real time, such as a resend's pause before asking a server that is down again, last as long.
  engine.SetRealtimeSource([start = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  });
  auto http = std::make_shared<engine::HttpClient>(std::make_unique<engine::CurlTransport>());
  engine.SetHttp(http);
  engine.AddPumpHook([client = http.get()] { client->Pump(); });
  engine.SetPrefs(engine::Prefs::Open(dataDir / kPrefsFileName));
  engine.SetCredentials(engine::MakeCredentialStore(dataDir));
  profile::SetServerBaseAddress(engine, std::move(serverUrl));

  if (registerGame) registerGame(engine);

  std::optional<engine::ScriptRunner> runner;
  if (script) {
    engine::ScriptRunnerOptions runnerOptions;
    // With --frames the run's own end bounds every wait.
    if (options.frames) runnerOptions.maxWaitSeconds = std::numeric_limits<double>::infinity();
    runner.emplace(engine, std::move(script->commands), runnerOptions);
    runner->Attach();
  }

  engine.LoadSceneNow(options.scene);
  using SteadyClock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(double{kFrameTime}));
  auto due = SteadyClock::now();
  while (!engine.QuitRequested() &&
         (!options.frames || engine.time().frameCount < *options.frames)) {
    engine.Frame(frameTime);
    if (options.headless) continue;  // as fast as it goes
    due += period;
    const auto now = SteadyClock::now();
    if (now < due)
      std::this_thread::sleep_until(due);
    else if (now - due > kLongestLag)
      due = now;
  }
  engine.prefs().Commit();  // the last second of store writes; a failure is told on stderr

  // An error contained during the run (one line each, already written) fails the run.
  int code = engine.ContainedErrors() > 0 ? 1 : 0;
  if (runner && !runner->finished()) {
    if (!runner->failed())
      runner->GiveUp(engine.QuitRequested()
                         ? "the game quit first"
                         : "the run ended at frame " + std::to_string(engine.time().frameCount) +
                               " (--frames)");
    std::cerr << "skirmish: script " << script->file.string() << ": " << OneLine(runner->error())
              << "\n";
    code = 1;
  }
  if (options.dumpScene) {
    std::string why;
    if (!engine::WriteSceneDump(engine, *options.dumpScene, why)) {
      std::cerr << "skirmish: " << why << "\n";
      code = 1;
    }
  }
  if (options.screenshot && !engine.platform()->Screenshot(engine, options.screenshot->string())) {
    std::cerr << "skirmish: cannot write the picture " << options.screenshot->string() << "\n";
    code = 1;
  }
  return code;
}

}  // namespace

const std::string& BuildVersionText() {
  static const std::string text = SKIRMISH_SHELL_VERSION_TEXT;
  return text;
}

int RunShell(int argc, char** argv, const std::function<void(engine::Engine&)>& registerGame) {
  try {
    ShellOptions options = ParseShellOptions(argc, argv);
    if (options.help) {
      std::cout << ShellUsage();
      return 0;
    }
    if (options.version) {
      std::cout << "skirmish " << SKIRMISH_SHELL_PROGRAM_VERSION << " (protocol "
                << BuildVersionText() << ")\n";
      return 0;
    }
    fs::path dataDir = options.dataDir ? *options.dataDir : DefaultDataFolder();
    EnsurePrivateFolder(dataDir);
    if (options.prefs) return RunPrefsCommand(dataDir, options.prefsArgs, std::cout, std::cerr);
    return RunGame(options, dataDir, registerGame);
  } catch (const UsageError& e) {
    std::cerr << "skirmish: " << OneLine(e.what()) << "\n" << ShellUsage();
    return 2;
  } catch (const BadInput& e) {
    std::cerr << "skirmish: " << OneLine(e.what()) << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "skirmish: " << OneLine(e.what()) << "\n";
    return 1;
  }
}

}  // namespace skirmish
