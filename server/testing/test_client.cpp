/*
 * Drives a running server from tests at two levels: through httplib with a session cookie, and
 * through a bare loopback socket whose bytes and closing can be watched. TestClient sends the
 * cookie held in cookie_ as a header, and ToResult stores whatever cookie comes back for the next
 * request. RawConnection keeps its state in fd_ and closed_, which Send and ReadSome test before
 * touching the socket. The fixture starts a server on a scratch database with a clock the test can
 * move.
 */
#include "server/testing/test_client.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>

namespace skirmish::server::testing {
namespace {

// A missing result becomes networkError with status 0 and leaves the session cookie as it was; so
// does a reply without Set-Cookie. Otherwise the part before the first ';' replaces it: "id=7;
// Path=/" is kept as "id=7", while setCookie holds the full header.
HttpResult ToResult(const httplib::Result& result, std::string& cookie) {
  if (!result) return {true, 0, {}, {}};
  const std::string set = result->get_header_value("Set-Cookie");
  if (!set.empty()) cookie = set.substr(0, set.find(';'));
  return {false, result->status, result->body, set};
}

}  // namespace

struct TestClient::Impl {
  explicit Impl(const std::string& base) : client(base) {
    client.set_connection_timeout(5);
    client.set_read_timeout(10);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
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
  // Request paths are joined with a leading "/", so a trailing one here would give "//".
  if (!baseUrl.empty() && baseUrl.back() == '/') baseUrl.pop_back();
  impl_ = std::make_unique<Impl>(baseUrl);
}

// Defined here, where Impl is complete: unique_ptr cannot delete the incomplete type the header
// declares.
TestClient::~TestClient() = default;

HttpResult TestClient::Get(const std::string& path) {
  return ToResult(impl_->client.Get("/" + path, impl_->Headers(cookie_)), cookie_);
}

HttpResult TestClient::Post(const std::string& path, const Sections& sections) {
  httplib::MultipartFormDataItems items;
  for (const auto& [name, value] : sections) items.push_back({name, value, "", ""});
  return ToResult(impl_->client.Post("/" + path, impl_->Headers(cookie_), items), cookie_);
}

HttpResult TestClient::PostUrlEncoded(const std::string& path, const Sections& sections) {
  httplib::Params params;
  for (const auto& [name, value] : sections) params.emplace(name, value);
  return ToResult(impl_->client.Post("/" + path, impl_->Headers(cookie_), params), cookie_);
}

HttpResult TestClient::PostRaw(const std::string& path, std::size_t size) {
  return ToResult(impl_->client.Post("/" + path, impl_->Headers(cookie_), std::string(size, 'x'),
                                     "application/x-www-form-urlencoded"),
                  cookie_);
}

RawConnection::RawConnection(int port, const std::string& source) {
  fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in from{};
  from.sin_family = AF_INET;
  inet_pton(AF_INET, source.c_str(), &from.sin_addr);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
  // A step that fails leaves fd_ at -1, which Connected() reports and the other methods check.
  if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
}

RawConnection::~RawConnection() {
  if (fd_ >= 0) ::close(fd_);
}

bool RawConnection::Send(const std::string& bytes) {
  if (fd_ < 0 || closed_) return false;
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    // send may take part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a closed
    // connection into an error return; without it SIGPIPE could end the test program.
    const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) {
      closed_ = true;
      return false;
    }
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool RawConnection::ReadSome(std::string& got, std::chrono::steady_clock::time_point end) {
  if (fd_ < 0 || closed_) return false;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  // The deadline is absolute, so many small arrivals cannot stretch the caller's limit. poll
  // treats a negative timeout as no limit, so a passed deadline has to stop here.
  if (left.count() <= 0) return false;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
  // Zero is an orderly close by the peer and a negative value an error such as a reset; both set
  // closed_, whereas running out of time leaves it false. ClosedWithin depends on that difference.
  if (n <= 0) {
    closed_ = true;
    return false;
  }
  got.append(buffer, static_cast<std::size_t>(n));
  return true;
}

std::string RawConnection::Read(std::chrono::milliseconds limit) {
  std::string got;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (ReadSome(got, end)) {
  }
  return got;
}

std::string RawConnection::ReadReply(std::chrono::milliseconds limit) {
  std::string got;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (ReadSome(got, end)) {
    const std::size_t head = got.find("\r\n\r\n");
    if (head == std::string::npos) continue;
    std::size_t length = 0;
    if (const std::size_t at = got.find("Content-Length: "); at != std::string::npos && at < head) {
      length = std::stoul(got.substr(at + 16));
    }
    // For "HTTP/1.1 200 OK", "Content-Length: 5" and a blank line, head is 34, so the loop ends
    // once 34 + 4 + 5 = 43 bytes are in. Without the length header the reply ends with its head.
    if (got.size() >= head + 4 + length) break;
  }
  return got;
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds limit) {
  // Reading discards the bytes, but it is how a close is noticed. If the connection stays open
  // this takes the whole limit.
  Read(limit);
  return closed_ || fd_ < 0;
}

Sections RegistrationUpload(const std::string& name, const Sections& overrides) {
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
  now_ = std::make_shared<std::chrono::system_clock::time_point>(
      std::chrono::system_clock::from_time_t(1'767'225'600));  // 1 January 2026, 00:00 UTC
  options_.databasePath = (dir_ / "accounts.db").string();
  options_.versionText = "1.0";
  options_.passwordCost = PasswordCost::Minimum;
  // The lambda holds its own share of the time point, so a test that assigns *now_ moves the
  // running server's clock, and a restarted server sees the same time.
  options_.clock = [now = now_] { return *now; };
  server_ = std::make_unique<LocalServer>(options_);
  server_->Start();
}

// scratch_ is declared after server_ and so destroyed before it; the server has to go here, while
// its folder object still exists.
void ServerTest::TearDown() { server_.reset(); }

void ServerTest::Restart() {
  // The old server goes first: assigning the new one directly would construct it while the old one
  // still existed on the same database.
  server_.reset();
  server_ = std::make_unique<LocalServer>(options_);
  server_->Start();
}

std::unique_ptr<TestClient> ServerTest::NewClient() const {
  return std::make_unique<TestClient>(server_->BaseUrl());
}

std::unique_ptr<TestClient> ServerTest::Register(const std::string& name) {
  auto client = NewClient();
  const HttpResult reply =
      client->Post("InsertUser.php", {{"NamePost", name}, {"PasswordPost", "secret"}});
  EXPECT_EQ(reply.body, "User succesfully added.") << name;
  EXPECT_FALSE(client->Session().empty());
  return client;
}

}  // namespace skirmish::server::testing
