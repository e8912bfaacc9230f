// The curl transport against small servers on 127.0.0.1 started by each test.
#include "engine/http/curl_transport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/http/http_client.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Runs an HTTP server on a free loopback port for the life of the object.
class LoopbackServer {
 public:
  // Held by pointer so that a test can pass an SSLServer in place of the plain server.
  explicit LoopbackServer(
      std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
      : server_(std::move(server)) {}
  ~LoopbackServer() {
    // listen_after_bind() returns only after stop(), so the join has to come second. A server that
    // was never started has no thread to join.
    server_->stop();
    if (thread_.joinable()) thread_.join();
  }
  httplib::Server& operator*() { return *server_; }
  httplib::Server* operator->() { return server_.get(); }

  // Starts listening; the routes must be set before.
  std::string Start(const char* scheme = "http") {
    // The port is bound on this thread so that the URL can name it. The wait that follows means no
    // request or stop() comes before the server is running.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + "/";
  }

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
};

// A loopback port with a socket that listens but never accepts: connects succeed, nothing answers.
class SilentPort {
 public:
  SilentPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0 in the zeroed address, so the system picks a free one, which getsockname()
    // then reports.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), len), 0);
    // The system completes handshakes for a listening socket by itself, so a connect succeeds
    // without an accept().
    EXPECT_EQ(::listen(fd_, 8), 0);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~SilentPort() { Close(); }
  // May be called more than once: fd_ becomes -1, so the destructor does nothing after an early
  // Close().
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

// Pumps until every request is done; fails the test after `limit`.
void PumpUntilDone(HttpClient& http, std::chrono::milliseconds limit = 5000ms) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  while (http.InFlight() > 0) {
    // A failed ASSERT leaves only this function; the calling test goes on to its own checks.
    ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "requests still in flight";
    http.Pump();
    std::this_thread::sleep_for(1ms);
  }
}

// HttpClient can be neither copied nor moved, so this must return the freshly built object
// directly. Each client gets its own transport and with it its own cookies.
HttpClient MakeClient(CurlOptions options = {}) {
  return HttpClient(std::make_unique<CurlTransport>(options));
}

TEST(CurlTransport, GetReturnsTheReplyBody) {
  LoopbackServer server;
  std::string method, body, query;
  // The handler writes the captured strings on a server thread. They are read after the request is
  // done, when the handler has already run.
  server->Get("/GetVersion.php", [&](const httplib::Request& req, httplib::Response& res) {
    method = req.method;
    body = req.body;
    query = req.params.empty() ? "" : "has query";
    res.set_content("1.0", "text/plain");
  });
  const std::string base = server.Start();

  HttpClient http = MakeClient();
  auto req = http.Get(base + "GetVersion.php");
  // Starting only hands the request to curl; it cannot finish before a Pump().
  EXPECT_FALSE(req->IsDone());
  EXPECT_EQ(http.InFlight(), 1u);
  PumpUntilDone(http);

  EXPECT_TRUE(req->IsDone());
  EXPECT_EQ(req->text, "1.0");
  EXPECT_EQ(req->responseCode, 200);
  EXPECT_FALSE(req->networkError);
  EXPECT_FALSE(req->httpError);
  EXPECT_EQ(req->errorText, "");
  EXPECT_EQ(method, "GET");
  EXPECT_EQ(body, "");
  EXPECT_EQ(query, "");
}

TEST(CurlTransport, PostSendsEverySectionInOrderAndUnchanged) {
  LoopbackServer server;
  std::vector<FormSection> received;
  // Starts true so that the final check fails if the handler never ran.
  bool expectHeader = true;
  std::string contentType;
  server->Post("/PlayerData.php", [&](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& reader) {
    expectHeader = req.has_header("Expect");
    contentType = req.get_header_value("Content-Type");
    // The first callback opens a part; the second may run many times for a long one, so its data
    // is appended to the newest part. An empty value still gets its entry from the first.
    reader(
        [&](const httplib::MultipartFormData& part) {
          received.push_back({part.name, ""});
          return true;
        },
        [&](const char* data, size_t n) {
          received.back().value.append(data, n);
          return true;
        });
    res.set_content("ok", "text/plain");
  });
  const std::string base = server.Start();

  // Names out of alphabetical order; values the form must carry as they are, and a section
  // large enough that a client might otherwise ask the server for a "100 Continue".
  const std::vector<FormSection> sections = {
      {"ThingPost", "Gear"},
      {"NamePost", "Zoë / Ærø"},
      {"GearPost", "000,001,000,001,001,000"},
      {"EmptyPost", ""},
      {"TrickyPost", "line one\r\n--not-a-boundary--\r\n\"quoted\"; name=x\r\n"},
      {"InventorymaterialsPost", std::string(1'100'000, '7')},
  };
  HttpClient http = MakeClient();
  // The last section alone is over 1 MiB (1,048,576 bytes), which is also the default reply limit;
  // that limit does not count what is sent.
  auto req = http.Post(base + "PlayerData.php", sections);
  PumpUntilDone(http);

  EXPECT_EQ(req->text, "ok");
  EXPECT_FALSE(req->networkError || req->httpError);
  EXPECT_EQ(received, sections);
  EXPECT_TRUE(contentType.starts_with("multipart/form-data")) << contentType;
  EXPECT_FALSE(expectHeader);
}

TEST(CurlTransport, ErrorStatusesAreHttpErrorsThatKeepTheBody) {
  LoopbackServer server;
  server->Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
    res.status = std::stoi(req.matches[1]);
    res.set_content("body " + std::string(req.matches[1]), "text/plain");
  });
  const std::string base = server.Start();

  struct Case {
    int status;
    bool httpError;
  };
  // 399 and 400 mark the edge of an HTTP error. The 302 comes back as it is, since the transport
  // does not follow redirects.
  for (const Case c : {Case{200, false}, Case{302, false}, Case{399, false}, Case{400, true},
                       Case{404, true}, Case{500, true}, Case{503, true}}) {
    HttpClient http = MakeClient();
    auto req = http.Get(base + "status/" + std::to_string(c.status));
    PumpUntilDone(http);
    SCOPED_TRACE(c.status);
    EXPECT_EQ(req->responseCode, c.status);
    EXPECT_EQ(req->httpError, c.httpError);
    EXPECT_FALSE(req->networkError);
    EXPECT_EQ(req->text, "body " + std::to_string(c.status));
    EXPECT_EQ(req->errorText.empty(), !c.httpError);
  }
}

