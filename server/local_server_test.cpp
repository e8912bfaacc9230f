// The server as a whole: injected faults, request caps, many writers at once, restarts and shared
// sessions, the database's permissions, HTTPS and the skirmish-server program.
#include "server/local_server.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>

#include "server/testing/test_client.h"

namespace skirmish::server::testing {
namespace {

using Server = ServerTest;

// Returns the body whatever the status, so a refusal shows up as its message and fails the
// comparison with the expected amount.
std::string Gold(TestClient& client, const std::string& name) {
  return client.Post("GetData.php", {{"NamePost", name}, {"DataPost", "Gold"}}).body;
}

HttpResult WriteGold(TestClient& client, const std::string& name, const std::string& gold) {
  return client.Post("PlayerData.php",
                     {{"NamePost", name}, {"ThingPost", "Gold"}, {"GoldPost", gold}});
}

// Each mode is armed for exactly two requests and the two writes use them up. The read after the
// loop is therefore answered normally, and its 100, the gold of a new account, shows that neither
// failed write reached the store. The write of 556 then passes without the faults being cleared by
// hand.
TEST_F(Server, InjectedFailuresStoreNothingAndThenClear) {
  auto client = Register("Ada");
  for (FailMode mode : {FailMode::Http500, FailMode::Network}) {
    server_->SetFaults({.failNext = 2, .failMode = mode});
    for (int i = 0; i < 2; ++i) {
      const HttpResult failed = WriteGold(*client, "Ada", "555");
      if (mode == FailMode::Http500) {
        EXPECT_EQ(failed.status, 500);
      } else {
        EXPECT_TRUE(failed.networkError);
      }
    }
    EXPECT_EQ(Gold(*client, "Ada"), "100");
  }
  EXPECT_EQ(WriteGold(*client, "Ada", "556").status, 200);
  EXPECT_EQ(Gold(*client, "Ada"), "556");
}

// LocalServer takes the faults out of its options in its constructor, so options_ must change
// before the restart. With failNext at 1 the first request fails and the second gets the real
// version.
TEST_F(Server, FaultsGivenAtStartApplyToTheFirstRequests) {
  options_.faults = {.failNext = 1, .failMode = FailMode::Http500};
  Restart();
  auto client = NewClient();
  EXPECT_EQ(client->Get("GetVersion.php").status, 500);
  EXPECT_EQ(client->Get("GetVersion.php").body, "1.0");
}

// Half is counted in characters of the body: "Leviathan/10000000/0" has 20, so the client sees the
// first 10, "Leviathan/". The raid boss request and the first GetData use up the two truncations,
// and the last GetData is whole again. The status stays 200, so a client can't tell from it that
// the reply was cut.
TEST_F(Server, TruncatedRepliesLoseTheirSecondHalfAndStayCountedSuccesses) {
  auto client = Register("Bea");
  const std::string whole =
      client->Post("GetData.php", {{"NamePost", "Bea"}, {"DataPost", "All"}}).body;
  server_->SetFaults({.truncateNext = 2});
  EXPECT_EQ(client->Get("RaidBoss.php").body, std::string("Leviathan/10000000/0").substr(0, 10));
  const HttpResult cut = client->Post("GetData.php", {{"NamePost", "Bea"}, {"DataPost", "All"}});
  EXPECT_EQ(cut.status, 200);
  EXPECT_EQ(cut.body, whole.substr(0, whole.size() / 2));
  EXPECT_EQ(client->Post("GetData.php", {{"NamePost", "Bea"}, {"DataPost", "All"}}).body, whole);
}

TEST_F(Server, DelayedRepliesTakeAtLeastTheDelay) {
  auto client = NewClient();
  server_->SetFaults({.delayMs = 150});
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(client->Get("GetVersion.php").body, "1.0");
  // Only a lower bound is checked, because a loaded machine may add any amount of time on top of
  // the 150 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
  server_->SetFaults({});
}

// Two different caps are met here. The raw post of 71680 bytes is over the default maxBodyBytes of
// 65536, while the 17408 digits of gold are well under it and are refused for the size of that one
// section. Login.php is a real path, but only a POST to it is answered as a login, so a GET counts
// as not found. The final 100 shows the oversized write changed nothing.
TEST_F(Server, OversizedRequestsAndUnknownPathsAreRefused) {
  auto client = Register("Cal");
  EXPECT_EQ(client->PostRaw("PlayerData.php", 70 * 1024).status, 413);
  const HttpResult big_section = client->Post(
      "PlayerData.php",
      {{"NamePost", "Cal"}, {"ThingPost", "Gold"}, {"GoldPost", std::string(17 * 1024, '1')}});
  EXPECT_EQ(big_section.status, 413);
  EXPECT_EQ(client->PostUrlEncoded("Nothing.php", {{"NamePost", "Cal"}}).status, 404);
  EXPECT_EQ(client->Get("Login.php").status, 404);
  EXPECT_EQ(Gold(*client, "Cal"), "100");
}

// Every written value names its writer and its turn. Writer 3 sends 30000 to 30199, a range no
// other writer touches, so a lost write or one stored under the wrong player shows up as a wrong
// number at the end.
TEST_F(Server, EightConcurrentWritersLoseNothing) {
  constexpr int kWriters = 8;
  constexpr int kWrites = 200;
  const char* const kThings[][2] = {
      {"Gold", "GoldPost"}, {"Gems", "GemsPost"}, {"Exp", "ExpPost"}, {"Crowns", "CrownsPost"}};
  std::vector<std::unique_ptr<TestClient>> clients;
  // All accounts exist before the first thread starts, so the threads compete only in writing.
  for (int w = 0; w < kWriters; ++w) clients.push_back(Register("Writer" + std::to_string(w)));

  std::atomic<int> failures{0};
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w) {
    // w is captured by value because the loop changes it while the threads run. The rest is
    // captured by reference and outlives them, since they are joined below.
    threads.emplace_back([&, w] {
      const std::string name = "Writer" + std::to_string(w);
      for (int i = 0; i < kWrites; ++i) {
        const auto& thing = kThings[i % 4];
        const HttpResult reply =
            clients[w]->Post("PlayerData.php", {{"NamePost", name},
                                                {"ThingPost", thing[0]},
                                                {thing[1], std::to_string(w * 10000 + i)}});
        if (reply.status != 200) ++failures;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(failures.load(), 0);
  for (int w = 0; w < kWriters; ++w) {
    const std::string name = "Writer" + std::to_string(w);
    for (int t = 0; t < 4; ++t) {
      const std::string stored =
          clients[w]->Post("GetData.php", {{"NamePost", name}, {"DataPost", kThings[t][0]}}).body;
      // The last write of each value: i = kWrites - 4 + t.
      EXPECT_EQ(stored, std::to_string(w * 10000 + kWrites - 4 + t))
          << name << " " << kThings[t][0];
    }
  }
}

// Eight clients race to register the same name. Checking for the name and adding it must act as
// one step on the server: if two requests both found it free, more than one would be told it was
// added.
TEST_F(Server, ConcurrentRegistrationsOfOneNameMakeOneAccount) {
  std::atomic<int> added{0};
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&] {
      auto client = NewClient();
      if (client->Post("InsertUser.php", {{"NamePost", "Twin"}, {"PasswordPost", "pw"}}).body ==
          "User succesfully added.") {
        ++added;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(added.load(), 1);
}

TEST_F(Server, AccountsAndSessionsOutliveARestart) {
  auto client = Register("Dov");
  ASSERT_EQ(WriteGold(*client, "Dov", "4321").status, 200);
  Restart();
  // The game keeps its cookie across the restart (on the new port) and carries on.
  auto again = NewClient();
  // The old cookie is accepted by a server that never issued it, so the session must have been
  // kept in the database. The fresh client below logs in instead, which shows that the password
  // survived as well.
  again->UseSession(client->Session());
  EXPECT_EQ(Gold(*again, "Dov"), "4321");
  EXPECT_EQ(WriteGold(*again, "Dov", "4322").status, 200);
  auto fresh = NewClient();
  EXPECT_EQ(fresh->Post("Login.php", {{"NamePost", "Dov"}, {"PasswordPost", "secret"}}).body,
            "Login success.");
  EXPECT_EQ(Gold(*fresh, "Dov"), "4322");
  // The rivals are seeded once, not again at every start.
  const std::string ranking = fresh->Get("Ranking.php").body;
  // The ranking starts with Azura, so the first search hits position 0. Searching again from
  // position 1 would find a second copy if the restart had seeded the rivals twice.
  EXPECT_EQ(ranking.find("Azura/"), 0u);
  EXPECT_EQ(ranking.find("Azura/", 1), std::string::npos);
}

// The second server opens the same database while the first still runs. It accepts a session
// opened on the first, and the first then reads the gold written through the second, so neither
// may rely on a private copy of sessions or balances.
TEST_F(Server, TwoServersOnOneDatabaseShareTheirSessions) {
  auto client = Register("Ode");
  LocalServer second(options_);
  second.Start();
  TestClient other(second.BaseUrl());
  other.UseSession(client->Session());
  EXPECT_EQ(WriteGold(other, "Ode", "77").status, 200);
  EXPECT_EQ(Gold(*client, "Ode"), "77");
}

// The three writes come 50 minutes apart, 150 minutes in all. That is well past the one hour
// limit, so they pass only because each use starts the idle time afresh. The single gap of 61
// minutes then closes the session. The gold read at the end is 2, from the last accepted write, so
// the refused 9 was not stored.
TEST_F(Server, ASessionClosesAfterItsIdleLimitAndUseKeepsItOpen) {
  options_.sessionIdleLimit = std::chrono::hours(1);
  Restart();
  auto client = Register("Pia");
  for (int i = 0; i < 3; ++i) {
    *now_ += std::chrono::minutes(50);
    EXPECT_EQ(WriteGold(*client, "Pia", std::to_string(i)).status, 200) << i;
  }
  *now_ += std::chrono::minutes(61);
  const HttpResult refused = WriteGold(*client, "Pia", "9");
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.body, "Forbidden: log in as this player first");
  // Logging in again opens a new one.
  EXPECT_EQ(client->Post("Login.php", {{"NamePost", "Pia"}, {"PasswordPost", "secret"}}).body,
            "Login success.");
  EXPECT_EQ(Gold(*client, "Pia"), "2");
}

TEST_F(Server, TheDatabaseAndItsJournalAreTheOwnersOnly) {
  auto client = Register("Quin");
  // The write comes first so that the journal files exist, and the server stays open while they
  // are inspected, since SQLite may remove them when the last connection closes.
  ASSERT_EQ(WriteGold(*client, "Quin", "5").status, 200);
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    const auto file = std::filesystem::path(options_.databasePath + suffix);
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const auto perms = std::filesystem::status(file).permissions();
    // The comparison is exact: any right for the group or others, or an execute bit for the owner,
    // fails it.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << file;
  }
}

TEST_F(Server, EveryRefusalSaysWhatWasWrong) {
  auto client = Register("Rae");
  const HttpResult refusals[] = {
      client->PostUrlEncoded("Nothing.php", {{"NamePost", "Rae"}}),
      client->Get("Login.php"),
      client->PostRaw("PlayerData.php", 70 * 1024),
      client->Post("PlayerData.php", {{"NamePost", "Rae"}, {"ThingPost", "Nothing"}}),
      client->Post("GetData.php", {{"NamePost", "Rae"}}),
      client->Post("GetData.php", {{"NamePost", "Sol"}, {"DataPost", "Gold"}}),
      client->Post("CraftingInfo.php", {{"TypePost", "Helmets"}, {"IDPost", "99"}}),
  };
  for (const HttpResult& reply : refusals) {
    EXPECT_GE(reply.status, 400) << reply.body;
    if (reply.status == 404) {
      // With a start position of 0, rfind can match only at the very beginning, which makes this a
      // prefix test. Refusals other than 404 must give some reason of their own and not borrow the
      // "Not found" wording.
      EXPECT_EQ(reply.body.rfind("Not found: ", 0), 0u) << reply.body;
    } else {
      EXPECT_FALSE(reply.body.empty()) << reply.status;
      EXPECT_EQ(reply.body.find("Not found"), std::string::npos) << reply.status << reply.body;
    }
  }
}

TEST_F(Server, PasswordsAreStoredOnlyAsSaltedHashes) {
  Register("Eve");
  Register("Fay");  // the same password "secret"
  // The server is closed before its files are read, so they no longer change underneath. The
  // journal may be gone by then; a stream that failed to open simply yields an empty string.
  server_.reset();
  std::ifstream db(options_.databasePath, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(db)), std::istreambuf_iterator<char>());
  std::ifstream wal(options_.databasePath + "-wal", std::ios::binary);
  const std::string wal_bytes((std::istreambuf_iterator<char>(wal)),
                              std::istreambuf_iterator<char>());
  const std::string all = bytes + wal_bytes;
  EXPECT_EQ(all.find("secret"), std::string::npos);
  // Finding the hash marker proves that the account data really was read. Without it, an empty or
  // missing file would pass the search for the password too.
  EXPECT_NE(all.find("$argon2id$"), std::string::npos);
  server_ = std::make_unique<LocalServer>(options_);  // for TearDown's order
}

TEST_F(Server, InMemoryDatabaseServesWithoutAFile) {
  options_.databasePath = "";
  Restart();
  auto client = Register("Gil");
  EXPECT_EQ(WriteGold(*client, "Gil", "8").status, 200);
  EXPECT_EQ(Gold(*client, "Gil"), "8");
}

TEST_F(Server, ServesHttpsWithASecureCookie) {
  const auto cert = dir_ / "cert.pem";
  const auto key = dir_ / "key.pem";
  // The -nodes option leaves the key without a passphrase, so the server can load it unattended.
  const std::string command =
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout " +
      key.string() + " -out " + cert.string() + " >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) GTEST_SKIP() << "openssl is not available";
  options_.tlsCertFile = cert;
  options_.tlsKeyFile = key;
  Restart();
  EXPECT_EQ(server_->BaseUrl().rfind("https://127.0.0.1:", 0), 0u);
  auto client = NewClient();
  // Registering already opens a session: its reply carries the cookie, and the gold is read below
  // without a login.
  const HttpResult added =
      client->Post("InsertUser.php", {{"NamePost", "Hal"}, {"PasswordPost", "pw"}});
  EXPECT_EQ(added.body, "User succesfully added.");
  EXPECT_NE(added.setCookie.find("; HttpOnly"), std::string::npos) << added.setCookie;
  EXPECT_NE(added.setCookie.find("; Secure"), std::string::npos) << added.setCookie;
  EXPECT_EQ(Gold(*client, "Hal"), "100");

  // Clearing just the key leaves a certificate alone. Start rejects that before it touches the
  // content or the database, so the server already running on them is not disturbed.
  options_.tlsKeyFile.clear();
  LocalServer half(options_);
  EXPECT_THROW(half.Start(), std::runtime_error);
}

TEST_F(Server, ProgramPrintsItsAddressFirstAndServesTheVersionText) {
  const auto pid_file = dir_ / "server.pid";
  // The shell puts the server in the background and writes its process id to a file, as popen
  // gives no id to signal. The server inherits the pipe, so its output still arrives here.
  const std::string command = std::string(SKIRMISH_SERVER_BINARY) +
                              " --port 0 --version-text 7.7 --password-cost minimum & echo $! > " +
                              pid_file.string();
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  std::string first = line;
  const std::string prefix = "listening on http://127.0.0.1:";
  ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
  first.pop_back();  // the newline
  TestClient client(first.substr(std::string("listening on ").size()));
  EXPECT_EQ(client.Get("GetVersion.php").body, "7.7");
  std::string pid;
  // The shell and the server run side by side, so the address can arrive before the id is written.
  // The wait is bounded at 200 tries of 10 ms, about two seconds.
  for (int wait = 0; wait < 200 && pid.empty(); ++wait) {
    std::ifstream(pid_file) >> pid;
    if (pid.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(pid.empty());
  EXPECT_EQ(std::system(("kill " + pid).c_str()), 0);
  pclose(out);
}

// What the program prints and its exit status, from a shell.
std::pair<std::string, int> RunProgram(const std::string& arguments) {
  // Standard error is folded into the pipe, so messages are caught whichever stream they use.
  FILE* out = popen((std::string(SKIRMISH_SERVER_BINARY) + " " + arguments + " 2>&1").c_str(), "r");
  if (out == nullptr) return {"", -1};
  std::string text;
  char chunk[256];
  while (std::fgets(chunk, sizeof chunk, out) != nullptr) text += chunk;
  // pclose returns a wait status, not an exit code, and has to be decoded. A program ended by a
  // signal is reported as -1, like one that could not be started.
  const int status = pclose(out);
  return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

TEST_F(Server, ProgramAnswersVersionAndHelpAndRefusesUnknownOptions) {
  EXPECT_EQ(RunProgram("--version"),
            std::make_pair(std::string("skirmish-server " SKIRMISH_SERVER_PROGRAM_VERSION
                                       " (protocol " SKIRMISH_SERVER_VERSION_TEXT ")\n"),
                           0));
  for (const char* help : {"--help", "-h"}) {
    const auto [text, status] = RunProgram(help);
    EXPECT_EQ(status, 0) << help;
    EXPECT_EQ(text.rfind("usage: skirmish-server", 0), 0u) << text;
    EXPECT_NE(text.find("--version"), std::string::npos);
  }
  const auto [text, status] = RunProgram("--bogus 1");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(text.rfind("skirmish-server: unknown option --bogus\n", 0), 0u) << text;
}

TEST_F(Server, ProgramStopsPromptlyOnSigtermWithASlowClientConnected) {
  const auto pid_file = dir_ / "server.pid";
  const std::string command = std::string(SKIRMISH_SERVER_BINARY) +
                              " --port 0 --password-cost minimum & echo $! > " + pid_file.string();
  FILE* out = popen(command.c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[256] = {};
  ASSERT_NE(std::fgets(line, sizeof line, out), nullptr);
  const std::string first = line;
  // The port follows the last colon of the address, and stoi stops at the first character that is
  // not a digit.
  const int port = std::stoi(first.substr(first.rfind(':') + 1));
  RawConnection slow(port);
  // No blank line ends the header, so the request stays under way when the signal comes.
  ASSERT_TRUE(slow.Send("POST /PlayerData.php HTTP/1.1\r\nX-Slow: 1\r\n"));
  std::string pid;
  for (int wait = 0; wait < 200 && pid.empty(); ++wait) {
    std::ifstream(pid_file) >> pid;
    if (pid.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_FALSE(pid.empty());
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(std::system(("kill -TERM " + pid).c_str()), 0);
  // The program's output ends when it exits.
  while (std::fgets(line, sizeof line, out) != nullptr) {
  }
  // Two seconds is far below the default request deadline of ten, so the program passes only if it
  // cuts the slow client off and does not wait for it to time out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(slow.ClosedWithin(std::chrono::milliseconds(100)));
  pclose(out);
}

}  // namespace
}  // namespace skirmish::server::testing
