// The engine's HTTP client: starts requests on its transport and pumps it once a frame.
// Request bodies (they carry passwords) are never printed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/http/form_section.h"
#include "engine/http/http_transport.h"
#include "engine/http/web_request.h"

namespace engine {

class HttpClient {
 public:
  explicit HttpClient(std::unique_ptr<HttpTransport> transport);
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;
  ~HttpClient();

  // A GET of `url` with no query, body or extra headers.
  std::shared_ptr<WebRequest> Get(std::string url);
  // A multipart/form-data POST of the sections, in the given order.
  std::shared_ptr<WebRequest> Post(std::string url, std::vector<FormSection> sections);
  void Cancel(const std::shared_ptr<WebRequest>& request);

  // Called by the frame loop; never blocks.
  void Pump();
  // Requests begun and not yet done.
  std::size_t InFlight() const;

  // A request is to be sent again once `realtime` (the engine's real time) has come, after a
  // pause that keeps a server that is down from being asked every frame. Until then the client
  // counts as awaited, like a request in flight, for whoever waits on the server's answers.
  void HoldOffUntil(double realtime) { holdOffUntil_ = std::max(holdOffUntil_, realtime); }
  bool HoldingOff(double now) const { return now < holdOffUntil_; }

  HttpTransport& transport() { return *transport_; }

 private:
  std::shared_ptr<WebRequest> Start(std::shared_ptr<WebRequest> request);

  std::unique_ptr<HttpTransport> transport_;
  std::vector<std::shared_ptr<WebRequest>> inFlight_;
  double holdOffUntil_ = 0;
};

}  // namespace engine
