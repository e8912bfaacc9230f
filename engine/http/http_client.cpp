/*
 * Keeps a list of started requests beside a transport that does the actual work. Get() and Post()
 * both go through Start(), and a request leaves the list when a Pump() or Cancel() finds it done.
 * Callers hold the same shared object and read the result from it.
 */
#include "engine/http/http_client.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

void DropDone(std::vector<std::shared_ptr<WebRequest>>& requests) {
  std::erase_if(requests, [](const std::shared_ptr<WebRequest>& r) { return r->IsDone(); });
}

}  // namespace

HttpClient::HttpClient(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport)) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<WebRequest> HttpClient::Get(std::string url) {
  return Start(std::make_shared<WebRequest>(std::move(url), HttpMethod::Get));
}

std::shared_ptr<WebRequest> HttpClient::Post(std::string url, std::vector<FormSection> sections) {
  return Start(std::make_shared<WebRequest>(std::move(url), HttpMethod::Post, std::move(sections)));
}

std::shared_ptr<WebRequest> HttpClient::Start(std::shared_ptr<WebRequest> request) {
  inFlight_.push_back(request);
  transport_->Begin(request);
  return request;
}

void HttpClient::Cancel(const std::shared_ptr<WebRequest>& request) {
  if (!request || request->IsDone()) return;
  transport_->Cancel(request);
  DropDone(inFlight_);
}

void HttpClient::Pump() {
  transport_->Pump();
  DropDone(inFlight_);
}

std::size_t HttpClient::InFlight() const {
  // Counts by IsDone() and not by list size, because Begin() may finish a request at once, for
  // instance when it cannot be set up.
  return static_cast<std::size_t>(
      std::count_if(inFlight_.begin(), inFlight_.end(),
                    [](const std::shared_ptr<WebRequest>& r) { return !r->IsDone(); }));
}

}  // namespace engine
