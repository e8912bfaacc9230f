// The HTTP layer against slow and hostile clients, on loopback with short limits: every loop is
// bounded, and every wait is a deadline the server must beat.
#include "server/http_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "server/testing/test_client.h"

namespace skirmish::server::testing {
namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kSlack = 1500ms;  // generous room for a loaded machine above each limit

HttpLimits ShortLimits() {
  HttpLimits limits;
  limits.maxHeaderBytes = 2048;
  limits.maxHeaderFields = 16;
  limits.maxBodyBytes = 4096;
  limits.requestDeadline = 400ms;
  limits.idleTimeout = 300ms;
  limits.writeDeadline = 400ms;
  limits.maxConnections = 6;
  limits.maxConnectionsPerAddress = 3;
  limits.handlerThreads = 2;
  return limits;
}

std::string Get(const std::string& path = "/", const std::string& extra = "") {
  return "GET " + path + " HTTP/1.1\r\nHost: x\r\n" + extra + "\r\n";
}

class HttpLayer : public ::testing::Test {
 protected:
  void Start(HttpLimits limits = ShortLimits()) {
    server_ = std::make_unique<HttpServer>(limits, [](const HttpRequest& request) {
      return HttpReply{
          200, request.method + " " + request.target + " " + request.body, {}, false, false};
    });
    port_ = server_->Start("127.0.0.1", 0);
  }
  void SetUp() override { Start(); }

  // A well-behaved request on a fresh connection from `source`, answered in time.
  bool Served(const std::string& source = "127.0.0.1") {
    RawConnection client(port_, source);
    if (!client.Send(Get("/ok"))) return false;
    return client.ReadReply(kSlack).find("200 OK") != std::string::npos;
  }

