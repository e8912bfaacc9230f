// A transport for tests: replies are scripted per path, or requests are held and completed by the
// test in any order it likes. Every request is recorded for assertions.
//
//   auto owned = std::make_unique<ScriptedTransport>();
//   ScriptedTransport& net = *owned;
//   HttpClient http(std::move(owned));
//   net.Script("Login.php", ScriptedReply::NetworkError());         // first try fails
//   net.Script("Login.php", ScriptedReply::Text("Login success."));  // the resend succeeds
//   net.ScriptAlways("GetVersion.php", ScriptedReply::Text("1.0").Delay(3));
//
// A path matches a request whose url equals it or ends with "/" followed by it. Scripted replies
// of a path are used once each in order; when they run out the path's ScriptAlways reply answers.
// A request with neither is held until the test calls Complete. Requests finish only in Pump: a
// reply with Delay(n) stays in flight for n pumps and finishes on the one after.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/http/form_section.h"
#include "engine/http/http_transport.h"
#include "engine/http/web_request.h"

namespace engine {

struct ScriptedReply {
  std::string text;
  long status = 200;  // 400 or more: an HTTP error that still carries `text`
  bool networkError = false;
  std::string errorText;
  int delayPumps = 0;
  std::optional<std::size_t> truncateAt;  // only this many bytes of `text` arrive (no error)

  static ScriptedReply Text(std::string body) {
    ScriptedReply r;
    r.text = std::move(body);
    return r;
  }
  static ScriptedReply Status(long code, std::string body = {}) {
    ScriptedReply r;
    r.text = std::move(body);
    r.status = code;
    return r;
  }
  static ScriptedReply NetworkError(std::string why = "connection refused") {
    ScriptedReply r;
    r.status = 0;
    r.networkError = true;
    r.errorText = std::move(why);
    return r;
  }
  ScriptedReply Delay(int pumps) const {
    ScriptedReply r = *this;
    r.delayPumps = pumps;
    return r;
  }
  ScriptedReply TruncatedTo(std::size_t bytes) const {
    ScriptedReply r = *this;
    r.truncateAt = bytes;
    return r;
  }
};

struct RecordedRequest {
  std::string url;
  HttpMethod method = HttpMethod::Get;
  std::vector<FormSection> sections;

  // The value of the first section so named, if any.
  std::optional<std::string> Section(const std::string& name) const;
  std::vector<std::string> SectionNames() const;
};

class ScriptedTransport final : public HttpTransport {
 public:
  void Script(std::string path, ScriptedReply reply);
  void ScriptAlways(std::string path, ScriptedReply reply);

  void Begin(std::shared_ptr<WebRequest> request) override;
  void Pump() override;
  void Cancel(const std::shared_ptr<WebRequest>& request) override;

  // Requests waiting for the test, oldest first.
  std::vector<std::shared_ptr<WebRequest>> Held() const;
  // Gives a held request its reply (it finishes on a later Pump, after the reply's delay).
  void Complete(const std::shared_ptr<WebRequest>& request, ScriptedReply reply);

  const std::vector<RecordedRequest>& Requests() const { return requests_; }
  std::vector<RecordedRequest> RequestsTo(const std::string& path) const;
  // Scripted replies not yet used, over all paths.
  std::size_t UnusedReplies() const;

 private:
  struct Pending {
    std::shared_ptr<WebRequest> request;
    ScriptedReply reply;
    int pumpsLeft = 0;
  };
  struct PathScript {
    std::deque<ScriptedReply> once;
    std::optional<ScriptedReply> always;
  };

  PathScript* ScriptFor(const std::string& url);

  std::map<std::string, PathScript> scripts_;
  std::vector<Pending> scheduled_;  // in the order the replies were given
  std::vector<std::shared_ptr<WebRequest>> held_;
  std::vector<RecordedRequest> requests_;
};

}  // namespace engine
