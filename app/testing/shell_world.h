// Test helper for end-to-end runs: a scratch folder, the game server on loopback over a database
// in it, and the `skirmish` shell run as a separate process on a device's data folder, headless
// and driven by a play script. The start every run shares is held here once: the server with the
// game's version, a player registered and seeded over it (or registered in the game), the login
// that waits for the synced menu, and the way to the training ground.
//
//   ShellWorld world(SKIRMISH_GAME_BINARY, "skirmish-menu");
//   world.StartServer();
//   ASSERT_TRUE(world.AddPlayer("ann", "pw", {{"Crowns", "123"}}));
//   ASSERT_EQ(world.Play("phone", ShellWorld::EnterMenuLines("ann", "pw", "PlayerCrowns", "123") +
//                                     ShellWorld::kToTraining + "quit\n"),
//             0)
//       << world.Log();
//   EXPECT_EQ(world.Pref("phone", "AudioVolume"), "0");
//   pid_t game = world.StartPlay("phone", script);   // runs on while the test watches it
//   world.KillPlay(game);                             // SIGKILL: no exit, no last commit
#pragma once

#include <httplib.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/prefs_command.h"
#include "engine/testing/scratch_folder.h"
#include "menu/startup/launcher_tuning.h"
#include "profile/server_requests.h"
#include "server/account_store.h"
#include "server/local_server.h"
#include "server/profile_schema.h"

namespace skirmish::testing {

class ShellWorld {
 public:
  // No frame budget: a script's waits bound the run themselves, and they count game time only
  // while nothing is awaited from the server, so a loaded machine or a server that is down for a
  // few seconds does not turn into a failure.
  static constexpr const char* kDefaultRun = "";

  ShellWorld(std::string gameBinary, const std::string& folderPrefix)
      : binary_(std::move(gameBinary)), scratch_(folderPrefix) {}
  ~ShellWorld() { StopServer(); }
  ShellWorld(const ShellWorld&) = delete;
  ShellWorld& operator=(const ShellWorld&) = delete;

  // Starts the server (stopping one already running) on the folder's database; it answers the
  // version check with the game's own version unless told another.
  void StartServer(std::string versionText = std::string(menu::launcher::VersionGame()),
                   server::FaultSettings faults = {}) {
    server::ServerOptions options;
    options.versionText = std::move(versionText);
    options.faults = faults;
    StartServer(std::move(options));
  }
  // The same with more options set (the database and the cheap password hashing are the
  // world's). Started on the port of one stopped before, it is to a game still running a server
  // that restarted.
  void StartServer(server::ServerOptions options) {
    StopServer();
    options.databasePath = DatabasePath();
    options.passwordCost = server::PasswordCost::Minimum;
    server_ = std::make_unique<server::LocalServer>(std::move(options));
    port_ = server_->Start();
  }
  // The port of the server started last.
  int port() const { return port_; }
  void StopServer() {
    accounts_.reset();
    if (server_) server_->Stop();
    server_.reset();
  }
  server::LocalServer& server() { return *server_; }
  const std::filesystem::path& dir() const { return scratch_.path(); }
  std::string DatabasePath() const { return (dir() / "server.db").string(); }
  std::string PathOf(const std::string& file) const { return (dir() / file).string(); }
  // The server's database, opened beside the running server on first use (its connections are
  // shared safely with the serving threads): for what a test arranges or reads there directly.
  server::AccountStore& Accounts() {
    if (!accounts_) accounts_ = std::make_unique<server::AccountStore>(DatabasePath());
    return *accounts_;
  }

