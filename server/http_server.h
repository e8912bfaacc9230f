// The server's HTTP/1.1 layer: one event loop thread reads and writes every connection, a pool of
// handler threads answers whole requests. Slow or hostile clients cannot hold more than their
// share: headers and bodies are bounded, each request has a deadline from its first byte to its
// last (a client too slow for it is answered 408), idle kept-alive connections close, and
// connections are bounded in total and per address, idle ones giving way to newcomers first.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>  // before Asio 1.74, which uses std::exchange without it
#include <vector>

namespace skirmish::server {

struct HttpLimits {
  std::size_t maxHeaderBytes = 16 * 1024;  // request line and header fields together
  std::size_t maxHeaderFields = 64;
  std::size_t maxBodyBytes = 64 * 1024;
  // From the first byte of a request (or of a TLS handshake) to its last.
  std::chrono::milliseconds requestDeadline{10'000};
  // A connection with no request under way closes after this long...
  std::chrono::milliseconds idleTimeout{5'000};
  // ...and after this long while its address holds all the connections it may.
  std::chrono::milliseconds crowdedIdleTimeout{500};
  // A reply the client does not read within this long is dropped with its connection.
  std::chrono::milliseconds writeDeadline{10'000};
  int maxConnections = 512;
  int maxConnectionsPerAddress = 64;
  int handlerThreads = 16;
};

struct HttpRequest {
  std::string method;  // "GET", "POST", ...
  std::string target;  // the path with its query, as sent
  std::string contentType;
  std::vector<std::string> cookies;  // every Cookie header field
  std::string body;
  std::string peer;  // the client's address
};

struct HttpReply {
  int status = 200;
  std::string body;
  std::string setCookie;  // non-empty: sent as the Set-Cookie field
  bool close = false;     // close the connection after this reply
  // Sends the status line and a head promising a body, then closes without the body.
  bool dropBody = false;
};

using HttpHandler = std::function<HttpReply(const HttpRequest&)>;

class HttpServer {
 public:
  HttpServer(HttpLimits limits, HttpHandler handler);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Binds (port 0 picks a free one), starts serving and returns the port. With both files given,
  // serves HTTPS. Throws std::runtime_error when the TLS files or the address fail.
  int Start(const std::string& address, int port, const std::filesystem::path& tlsCert = {},
            const std::filesystem::path& tlsKey = {});
  // Closes the listener and every connection, lets the requests being answered finish and
  // returns once every thread has ended; safe to call twice.
  void Stop();
  // Connections taken in since the start (past the limits' door), for tests that must know the
  // server has caught up with the clients that connected.
  long AdmittedConnections() const;

  struct Impl;  // defined with the connections in the .cpp

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace skirmish::server
