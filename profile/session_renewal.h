// Logging in again when the server refuses a request for its session (it restarted, or the
// session expired unused): the stored account (`PlayerName`, the password from the credential
// store) logs in once for every exchange refused at the same time, and each of them then repeats
// its request once. The player sees nothing of it.
//
//   renewal->Refused(sentIn);          // a try sent in session `sentIn` got a 403
//   ...each frame: renewal->Settle();  // true while the login is on its way
//   if (renewal->session() > sentIn) ...repeat the request...
#pragma once

#include <cstdint>
#include <memory>

#include "engine/http/web_request.h"
#include "profile/server_request.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

class SessionRenewal {
 public:
  explicit SessionRenewal(engine::Engine& engine) : engine_(&engine) {}

  // Counts the re-logins that went through: a try sent before the latest one carried the old
  // session, and may simply be repeated.
  uint64_t session() const { return session_; }
  // A try sent in session `sentIn` was refused: logs in again unless a newer session is already
  // there or a login is on its way. False when there is nothing to wait for: no account is
  // stored, so the refusal stands.
  bool Refused(uint64_t sentIn);
  // Takes the login's outcome once it is done; true while it is still on its way.
  bool Settle();
  // The last login was answered and turned down (the password changed elsewhere, the account is
  // gone): logging in again is no use. A login lost on the way or answered with an error may
  // be tried again at the next refusal.
  bool turnedDown() const { return turnedDown_; }

 private:
  engine::Engine* engine_;
  std::shared_ptr<engine::WebRequest> login_;
  uint64_t session_ = 0;
  bool turnedDown_ = false;
};

// The requests that carry the player's session; the rest (the version check, login and
// registration) are answered without one.
bool CarriesSession(const ServerRequest& request);
// The server's answer to a request whose session it does not know.
bool SessionRefused(const engine::WebRequest& reply);

}  // namespace skirmish::profile