  // Runs the shell on `device`'s data folder with `args` (a script run or a prefs command);
  // returns its exit code, its output in Log().
  int Shell(const std::string& device, const std::string& args) {
    const int status = std::system(ShellCommand(device, args).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Runs `script` on `device` against the server; `run` holds the frame budget and any other
  // options (a seed).
  int Play(const std::string& device, const std::string& script,
           const std::string& run = kDefaultRun) {
    return Shell(device, PlayArgs(device, script, run));
  }
  // The same without waiting: the game's process id (the game itself, so a kill hits it), -1 when
  // it could not start. End it with KillPlay.
  pid_t StartPlay(const std::string& device, const std::string& script,
                  const std::string& run = kDefaultRun) {
    const std::string command = "exec " + ShellCommand(device, PlayArgs(device, script, run));
    const pid_t pid = ::fork();
    if (pid == 0) {
      // The game gets none of the test's sockets: holding the server's listening socket, it would
      // keep a stopped server's port taken.
      ::closefrom(3);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }
  // SIGKILLs a game started by StartPlay and reaps it: true when it was still running.
  static bool KillPlay(pid_t pid) {
    const bool running = ::kill(pid, SIGKILL) == 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return running && WIFSIGNALED(status);
  }
  // The preferences store file of `device`.
  std::filesystem::path PrefsFile(const std::string& device) const {
    return dir() / device / kPrefsFileName;
  }
  std::string Log() const {
    std::ifstream in(log_);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A value of `device`'s preferences store, "<missing>" when the shell fails to read it.
  std::string Pref(const std::string& device, const std::string& key) {
    if (Shell(device, "prefs get " + key) != 0) return "<missing>";
    std::string value = Log();
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    return value;
  }
  bool SetPref(const std::string& device, const std::string& key, const std::string& value,
               bool integer = false) {
    return Shell(device,
                 std::string("prefs set ") + (integer ? "--int " : "") + key + " " + value) == 0;
  }

  // ---- The server over HTTP, as the game speaks to it ----
  httplib::Client Client() const {
    return httplib::Client(server_->BaseUrl().substr(0, server_->BaseUrl().size() - 1));
  }
  // The reply text of a registration.
  std::string Register(const std::string& name, const std::string& password) const {
    auto added = Client().Post("/InsertUser.php",
                               httplib::MultipartFormDataItems{{"NamePost", name, "", ""},
                                                               {"PasswordPost", password, "", ""}});
    return added ? added->body : "";
  }
  // The session cookie of a login, none when the login is refused.
  httplib::Headers LoginCookie(const std::string& name, const std::string& password) const {
    auto login = Client().Post("/Login.php",
                               httplib::MultipartFormDataItems{{"NamePost", name, "", ""},
                                                               {"PasswordPost", password, "", ""}});
    if (!login || login->body != profile::replies::kLoginSuccess) return {};
    const std::string cookie = login->get_header_value("Set-Cookie");
    return {{"Cookie", cookie.substr(0, cookie.find(';'))}};
  }
  // The whole profile download, in parts; empty when the login or the download fails.
  std::vector<std::string> DownloadProfile(const std::string& name,
                                           const std::string& password) const {
    const httplib::Headers cookie = LoginCookie(name, password);
    if (cookie.empty()) return {};
    auto all = Client().Post(
        "/GetData.php", cookie,
        httplib::MultipartFormDataItems{{"NamePost", name, "", ""}, {"DataPost", "All", "", ""}});
    return all && all->status == 200 ? SplitBars(all->body) : std::vector<std::string>{};
  }
  // One profile write of `name`'s value `thing` from its own session, as the game posts it; true
  // when the server took it.
  bool WriteProfile(const std::string& name, const std::string& password, const std::string& thing,
                    const std::string& section, const std::string& value) const {
    auto r = Client().Post(
        "/PlayerData.php", LoginCookie(name, password),
        httplib::MultipartFormDataItems{
            {"NamePost", name, "", ""}, {"ThingPost", thing, "", ""}, {section, value, "", ""}});
    return r && r->status == 200;
  }

  // ---- The start every end-to-end run shares ----
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // Profile values of `name` written straight into the server's database (a test's starting
  // point), as {field, value} pairs; true when every field is known and the write went through.
  bool SeedProfile(const std::string& name, const Fields& fields) {
    std::vector<server::FieldValue> values;
    for (const auto& [field, value] : fields) {
      const auto* known = server::FindProfileField(field);
      if (known == nullptr) return false;
      values.push_back({known, value});
    }
    return static_cast<bool>(Accounts().Write(name, values));
  }
  // Registers `name` over HTTP, as the game does, and seeds `fields` over its starting profile;
  // true when both went through.
  bool AddPlayer(const std::string& name, const std::string& password, const Fields& fields = {}) {
    return Register(name, password) == profile::replies::kUserAdded && SeedProfile(name, fields);
  }
  // A value of `name`'s profile as the server stores it, "<no account>" when there is none.
  std::string Stored(const std::string& name, const std::string& field) {
    const server::ProfileField* const fields[] = {server::FindProfileField(field)};
    const auto values = Accounts().Read(name, fields);
    return values ? values->front() : "<no account>";
  }

  // The script lines that register `name` on a new device's login screen (its register panel, the
  // character as it comes) and wait for the main menu.
  static std::string RegisterLines(const std::string& name, const std::string& password) {
    return "wait scene Login\nclick StartSwapLeft\ntype namePlayer2 " + name + "\ntype password2 " +
           password + "\ntype verifyPassword " + password +
           "\nclick StartInsertDatabaseStart\nwait scene MainMenu\n";
  }
  // The script lines that log `name` in on the login screen and wait for the main menu.
  static std::string LoginLines(const std::string& name, const std::string& password) {
    return "wait scene Login\ntype namePlayer " + name + "\ntype password " + password +
           "\nclick StartLogin\nwait scene MainMenu\n";
  }
  // The login lines, then a wait until the menu shows `text` on `label`: the profile download is
  // in, and what a run seeded is shown (the crowns a test seeded, or the player's name).
  static std::string EnterMenuLines(const std::string& name, const std::string& password,
                                    const std::string& label = "PlayerName",
                                    const std::string& text = "") {
    return LoginLines(name, password) + "wait text " + label + " " + (text.empty() ? name : text) +
           "\n";
  }
  // From the synced menu to the training ground.
  static constexpr const char* kToTraining =
      "click FightMenu\nclick GoToTraining\nwait scene Training\n";

  // A sturdy fighter of level 10 whose fireball, in slot 1, fells a ranked opponent or a hero at
  // one hit and can be cast about twice a second.
  static inline const Fields kFireballFighter = {{"Stats", "100,010,010,100,020,000,999,250"},
                                                 {"Skills", "007,000,000,000,000,000"},
                                                 {"Level", "10"},
                                                 {"Exp", "0"}};
  // From the countdown's end in `scene`, casts slot 1 for about ten seconds of play, until the
  // finish panel asks to go on.
  static std::string CastToTheFinish(const std::string& scene) {
    std::string fight = "wait scene " + scene + "\nwait text Count Battle!\n";
    for (int i = 0; i < 60; ++i) fight += "key 1\nframes 10\n";
    return fight + "wait text CanvasFinish Continue\n";
  }

  // Every account but `player` (the server's own rivals and any seeded players) stands still,
  // casts nothing and has 10 health, whichever of them the server picks as the opponent. False
  // when there is none or a write fails.
  static bool DisarmEveryOpponent(server::AccountStore& store, const std::string& player) {
    // Where the name starts in an opponent record: after gear, skills, stats and colours.
    constexpr std::size_t kRecordNameAt = 23 + 23 + 31 + 4;
    const server::FieldValue harmless[] = {
        {server::FindProfileField("Stats"), "001,000,000,000,000,-01,000,000"},
        {server::FindProfileField("Skills"), "000,000,000,000,000,000"}};
    const auto records = store.NearestOpponents(player, {}, 1000);
    if (records.empty()) return false;
    for (const std::string& record : records)
      if (!store.Write(record.substr(kRecordNameAt), harmless)) return false;
    return true;
  }

  // ---- Reading what the shell left ----
  static std::vector<std::string> SplitBars(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    return parts;
  }
  nlohmann::json ReadJson(const std::string& file) const {
    std::ifstream in(dir() / file);
    return nlohmann::json::parse(in);
  }
  // The object so named in a scene dump's object list (or below it).
  static const nlohmann::json* FindObject(const nlohmann::json& node, const std::string& name) {
    if (node.is_array()) {
      for (const auto& child : node)
        if (const auto* found = FindObject(child, name)) return found;
      return nullptr;
    }
    if (node.value("name", "") == name) return &node;
    return node.contains("children") ? FindObject(node["children"], name) : nullptr;
  }

 private:
  std::string ShellCommand(const std::string& device, const std::string& args) {
    std::filesystem::create_directories(dir() / device);
    log_ = dir() / (device + "-" + std::to_string(++runs_) + ".log");
    return binary_ + " --data-dir " + (dir() / device).string() + " " + args + " > " +
           log_.string() + " 2>&1";
  }
  std::string PlayArgs(const std::string& device, const std::string& script,
                       const std::string& run) {
    const std::filesystem::path file = dir() / (device + "-" + std::to_string(runs_ + 1) + ".play");
    std::ofstream(file) << script;
    return "--headless --server " + server_->BaseUrl() + " " + run + " --script " + file.string();
  }

  std::string binary_;
  engine::testing::ScratchFolder scratch_;
  std::filesystem::path log_;
  int runs_ = 0;
  int port_ = 0;
  std::unique_ptr<server::LocalServer> server_;
  std::unique_ptr<server::AccountStore> accounts_;
};

}  // namespace skirmish::testing
