#include "profile/server_exchange.h"

#include "engine/core/engine.h"

namespace skirmish::profile {

struct ServerExchange::State {
  ServerRequest request;
  std::shared_ptr<engine::WebRequest> inFlight;
  std::string text;
  bool failed = false;
  int tries = 0;
  ResendBackoff backoff;

  void Start() {
    ++tries;
    inFlight = Send(request);
  }

  // True once the request in flight is done; takes its outcome.
  bool Finish() {
    if (!inFlight || !inFlight->IsDone()) return false;
    failed = Failed(*inFlight);
    text = inFlight->text;
    inFlight.reset();
    return true;
  }
};

ServerExchange::ServerExchange(ServerRequest request) : state_(std::make_shared<State>()) {
  state_->request = std::move(request);
}

engine::UntilAwaiter ServerExchange::ResendLoop() {
  state_->Start();
  return engine::WaitUntil([state = state_] {
    const double now = engine::Engine::Current().time().realtime;
    if (!state->inFlight) {
      if (state->backoff.Due(now)) state->Start();
      return false;
    }
    if (!state->Finish()) return false;
    if (!state->failed) {
      state->backoff.Succeeded();
      return true;
    }
    state->backoff.Failed(now);
    if (state->backoff.Due(now)) state->Start();
    return false;
  });
}

engine::UntilAwaiter ServerExchange::SceneReload(std::string scene) {
  state_->Start();
  return engine::WaitUntil([state = state_, scene = std::move(scene), reloading = false]() mutable {
    if (reloading || !state->Finish()) return false;
    if (!state->failed) return true;
    reloading = true;
    engine::Engine::Current().LoadScene(scene);
    return false;
  });
}

engine::UntilAwaiter ServerExchange::SendOnce() {
  state_->Start();
  return engine::WaitUntil([state = state_] { return state->Finish(); });
}

const std::string& ServerExchange::text() const { return state_->text; }
bool ServerExchange::failed() const { return state_->failed; }
int ServerExchange::tries() const { return state_->tries; }

std::shared_ptr<engine::WebRequest> FireAndForget(const ServerRequest& request) {
  return Send(request);
}

}  // namespace skirmish::profile
