#include "server/local_server.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "gear/gear_catalogue.h"
#include "server/account_store.h"
#include "server/form.h"
#include "server/game_endpoints.h"
#include "server/server_content.h"

namespace skirmish::server {
namespace {

constexpr std::size_t kMaxBodyBytes = 64 * 1024;
constexpr std::size_t kMaxSectionBytes = 16 * 1024;
constexpr const char* kSessionCookie = "session";
constexpr const char* kTextType = "text/plain; charset=utf-8";

using Handler = Reply (GameEndpoints::*)(const Call&);

struct Route {
  const char* path;
  bool get;  // GET with no sections, else POST of a form
  Handler handler;
};

constexpr Route kRoutes[] = {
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

std::string CookieValue(const httplib::Request& request, std::string_view name) {
  const std::size_t count = request.get_header_value_count("Cookie");
  for (std::size_t i = 0; i < count; ++i) {
    const std::string text = request.get_header_value("Cookie", i);
    std::string_view header = text;
    while (!header.empty()) {
      const std::size_t end = std::min(header.find(';'), header.size());
      std::string_view pair = header.substr(0, end);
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

// The request's sections, or the refusal (400 for a malformed form, 413 for an oversized section).
std::optional<Form> ReadForm(const httplib::Request& request, httplib::Response& response) {
  std::vector<std::pair<std::string, std::string>> sections;
  if (request.is_multipart_form_data()) {
    for (const auto& [name, part] : request.files) sections.emplace_back(name, part.content);
  } else {
    for (const auto& [name, value] : request.params) sections.emplace_back(name, value);
  }
  for (const auto& [name, value] : sections) {
    if (name.size() > kMaxSectionBytes || value.size() > kMaxSectionBytes) {
      response.status = 413;
      response.set_content("Section too large", kTextType);
      return std::nullopt;
    }
  }
  std::string error;
  auto form = Form::FromSections(std::move(sections), &error);
  if (!form) {
    response.status = 400;
    response.set_content("Bad request: " + error, kTextType);
  }
  return form;
}

}  // namespace

struct LocalServer::Impl {
  ServerOptions options;
  FaultInjector faults;
  std::unique_ptr<ServerContent> content;
  std::unique_ptr<AccountStore> store;
  std::unique_ptr<GameEndpoints> endpoints;
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
  int port = 0;
  bool tls = false;

  void Serve(const Route& route, const httplib::Request& request, httplib::Response& response) {
    std::optional<Form> form = route.get ? Form() : ReadForm(request, response);
    if (!form) return;
    Call call{*form, endpoints->Sessions().PlayerOf(CookieValue(request, kSessionCookie))};
    Reply reply = (endpoints.get()->*route.handler)(call);
    if (!reply.sessionToken.empty()) {
      std::string cookie = std::string(kSessionCookie) + "=" + reply.sessionToken +
                           "; Path=/; HttpOnly; SameSite=Strict";
      if (tls) cookie += "; Secure";
      response.set_header("Set-Cookie", cookie);
    }
    if (reply.status == 200 && faults.TakeTruncation()) reply.body.resize(reply.body.size() / 2);
    response.status = reply.status;
    response.set_content(reply.body, kTextType);
  }

  void Configure() {
    http->set_payload_max_length(kMaxBodyBytes);
    http->set_tcp_nodelay(true);
    http->set_keep_alive_max_count(1000);
    // An idle kept-alive connection holds a serving thread until this runs out, and Stop() waits
    // for every serving thread: keep it short so stopping stays quick.
    http->set_keep_alive_timeout(1);
    http->new_task_queue = [] {
      return new httplib::ThreadPool(std::max(16u, std::thread::hardware_concurrency()));
    };
    http->set_pre_routing_handler([this](const httplib::Request&, httplib::Response& response) {
      switch (faults.BeforeRequest()) {
        case FaultInjector::Action::Serve:
          return httplib::Server::HandlerResponse::Unhandled;
        case FaultInjector::Action::Fail500:
          // The request body was never read: close the connection, or its bytes would be taken
          // for the next request on it.
          response.set_header("Connection", "close");
          response.status = 500;
          response.set_content("Injected failure", kTextType);
          return httplib::Server::HandlerResponse::Handled;
        case FaultInjector::Action::DropConnection:
          // The status line goes out, then the connection closes before the promised body.
          response.set_header("Connection", "close");
          response.set_content_provider(
              64, kTextType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
          return httplib::Server::HandlerResponse::Handled;
      }
      return httplib::Server::HandlerResponse::Unhandled;
    });
    for (const Route& route : kRoutes) {
      auto handler = [this, &route](const httplib::Request& request, httplib::Response& response) {
        Serve(route, request, response);
      };
      if (route.get) {
        http->Get(route.path, handler);
      } else {
        http->Post(route.path, handler);
      }
    }
    http->set_error_handler([](const httplib::Request&, httplib::Response& response) {
      if (response.body.empty()) {
        response.set_content(response.status == 413 ? "Request too large" : "Not found", kTextType);
      }
    });
    http->set_exception_handler(
        [](const httplib::Request& request, httplib::Response& response, std::exception_ptr error) {
          // Only the path and the fault are logged, never a section (it may hold a password).
          try {
            if (error) std::rethrow_exception(error);
          } catch (const std::exception& e) {
            std::cerr << "skirmish-server: " << request.path << ": " << e.what() << "\n";
          } catch (...) {
            std::cerr << "skirmish-server: " << request.path << ": unknown error\n";
          }
          response.status = 500;
          response.set_content("Internal server error", kTextType);
        });
  }
};

LocalServer::LocalServer(ServerOptions options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
  impl_->faults.Set(impl_->options.faults);
}

LocalServer::~LocalServer() { Stop(); }

int LocalServer::Start() {
  Impl& s = *impl_;
  if (s.http) throw std::runtime_error("server already started");
  const auto content_dir =
      s.options.contentDir.empty() ? ServerContent::DefaultDir() : s.options.contentDir;
  s.content = std::make_unique<ServerContent>(ServerContent::Load(content_dir));
  s.store = std::make_unique<AccountStore>(s.options.databasePath);
  s.endpoints = std::make_unique<GameEndpoints>(
      *s.store, *s.content, gear::GearCatalogue::Default(), s.options.passwordCost,
      s.options.versionText, s.options.clock);
  s.endpoints->SeedRivals();

  const bool cert = !s.options.tlsCertFile.empty();
  const bool key = !s.options.tlsKeyFile.empty();
  if (cert != key) throw std::runtime_error("HTTPS needs both a certificate and a key file");
  s.tls = cert;
  if (s.tls) {
    auto https = std::make_unique<httplib::SSLServer>(s.options.tlsCertFile.c_str(),
                                                      s.options.tlsKeyFile.c_str());
    if (!https->is_valid()) throw std::runtime_error("cannot load the TLS certificate or key");
    s.http = std::move(https);
  } else {
    s.http = std::make_unique<httplib::Server>();
  }
  s.Configure();

  if (s.options.port == 0) {
    s.port = s.http->bind_to_any_port(s.options.bindAddress);
  } else {
    s.port = s.http->bind_to_port(s.options.bindAddress, s.options.port) ? s.options.port : -1;
  }
  if (s.port <= 0) {
    s.http.reset();
    throw std::runtime_error("cannot bind " + s.options.bindAddress + ":" +
                             std::to_string(s.options.port));
  }
  s.thread = std::thread([&s] { s.http->listen_after_bind(); });
  // stop() only works on a server whose loop is running, so Start returns once it is.
  while (!s.http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return s.port;
}

void LocalServer::Stop() {
  Impl& s = *impl_;
  if (!s.http) return;
  s.http->stop();
  if (s.thread.joinable()) s.thread.join();
  s.http.reset();
}

std::string LocalServer::BaseUrl() const {
  return std::string(impl_->tls ? "https://" : "http://") + impl_->options.bindAddress + ":" +
         std::to_string(impl_->port) + "/";
}

void LocalServer::SetFaults(const FaultSettings& faults) { impl_->faults.Set(faults); }

}  // namespace skirmish::server
