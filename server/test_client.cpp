/*
 * Gives tests an HTTP client that acts as one player, and a fixture that runs a server on a fresh
 * database with a clock the test can set. Each request sends the stored cookie, and ToResult
 * stores the one a reply sets, so a login carries over to the next call. The fixture keeps its
 * options, which lets Restart bring up a new server on the same database.
 */
#include "server/test_client.h"

#include <httplib.h>
#include <unistd.h>

#include <atomic>

namespace skirmish::server::testing {
namespace {

// A transport failure gives the failed flag and status 0 and leaves the cookie alone. From
// "session=ab; Path=/; HttpOnly" only "session=ab" is kept to send back; the full text goes into
// the result, so that tests can check the attributes.
HttpResult ToResult(const httplib::Result& result, std::string& cookie) {
  if (!result) return {true, 0, {}, {}};
  const std::string set = result->get_header_value("Set-Cookie");
  if (!set.empty()) cookie = set.substr(0, set.find(';'));
  return {false, result->status, result->body, set};
}

}  // namespace

struct TestClient::Impl {
  explicit Impl(const std::string& base) : client(base) {
    // Both limits are in seconds; a server that hangs fails the test instead of stalling it.
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    // Lets tests use HTTPS with a certificate that no known authority has signed.
    client.enable_server_certificate_verification(false);
  }
  httplib::Client client;

  httplib::Headers Headers(const std::string& cookie) const {
    httplib::Headers headers;
    if (!cookie.empty()) headers.emplace("Cookie", cookie);
    return headers;
  }
};

TestClient::TestClient(std::string baseUrl) {
  // The request methods put "/" before the path, so a slash left here would be doubled.
  if (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
  impl_ = std::make_unique<Impl>(baseUrl);
}

// Defined here because destroying impl_ needs the complete Impl.
TestClient::~TestClient() = default;

HttpResult TestClient::Get(const std::string& path) {
  return ToResult(impl_->client.Get("/" + path, impl_->Headers(cookie_)), cookie_);
}

HttpResult TestClient::Post(const std::string& path, const Sections& sections) {
  httplib::MultipartFormDataItems items;
  // The empty file name and content type make each item a plain form field, not a file upload.
  for (const auto& [name, value] : sections) items.push_back({name, value, "", ""});
  return ToResult(impl_->client.Post("/" + path, impl_->Headers(cookie_), items), cookie_);
}

HttpResult TestClient::PostUrlEncoded(const std::string& path, const Sections& sections) {
  // Params is a multimap: repeated names are all sent, but sorted by name, not in the order given.
  httplib::Params params;
  for (const auto& [name, value] : sections) params.emplace(name, value);
  return ToResult(impl_->client.Post("/" + path, impl_->Headers(cookie_), params), cookie_);
}

// The body is exactly `size` bytes under a form content type, for tests that care about its
// length.
HttpResult TestClient::PostRaw(const std::string& path, std::size_t size) {
  return ToResult(impl_->client.Post("/" + path, impl_->Headers(cookie_), std::string(size, 'x'),
                                     "application/x-www-form-urlencoded"),
                  cookie_);
}

// A full registration form with chosen values replaced. An override whose key is not in the list
// has no effect, so it cannot add a section.
Sections RegistrationUpload(const std::string& name, const Sections& overrides) {
  // Joins `count` fields, the first of them different: digits(4, "1", "0") gives "1,0,0,0". The
  // skills inventory joins two such runs, 18 owned and 90 not, for 108 skills.
  auto digits = [](int count, const std::string& first, const std::string& rest) {
    std::string text = first;
    for (int i = 1; i < count; ++i) text += "," + rest;
    return text;
  };
  Sections sections = {
      {"ThingPost", "All"},
      {"NamePost", name},
      {"PasswordPost", "secret"},
      {"HoursChest4", "4/3/2026 10:5:9"},
      {"DailyChest10", "4/3/2026 10:5:9"},
      {"TimeBossFight", "4/3/2026 10:5:9"},
      {"GoldPost", "100"},
      {"GemsPost", "0"},
      {"HerosPost", std::string(24, '0')},
      {"ExpPost", "0"},
      {"LevelPost", "1"},
      {"ColorsPost", "1111"},
      {"StatsPost", "005,005,005,005,005,010,001,001"},
      {"SkillsPost", "001,002,003,000,000,000"},
      {"PlacelevelsPost", "0,0,0,0"},
      {"FiledsPost", "1,0,0,0,0,0,0,0,0"},
      {"CrownsPost", "0"},
      {"GearPost", "000,001,000,001,001,000"},
      {"ClaseslevelsPost", "0001,0001,0001,0001,0001,0001,1"},
      {"InventoryhelmetsPost", digits(60, "1", "0")},
      {"InventoryarmorsPost", digits(60, "2", "0")},
      {"InventoryarmsPost", digits(60, "1", "0")},
      {"InventorylegsPost", digits(60, "2", "0")},
      {"InventoryweaponsPost", digits(60, "2", "0")},
      {"InventorytrinketsPost", digits(60, "0", "0")},
      {"InventoryskillsPost", digits(18, "1", "1") + "," + digits(90, "0", "0")},
      {"InventorymaterialsPost", digits(72, "000", "000")},
  };
  for (const auto& [key, value] : overrides) {
    for (auto& section : sections) {
      if (section.first == key) section.second = value;
    }
  }
  return sections;
}

void ServerTest::SetUp() {
  static std::atomic<int> counter{0};
  // The process id separates test processes running side by side, the counter the tests within
  // one. A folder left by an earlier process with the same id is cleared first.
  dir_ = std::filesystem::path(::testing::TempDir()) /
         ("skirmish_server_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  now_ = std::make_shared<std::chrono::system_clock::time_point>(
      std::chrono::system_clock::from_time_t(1'767'225'600));  // 1 January 2026, 00:00 UTC
  options_.databasePath = (dir_ / "accounts.db").string();
  options_.versionText = "1.0";
  options_.passwordCost = PasswordCost::Minimum;
  // The lambda shares the time point with the fixture, so writing to *now_ moves the server's
  // time, even after a Restart.
  options_.clock = [now = now_] { return *now; };
  server_ = std::make_unique<LocalServer>(options_);
  server_->Start();
}

void ServerTest::TearDown() {
  // The server goes first, so it no longer uses the database when the folder is deleted. The error
  // code keeps a failed deletion from throwing.
  server_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(dir_, ignored);
}

void ServerTest::Restart() {
  // Ends the old server before the new one starts, so the two never use the database at the same
  // time.
  server_.reset();
  server_ = std::make_unique<LocalServer>(options_);
  server_->Start();
}

std::unique_ptr<TestClient> ServerTest::NewClient() const {
  return std::make_unique<TestClient>(server_->BaseUrl());
}

// The returned client already holds the session that registration opened. The checks are EXPECT
// because ASSERT needs a function returning void. The password matches the one in
// RegistrationUpload.
std::unique_ptr<TestClient> ServerTest::Register(const std::string& name) {
  auto client = NewClient();
  const HttpResult reply =
      client->Post("InsertUser.php", {{"NamePost", name}, {"PasswordPost", "secret"}});
  EXPECT_EQ(reply.body, "User succesfully added.") << name;
  EXPECT_FALSE(client->Session().empty());
  return client;
}

}  // namespace skirmish::server::testing
