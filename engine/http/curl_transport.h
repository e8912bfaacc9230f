// HTTP(S) over libcurl's multi interface, advanced by Pump() from the frame loop without ever
// waiting on the network.
//
// Every request of one transport shares a cookie jar kept in memory only (the game server keeps
// its session in a cookie); nothing is written to disk. TLS peers and host names are verified.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/http/http_transport.h"

namespace engine {

struct CurlOptions {
  long connectTimeoutMs = 10'000;       // no answer to the connect: network error
  long totalTimeoutMs = 30'000;         // a whole exchange longer than this: network error
  std::size_t maxReplyBytes = 1 << 20;  // a longer reply body: network error
};

class CurlTransport final : public HttpTransport {
 public:
  explicit CurlTransport(CurlOptions options = {});
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;
  // Requests still in flight finish as a network error "cancelled".
  ~CurlTransport() override;

  void Begin(std::shared_ptr<WebRequest> request) override;
  void Pump() override;
  void Cancel(const std::shared_ptr<WebRequest>& request) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
