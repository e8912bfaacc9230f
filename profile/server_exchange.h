// One exchange with the game server, awaited inside a routine in one of the four error styles:
//
//   ServerExchange version(VersionCheckRequest());
//   co_await version.ResendLoop();           // resend loop: resumes on the first good reply
//   if (version.text() == versionGame) ...
//
//   ServerExchange login(LoginRequest(name, password));
//   co_await login.SceneReload("Launcher");  // scene reload: resumes only on a good reply
//
//   ServerExchange added(RegistrationRequest(name, password));
//   co_await added.SendOnce();               // unguarded read: text() whatever came back
//
//   FireAndForget(ProfileWriteRequest(name, "Skills", skills));  // fire and forget
//
// Each style sends at once, inside the call, and every wait lasts at least one frame, so a
// resend loop against an unreachable server gives the frame loop a turn between tries, and ever
// more turns the longer the server stays away. Keep each co_await a statement of its own.
#pragma once

#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "profile/resend_backoff.h"
#include "profile/server_request.h"

namespace skirmish::profile {

class ServerExchange {
 public:
  explicit ServerExchange(ServerRequest request);

  // resend loop: after a network or HTTP error the same request is sent again, with no limit and
  // nothing shown, after a growing wait of real time (ResendBackoff: one frame, then twice as
  // long each time, at most 2 s); the routine resumes once a reply passes the error test.
  engine::UntilAwaiter ResendLoop();
  // The resend loop of a write the server may turn down: as ResendLoop, but a refusal (Refused(),
  // server_request.h) ends it too, with refused() set and text() the server's reason.
  engine::UntilAwaiter ResendUnlessRefused();
  // scene reload: after a network or HTTP error `scene` is loaded and the routine never resumes
  // (the scene change ends it); otherwise it resumes with the reply.
  engine::UntilAwaiter SceneReload(std::string scene);
  // Sent once; resumes when it is done, failed or not. For an unguarded read text() is then the
  // reply as it came (empty after a network error); for an awaited fire and forget nothing is read.
  engine::UntilAwaiter SendOnce();

  const std::string& text() const;
  // The last try ended in a network or HTTP error.
  bool failed() const;
  // The last try was refused for good (Refused()).
  bool refused() const;
  // How many times the request was sent.
  int tries() const;

 private:
  struct State;
  static engine::UntilAwaiter Resend(const std::shared_ptr<State>& state, bool untilRefused);
  std::shared_ptr<State> state_;
};

// fire and forget: sent once on the running engine's web client; no reply is read and no error
// test made. The returned request may be waited on (WaitRequest) or dropped.
std::shared_ptr<engine::WebRequest> FireAndForget(const ServerRequest& request);

}  // namespace skirmish::profile
