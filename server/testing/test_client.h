// Test helpers: an HTTP client that speaks to the server the way the game does (multipart forms,
// the session cookie kept between requests) and a fixture that runs a fresh server per test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/scratch_folder.h"
#include "server/local_server.h"

namespace skirmish::server::testing {

using Sections = std::vector<std::pair<std::string, std::string>>;

struct HttpResult {
  bool networkError = false;
  int status = 0;
  std::string body;
  std::string setCookie;  // the whole Set-Cookie header, when one came
};

class TestClient {
 public:
  explicit TestClient(std::string baseUrl);
  ~TestClient();

  HttpResult Get(const std::string& path);
  HttpResult Post(const std::string& path, const Sections& sections);
  HttpResult PostUrlEncoded(const std::string& path, const Sections& sections);
  // A POST with a raw body of `size` bytes.
  HttpResult PostRaw(const std::string& path, std::size_t size);

  // Uses another client's session from now on (or none, for "").
  void UseSession(const std::string& cookie) { cookie_ = cookie; }
  const std::string& Session() const { return cookie_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string cookie_;
};

// A bare TCP connection to a loopback port, for requests no well-behaved client would send.
class RawConnection {
 public:
  // Connects from `source` (any 127.x.y.z address: each is a different client to the server).
  explicit RawConnection(int port, const std::string& source = "127.0.0.1");
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool Connected() const { return fd_ >= 0; }
  // False once the server has closed or reset the connection.
  bool Send(const std::string& bytes);
  // What arrives within `limit`, stopping early when the server closes the connection.
  std::string Read(std::chrono::milliseconds limit);
  // One whole reply (its head and the body its Content-Length promises), or what came of it
  // within `limit`.
  std::string ReadReply(std::chrono::milliseconds limit);
  // True when the server has closed the connection within `limit` (whatever it sent first).
  bool ClosedWithin(std::chrono::milliseconds limit);

 private:
  // Reads what is there within `limit` onto `got`; false when nothing came.
  bool ReadSome(std::string& got, std::chrono::steady_clock::time_point end);

  int fd_ = -1;
  bool closed_ = false;
};

// The 27 sections of a registration upload for `name`, with `overrides` replacing values.
Sections RegistrationUpload(const std::string& name, const Sections& overrides = {});

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Restarts the server on the same database.
  void Restart();
  std::unique_ptr<TestClient> NewClient() const;
  // Registers `name` (password "secret") and returns a client holding its session.
  std::unique_ptr<TestClient> Register(const std::string& name);

  ServerOptions options_;
  std::unique_ptr<LocalServer> server_;
  engine::testing::ScratchFolder scratch_{"skirmish-server"};
  const std::filesystem::path& dir_ = scratch_.path();
  // The server's clock, moved by tests of the raid week.
  std::shared_ptr<std::chrono::system_clock::time_point> now_;
};

}  // namespace skirmish::server::testing
