#include "profile/server_exchange.h"

#include <optional>

#include "engine/core/engine.h"
#include "profile/retry_notice.h"
#include "profile/session_renewal.h"

namespace skirmish::profile {

struct ServerExchange::State {
  ServerRequest request;
  std::shared_ptr<engine::WebRequest> inFlight;
  std::string text;
  bool failed = false;
  bool refused = false;
  int tries = 0;
  ResendBackoff backoff;

  // A refused session: the re-login shared with the engine's other exchanges, the session the
  // try went out in, and whether another re-login is no use until a try ends otherwise (a
  // refusal right after a re-login, or a login turned down, stands: a request the new session
  // may not make either is not repeated for ever, nor a wrong password sent again and again).
  std::shared_ptr<SessionRenewal> renewal;
  uint64_t sentIn = 0;
  bool awaitingLogin = false;
  bool reloginSpent = false;

  // A resend loop's outage: since when its tries fail, and whether it holds the notice.
  std::optional<double> failingSince;
  std::shared_ptr<RetryNotice> notice;

  ~State() { EndOutage(); }

  void Start() {
    ++tries;
    if (!renewal && CarriesSession(request))
      renewal = engine::Engine::Current().services().Shared<SessionRenewal>();
    if (renewal) sentIn = renewal->session();
    inFlight = Send(request);
  }

  // A try is on its way, or a re-login before its repeat.
  bool Busy() const { return inFlight != nullptr || awaitingLogin; }

  // True once the try has an outcome: its reply, or the refusal when no re-login renewed the
  // session. A refused try that a re-login renewed is repeated once in between, unseen.
  bool Finish() {
    if (awaitingLogin) {
      if (renewal->Settle()) return false;
      awaitingLogin = false;
      if (renewal->session() <= sentIn) {
        reloginSpent = renewal->turnedDown();
        return true;
      }
      Start();
      return false;
    }
    if (!inFlight || !inFlight->IsDone()) return false;
    failed = Failed(*inFlight);
    refused = Refused(*inFlight);
    text = inFlight->text;
    const bool refused = renewal != nullptr && SessionRefused(*inFlight);
    inFlight.reset();
    if (!refused) {
      reloginSpent = false;
      return true;
    }
    if (reloginSpent) return true;
    reloginSpent = true;
    if (!renewal->Refused(sentIn)) return true;
    awaitingLogin = true;
    return Finish();
  }

  void Failing(double now) {
    if (!failingSince) failingSince = now;
    if (!notice && now - *failingSince >= RetryNotice::kShowAfter) {
      notice = engine::Engine::Current().services().Shared<RetryNotice>();
      notice->Hold();
    }
  }
  void EndOutage() {
    failingSince.reset();
    if (notice) notice->Release();
    notice.reset();
  }
};

ServerExchange::ServerExchange(ServerRequest request) : state_(std::make_shared<State>()) {
  state_->request = std::move(request);
}

engine::UntilAwaiter ServerExchange::ResendLoop() { return Resend(state_, false); }

engine::UntilAwaiter ServerExchange::ResendUnlessRefused() { return Resend(state_, true); }

engine::UntilAwaiter ServerExchange::Resend(const std::shared_ptr<State>& exchange,
                                            bool untilRefused) {
  exchange->Start();
  return engine::WaitUntil([state = exchange, untilRefused] {
    const double now = engine::Engine::Current().time().realtime;
    if (state->failingSince) state->Failing(now);
    if (!state->Busy()) {
      if (state->backoff.Due(now)) state->Start();
      return false;
    }
    if (!state->Finish()) return false;
    if (!state->failed || (untilRefused && state->refused)) {
      state->backoff.Succeeded();
      state->EndOutage();
      return true;
    }
    state->backoff.Failed(now);
    state->backoff.HoldOff(engine::Engine::Current());
    state->Failing(now);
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
bool ServerExchange::refused() const { return state_->refused; }
int ServerExchange::tries() const { return state_->tries; }

std::shared_ptr<engine::WebRequest> FireAndForget(const ServerRequest& request) {
  return Send(request);
}

}  // namespace skirmish::profile
