// One HTTP exchange: what to send and, once done, what came back. Held by shared_ptr so the caller
// can wait on it while the transport fills it in.
//
//   auto req = http.Post(url, {{"NamePost", name}});
//   co_await WaitRequest(req);
//   if (req->networkError || req->httpError) ...; else use req->text;
#pragma once

#include <string>
#include <vector>

#include "engine/http/form_section.h"

namespace engine {

enum class HttpMethod { Get, Post };

class WebRequest {
 public:
  WebRequest(std::string url, HttpMethod method, std::vector<FormSection> sections = {});

  const std::string& url() const { return url_; }
  HttpMethod method() const { return method_; }
  // POST parts in the order they are sent; empty for a GET.
  const std::vector<FormSection>& sections() const { return sections_; }

  bool IsDone() const { return done_; }

  // Results: valid only once IsDone().
  std::string text;           // reply body (kept on an HTTP error, empty on a network error)
  bool networkError = false;  // no connection, time-out, DNS, TLS, reply too large, cancelled
  bool httpError = false;     // a status of 400 or more
  long responseCode = 0;      // HTTP status, 0 when none arrived
  std::string errorText;      // why it failed, empty on success

  // For transports: each request is finished exactly once; later calls are ignored.
  void Complete(long status, std::string body);
  void Fail(std::string why, long status = 0);

 private:
  std::string url_;
  HttpMethod method_;
  std::vector<FormSection> sections_;
  bool done_ = false;
};

}  // namespace engine
