/*
 * Handle first asks the fault injector what to do, then lets Serve answer and turns a
 * std::exception into a plain 500. Serve splits the target into path and query, finds the route,
 * parses a POST into a Form, resolves the session cookie to a player and calls the endpoint
 * through a member pointer. A request that fails one of these checks is answered before the
 * session lookup, so it neither reaches an endpoint nor refreshes a session.
 */
#include "server/request_router.h"

#include <iostream>
#include <string_view>

#include "server/request_form.h"

namespace skirmish::server {
namespace {

// Applies to a section's name and its value separately: 16384 bytes pass, 16385 are answered with
// 413.
constexpr std::size_t kMaxSectionBytes = 16 * 1024;
constexpr std::string_view kSessionCookie = "session";

using Handler = Reply (GameEndpoints::*)(const Call&);

struct ScriptRoute {
  std::string_view path;
  bool get;  // GET with no sections, else POST of a form
  Handler handler;
};

constexpr ScriptRoute kRoutes[] = {
    {"/GetVersion.php", true, &GameEndpoints::GetVersion},
    {"/Login.php", false, &GameEndpoints::Login},
    {"/InsertUser.php", false, &GameEndpoints::InsertUser},
    {"/PlayerData.php", false, &GameEndpoints::PlayerData},
    {"/GetData.php", false, &GameEndpoints::GetData},
    {"/CraftingInfo.php", false, &GameEndpoints::CraftingInfo},
    {"/FindEnemy.php", false, &GameEndpoints::FindEnemy},
    {"/DamageBoss.php", false, &GameEndpoints::DamageBoss},
    {"/SearchPlayer.php", false, &GameEndpoints::SearchPlayer},
    {"/RaidBoss.php", true, &GameEndpoints::RaidBoss},
    {"/Ranking.php", true, &GameEndpoints::Ranking},
};

// One header may hold several pairs: for "a=1; session=ab" the first pass drops "a=1", the second
// strips the space and returns "ab". The first match wins. Without one the result is empty, which
// SessionTable::Find rejects by its length.
std::string CookieValue(const std::vector<std::string>& headers, std::string_view name) {
  for (const std::string& text : headers) {
    std::string_view header = text;
    while (!header.empty()) {
      // The last pair has no ';', so npos is cut down to the header's size.
      const std::size_t end = std::min(header.find(';'), header.size());
      std::string_view pair = header.substr(0, end);
      // After the last pair end + 1 lies past the end, where remove_prefix is undefined; the limit
      // leaves an empty view and ends the loop.
      header.remove_prefix(std::min(end + 1, header.size()));
      while (!pair.empty() && pair.front() == ' ') pair.remove_prefix(1);
      const std::size_t eq = pair.find('=');
      if (eq != std::string_view::npos && pair.substr(0, eq) == name) {
        return std::string(pair.substr(eq + 1));
      }
    }
  }
  return {};
}

HttpReply Refusal(int status, std::string text) {
  return {status, std::move(text), {}, false, false};
}

}  // namespace

HttpReply RequestRouter::Handle(const HttpRequest& request) {
  switch (faults_.BeforeRequest()) {
    case FaultInjector::Action::Serve:
      break;
    case FaultInjector::Action::Fail500:
      return {500, "Injected failure", {}, true, false};
    case FaultInjector::Action::DropConnection:
      return {200, {}, {}, true, true};
  }
  try {
    return Serve(request);
  } catch (const std::exception& e) {
    // Only the path and the fault are logged, never a section (it may hold a password).
    const std::string_view target = request.target;
    std::cerr << "skirmish-server: " << target.substr(0, target.find('?')) << ": " << e.what()
              << "\n";
    return Refusal(500, "Internal server error");
  }
}

HttpReply RequestRouter::Serve(const HttpRequest& request) {
  const std::string_view target = request.target;
  // Without a '?' this is npos: the path is then the whole target, but npos + 1 would wrap to 0
  // and make the query a copy of the path, hence the test below.
  const std::size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  const std::string_view query =
      question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
  const ScriptRoute* route = nullptr;
  for (const ScriptRoute& r : kRoutes) {
    if (r.path == path) route = &r;
  }
  if (route == nullptr) return Refusal(404, "Not found: no script at this path");
  if (request.method != (route->get ? "GET" : "POST")) {
    return Refusal(404, route->get ? "Not found: this path answers GET only"
                                   : "Not found: this path answers POST only");
  }

  std::optional<Form> form;
  if (route->get) {
    form = Form();
  } else {
    std::string error;
    auto sections = ReadSections(request.contentType, query, request.body, &error);
    if (!sections) return Refusal(400, "Bad request: " + error);
    for (const auto& [name, value] : *sections) {
      if (name.size() > kMaxSectionBytes || value.size() > kMaxSectionBytes) {
        return Refusal(413, "Section too large");
      }
    }
    form = Form::FromSections(std::move(*sections), &error);
    if (!form) return Refusal(400, "Bad request: " + error);
  }

  Call call{*form, std::nullopt, {}, request.peer};
  // No valid session is not a refusal here: the call goes on without a player, and the endpoint
  // decides what that means.
  if (auto session = endpoints_.Sessions().Find(CookieValue(request.cookies, kSessionCookie))) {
    call.sessionPlayer = std::move(session->player);
    call.sessionKey = std::move(session->key);
  }
  Reply reply = (endpoints_.*(route->handler))(call);
  HttpReply out{reply.status, std::move(reply.body), {}, false, false};
  if (!reply.sessionToken.empty()) {
    out.setCookie = std::string(kSessionCookie) + "=" + reply.sessionToken +
                    "; Path=/; HttpOnly; SameSite=Strict";
    if (secureCookie_) out.setCookie += "; Secure";
  }
  // The endpoint has already run, so its effects stand although the client gets half the text (9
  // bytes become 4). Testing the status first keeps other replies from asking for a truncation.
  if (out.status == 200 && faults_.TakeTruncation()) out.body.resize(out.body.size() / 2);
  return out;
}

}  // namespace skirmish::server