  // Served, once the server has caught up with connections that just ended: asks again until
  // `limit` has passed.
  bool ServedWithin(const std::string& source, std::chrono::milliseconds limit) {
    const auto deadline = SteadyClock::now() + limit;
    while (!Served(source)) {
      if (SteadyClock::now() >= deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    return true;
  }

  std::unique_ptr<HttpServer> server_;
  int port_ = 0;
};

TEST_F(HttpLayer, ServesKeptAliveRequestsAndClosesTheIdleConnection) {
  RawConnection client(port_);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(client.Send(Get("/n" + std::to_string(i))));
    const std::string reply = client.ReadReply(kSlack);
    EXPECT_NE(reply.find("HTTP/1.1 200 OK"), std::string::npos) << reply;
    EXPECT_NE(reply.find("GET /n" + std::to_string(i)), std::string::npos) << reply;
  }
  const auto start = SteadyClock::now();
  EXPECT_TRUE(client.ClosedWithin(300ms + kSlack));
  EXPECT_GE(SteadyClock::now() - start, 200ms);
  // A connection that never sends anything closes the same way.
  RawConnection silent(port_);
  EXPECT_TRUE(silent.ClosedWithin(300ms + kSlack));
}

TEST_F(HttpLayer, AnswersAnExpectedContinueBeforeTheBody) {
  RawConnection client(port_);
  ASSERT_TRUE(client.Send(
      "POST /form HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nExpect: 100-continue\r\n\r\n"));
  EXPECT_NE(client.ReadReply(kSlack).find("100 Continue"), std::string::npos);
  ASSERT_TRUE(client.Send("hello"));
  EXPECT_NE(client.ReadReply(kSlack).find("POST /form hello"), std::string::npos);
}

TEST_F(HttpLayer, ASlowClientIsCutOffAtTheRequestDeadlineWhileOthersAreServed) {
  // Trickling a header line every 50 ms never completes the request; the deadline counts from
  // its first byte, so the trickle does not extend it, and the client is told why it was cut.
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (const char* source : {"127.0.0.1", "127.0.0.2", "127.0.0.3"}) {
    slow.push_back(std::make_unique<RawConnection>(port_, source));
    if (!slow.back()->Connected()) GTEST_SKIP() << "no loopback address " << source;
    ASSERT_TRUE(slow.back()->Send("GET /slow HTTP/1.1\r\n"));
  }
  const auto start = SteadyClock::now();
  std::vector<std::string> replies(slow.size());
  auto answered = [&] {
    return std::all_of(replies.begin(), replies.end(),
                       [](const std::string& r) { return r.find("\r\n\r\n") != r.npos; });
  };
  for (int lines = 0; !answered() && SteadyClock::now() - start < 400ms + kSlack; ++lines) {
    for (std::size_t i = 0; i < slow.size(); ++i) {
      // A client stops trickling once its answer has come.
      if (replies[i].empty()) slow[i]->Send("X-Line-" + std::to_string(lines) + ": a\r\n");
      replies[i] += slow[i]->Read(10ms);
    }
    EXPECT_TRUE(Served("127.0.0.4"));
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_GE(SteadyClock::now() - start, 300ms);
  EXPECT_LT(SteadyClock::now() - start, 400ms + 2 * kSlack);
  for (std::size_t i = 0; i < slow.size(); ++i) {
    replies[i] += slow[i]->Read(100ms);
    EXPECT_EQ(replies[i].rfind("HTTP/1.1 408 Request Timeout\r\n", 0), 0u) << replies[i];
    EXPECT_NE(replies[i].find("Request timeout: the request came too slowly"), std::string::npos);
    EXPECT_TRUE(slow[i]->ClosedWithin(kSlack));
  }
}

TEST_F(HttpLayer, OversizedOrMalformedRequestsAreRefusedWithTheirReason) {
  std::string many_fields;
  for (int i = 0; i < 20; ++i) many_fields += "X-Field-" + std::to_string(i) + ": 1\r\n";
  const struct {
    const char* what;
    std::string request;
    const char* reply;
  } cases[] = {
      {"a long header", Get("/", "X-Long: " + std::string(3000, 'a') + "\r\n"),
       "431 Request Header Fields Too Large"},
      {"too many fields", Get("/", many_fields), "Request header has too many fields"},
      {"a long path", Get("/" + std::string(3000, 'p')), "Request header too large"},
      {"a long body",
       "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\n" + std::string(8000, 'b'),
       "413 Payload Too Large"},
      {"a long chunked body",
       "POST / HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n2000\r\n" +
           std::string(0x2000, 'c') + "\r\n0\r\n\r\n",
       "Request too large"},
      {"no request line", "\x01\x02garbage\r\n\r\n", "Bad request: malformed HTTP request"},
      {"a bad header line", "GET / HTTP/1.1\r\nno colon here\r\n\r\n",
       "Bad request: malformed HTTP request"},
  };
  for (const auto& c : cases) {
    RawConnection client(port_);
    client.Send(c.request);
    const std::string reply = client.Read(kSlack);
    EXPECT_NE(reply.find(c.reply), std::string::npos) << c.what << ": " << reply;
    EXPECT_TRUE(client.ClosedWithin(kSlack)) << c.what;
  }
  EXPECT_TRUE(Served());
}

TEST_F(HttpLayer, AHeaderFloodIsCutOffWithinItsBound) {
  // Header lines as fast as they go: the server stops reading well before the flood ends, and
  // the flood stops once the connection is gone.
  RawConnection client(port_);
  const std::string line = "X-Flood: " + std::string(100, 'f') + "\r\n";
  ASSERT_TRUE(client.Send("GET / HTTP/1.1\r\n"));
  std::size_t sent = 0;
  while (sent < (64u << 20) && client.Send(line)) sent += line.size();
  EXPECT_LT(sent, 64u << 20) << "the server read 64 MiB of header";
  EXPECT_TRUE(client.ClosedWithin(kSlack));
  EXPECT_TRUE(Served());
}

TEST_F(HttpLayer, ConnectionsAreBoundedPerAddressAndInTotalWithoutStarvingOthers) {
  HttpLimits limits = ShortLimits();
  limits.requestDeadline = 5s;  // the held connections stay for the whole test
  limits.idleTimeout = 5s;
  server_.reset();
  Start(limits);

  // Three connections in the middle of a request: all this address may hold.
  std::vector<std::unique_ptr<RawConnection>> held;
  for (int i = 0; i < 3; ++i) {
    held.push_back(std::make_unique<RawConnection>(port_, "127.0.0.1"));
    ASSERT_TRUE(held.back()->Send("GET /held HTTP/1.1\r\n"));
  }
  RawConnection fourth(port_, "127.0.0.1");
  EXPECT_NE(fourth.Read(kSlack).find("Too many connections from your address"), std::string::npos);
  // Another address is still served.
  RawConnection other(port_, "127.0.0.2");
  if (!other.Connected()) GTEST_SKIP() << "no loopback address 127.0.0.2";
  ASSERT_TRUE(other.Send(Get("/other")));
  EXPECT_NE(other.ReadReply(kSlack).find("200 OK"), std::string::npos);

  // Six in all, the last one idle between requests: a newcomer takes the idle one's place.
  const long admitted = server_->AdmittedConnections();
  for (const char* source : {"127.0.0.3", "127.0.0.4"}) {
    held.push_back(std::make_unique<RawConnection>(port_, source));
    ASSERT_TRUE(held.back()->Send("GET /held HTTP/1.1\r\n"));
  }
  // The server has taken both in (a loaded machine may leave them queued a while).
  const auto deadline = SteadyClock::now() + kSlack;
  while (server_->AdmittedConnections() < admitted + 2 && SteadyClock::now() < deadline)
    std::this_thread::sleep_for(5ms);
  ASSERT_GE(server_->AdmittedConnections(), admitted + 2);
  // Their first bytes are sent, so neither is idle however late the server reads them.
  EXPECT_TRUE(Served("127.0.0.5"));
  EXPECT_TRUE(other.ClosedWithin(kSlack)) << "the idle connection was not the one to go";
  // Six busy connections: a newcomer is told the server is full.
  RawConnection busy(port_, "127.0.0.6");
  ASSERT_TRUE(busy.Send("GET /held HTTP/1.1\r\n"));
  RawConnection refused(port_, "127.0.0.7");
  EXPECT_NE(refused.Read(kSlack).find("Server busy"), std::string::npos);
  // Once connections end, the server takes newcomers again.
  held.clear();
  EXPECT_TRUE(ServedWithin("127.0.0.7", kSlack));
}

// Silent connections that fill their address's share give way to a newcomer with a request, and
// once the address is full they close after the short crowded timeout instead of the idle one.
TEST_F(HttpLayer, IdleConnectionsGiveWayAndCloseSoonerWhenTheirAddressIsFull) {
  HttpLimits limits = ShortLimits();
  limits.idleTimeout = 30s;
  limits.crowdedIdleTimeout = 30s;
  server_.reset();
  Start(limits);
  auto openIdle = [&](int count) {
    const long admitted = server_->AdmittedConnections();
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < count; ++i) idle.push_back(std::make_unique<RawConnection>(port_));
    const auto deadline = SteadyClock::now() + kSlack;
    while (server_->AdmittedConnections() < admitted + count && SteadyClock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    EXPECT_GE(server_->AdmittedConnections(), admitted + count);
    return idle;
  };
  auto idle = openIdle(3);
  EXPECT_TRUE(Served());
  EXPECT_TRUE(idle[0]->ClosedWithin(kSlack)) << "the oldest idle connection did not give way";
  EXPECT_FALSE(idle[1]->ClosedWithin(100ms));
  EXPECT_FALSE(idle[2]->ClosedWithin(100ms));

  limits.crowdedIdleTimeout = 300ms;
  server_.reset();
  Start(limits);
  idle = openIdle(2);
  EXPECT_FALSE(idle[0]->ClosedWithin(600ms)) << "closed before its address was full";
  const auto full = SteadyClock::now();
  auto third = openIdle(1);
  for (auto* connection : {idle[0].get(), idle[1].get(), third[0].get()})
    EXPECT_TRUE(connection->ClosedWithin(300ms + kSlack));
  EXPECT_LT(SteadyClock::now() - full, 300ms + 2 * kSlack);
}

TEST_F(HttpLayer, StopClosesOpenConnectionsPromptly) {
  HttpLimits limits = ShortLimits();
  limits.requestDeadline = 30s;
  limits.idleTimeout = 30s;
  server_.reset();
  Start(limits);
  RawConnection slow(port_);
  ASSERT_TRUE(slow.Send("GET /slow HTTP/1.1\r\nX-A: 1\r\n"));
  RawConnection idle(port_);
  ASSERT_TRUE(idle.Send(Get("/idle")));
  ASSERT_NE(idle.ReadReply(kSlack).find("200 OK"), std::string::npos);
  const auto start = SteadyClock::now();
  server_->Stop();
  EXPECT_LT(SteadyClock::now() - start, 1s);
  EXPECT_TRUE(slow.ClosedWithin(100ms));
  EXPECT_TRUE(idle.ClosedWithin(100ms));
  server_->Stop();  // a second stop does nothing
}

}  // namespace
}  // namespace skirmish::server::testing