TEST(CurlTransport, RefusedConnectionIsANetworkError) {
  SilentPort port;
  const std::string url = port.Url() + "Login.php";
  port.Close();  // nothing listens there any more

  HttpClient http = MakeClient();
  auto get = http.Get(url);
  auto post = http.Post(url, {{"NamePost", "a"}, {"PasswordPost", "secret"}});
  PumpUntilDone(http);

  for (const auto& req : {get, post}) {
    EXPECT_TRUE(req->networkError);
    EXPECT_FALSE(req->httpError);
    EXPECT_EQ(req->text, "");
    // No status line ever came, so curl reports 0.
    EXPECT_EQ(req->responseCode, 0);
    EXPECT_NE(req->errorText, "");
  }
}

TEST(CurlTransport, SilentServerTimesOutWithoutEverBlockingPump) {
  SilentPort port;
  // The connect succeeds at once, so the total limit of 300 ms is what ends the request; the
  // connect limit is set well above it.
  HttpClient http = MakeClient({.connectTimeoutMs = 2000, .totalTimeoutMs = 300});
  auto req = http.Get(port.Url() + "GetVersion.php");

  const auto start = std::chrono::steady_clock::now();
  auto longestPump = std::chrono::steady_clock::duration::zero();
  while (http.InFlight() > 0) {
    ASSERT_LT(std::chrono::steady_clock::now() - start, 5s);
    const auto before = std::chrono::steady_clock::now();
    http.Pump();
    longestPump = std::max(longestPump, std::chrono::steady_clock::now() - before);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_TRUE(req->networkError);
  // 250 leaves slack under the 300 ms limit while still ruling out an early failure.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 250ms);
  // Far below the 300 ms wait, so a Pump() that slept until the timeout would fail here.
  EXPECT_LT(longestPump, 50ms);
}

TEST(CurlTransport, OversizedReplyIsANetworkError) {
  LoopbackServer server;
  const std::string big(4096, 'x');
  // Declares its length of 4096, so curl can refuse it before the body is read.
  server->Get("/sized", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(big, "text/plain");
  });
  server->Get("/chunked", [&](const httplib::Request&, httplib::Response& res) {
    // Sends 8 * 512 = 4096 bytes with no length declared, so the limit has to be enforced while
    // the body arrives. Taken 512 at a time, two blocks fill the 1024 allowed and the third goes
    // over.
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 8; ++i) sink.write(big.data(), 512);
      sink.done();
      return true;
    });
  });
  // Exactly at the limit, which is still allowed.
  server->Get("/fits", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(big.substr(0, 1024), "text/plain");
  });
  const std::string base = server.Start();

  HttpClient http = MakeClient({.maxReplyBytes = 1024});
  auto sized = http.Get(base + "sized");
  auto chunked = http.Get(base + "chunked");
  auto fits = http.Get(base + "fits");
  PumpUntilDone(http);

  for (const auto& req : {sized, chunked}) {
    SCOPED_TRACE(req->url());
    EXPECT_TRUE(req->networkError);
    EXPECT_EQ(req->text, "");
    EXPECT_NE(req->errorText.find("larger than 1024"), std::string::npos) << req->errorText;
  }
  EXPECT_FALSE(fits->networkError);
  EXPECT_EQ(fits->text.size(), 1024u);
}

