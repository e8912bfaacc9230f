/*
 * Builds requests as plain values that hold only a path, and joins that path to the engine's
 * server address at each send, so one value can be sent again.
 */
#include "profile/server_request.h"

#include "engine/core/engine.h"
#include "engine/http/http_client.h"
#include "profile/server_address.h"

namespace skirmish::profile {

engine::FormSection Section(std::string_view name, std::string_view value) {
  return {std::string(name), std::string(value)};
}

ServerRequest GetRequest(std::string_view path) {
  return ServerRequest{engine::HttpMethod::Get, std::string(path), {}};
}

ServerRequest PostRequest(std::string_view path, std::vector<engine::FormSection> sections) {
  return ServerRequest{engine::HttpMethod::Post, std::string(path), std::move(sections)};
}

std::shared_ptr<engine::WebRequest> Send(engine::Engine& engine, const ServerRequest& request) {
  engine::HttpClient& http = engine.http();
  std::string url = ServerUrl(engine, request.path);
  // Sections set on a GET are dropped here; any method other than Get goes out as a POST.
  if (request.method == engine::HttpMethod::Get) return http.Get(std::move(url));
  return http.Post(std::move(url), request.sections);
}

std::shared_ptr<engine::WebRequest> Send(const ServerRequest& request) {
  return Send(engine::Engine::Current(), request);
}

bool Failed(const engine::WebRequest& request) { return request.networkError || request.httpError; }

bool Refused(const engine::WebRequest& request) {
  const long code = request.responseCode;
  // A network error rules out a refusal whatever the code says. Without one, 404 gives true, while
  // 429 and 500 give false.
  return !request.networkError && code >= 400 && code < 500 && code != 403 && code != 408 &&
         code != 429;
}

}  // namespace skirmish::profile