TEST(CurlTransport, CookiesLastForTheTransportOnly) {
  LoopbackServer server;
  server->Post("/Login.php", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Set-Cookie", "session=abc123; Path=/; HttpOnly");
    res.set_content("Login success.", "text/plain");
  });
  server->Get("/whoami", [](const httplib::Request& req, httplib::Response& res) {
    // Echoes the cookies the client sent, so the reply text shows what the jar held.
    res.set_content(req.get_header_value("Cookie"), "text/plain");
  });
  const std::string base = server.Start();

  HttpClient http = MakeClient();
  auto before = http.Get(base + "whoami");
  PumpUntilDone(http);
  auto login = http.Post(base + "Login.php", {{"NamePost", "a"}});
  // The login has to finish first: the cookie enters the shared jar only when its reply is read.
  PumpUntilDone(http);
  ASSERT_EQ(login->text, "Login success.");
  // Two later requests in flight together both carry the session.
  auto first = http.Get(base + "whoami");
  auto second = http.Get(base + "whoami");
  PumpUntilDone(http);

  EXPECT_EQ(before->text, "");
  EXPECT_EQ(first->text, "session=abc123");
  EXPECT_EQ(second->text, "session=abc123");

  // A second client has a share handle of its own, so the session does not carry over.
  HttpClient fresh = MakeClient();
  auto other = fresh.Get(base + "whoami");
  PumpUntilDone(fresh);
  EXPECT_EQ(other->text, "");
}

TEST(CurlTransport, CancelAndShutdownFinishRequestsStillInFlight) {
  SilentPort port;
  // On the heap so that the client can be destroyed in mid-test while the test still holds both
  // requests.
  auto http = std::make_unique<HttpClient>(std::make_unique<CurlTransport>());
  auto cancelled = http->Get(port.Url() + "a");
  auto abandoned = http->Get(port.Url() + "b");
  http->Pump();

  http->Cancel(cancelled);
  EXPECT_TRUE(cancelled->IsDone());
  EXPECT_TRUE(cancelled->networkError);
  EXPECT_EQ(http->InFlight(), 1u);

  // Destroys the transport, whose destructor fails what is left. The request object outlives it
  // through the test's own pointer.
  http.reset();
  EXPECT_TRUE(abandoned->IsDone());
  EXPECT_TRUE(abandoned->networkError);
  EXPECT_EQ(abandoned->errorText, "cancelled");
}

// A self-signed certificate for 127.0.0.1, made fresh for the test.
struct TestCertificate {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  TestCertificate() {
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from 60 seconds ago until 3600 seconds from now, so the dates give no ground for
    // refusing it.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer equal to subject, signed with its own key, is what makes it self-signed. X509_sign()
    // comes last because the signature covers the fields set before it.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~TestCertificate() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  TestCertificate(const TestCertificate&) = delete;
  TestCertificate& operator=(const TestCertificate&) = delete;
};

TEST(CurlTransport, UntrustedCertificateIsRefused) {
  // Declared before the server so that the key and certificate outlive it.
  TestCertificate certificate;
  LoopbackServer server(std::make_unique<httplib::SSLServer>(certificate.cert, certificate.key));
  bool reached = false;
  server->Post("/Login.php", [&](const httplib::Request&, httplib::Response& res) {
    reached = true;
    res.set_content("Login success.", "text/plain");
  });
  const std::string base = server.Start("https");

  HttpClient http = MakeClient();
  auto req = http.Post(base + "Login.php", {{"NamePost", "a"}, {"PasswordPost", "secret"}});
  PumpUntilDone(http);

  EXPECT_TRUE(req->networkError);
  EXPECT_EQ(req->text, "");
  EXPECT_NE(req->errorText.find("certificate"), std::string::npos) << req->errorText;
  // The handshake fails before the form is sent, so the handler never sees the password.
  EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace engine
