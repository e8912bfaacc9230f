/*
 * Keeps at most one login in flight and counts the accepted ones. Refused starts it from the
 * stored account, Settle collects its outcome, and whichever waiting exchange calls first does
 * this for the others.
 */
#include "profile/session_renewal.h"

#include "engine/core/engine.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/server_requests.h"

namespace skirmish::profile {

bool SessionRenewal::Refused(uint64_t sentIn) {
  // Settle comes first so that a finished login is counted before the comparison: with sentIn 0
  // and a login just accepted, session_ is 1 and no second login is sent.
  if (Settle() || session_ > sentIn) return true;
  const ProfileStore store = ProfileStore::Of(*engine_);
  if (!store.HasKey(keys::kPlayerName) || !store.HasKey(keys::kPlayerPassword)) return false;
  login_ = Send(*engine_, LoginRequest(store.GetString(keys::kPlayerName),
                                       store.GetString(keys::kPlayerPassword)));
  return true;
}

bool SessionRenewal::Settle() {
  if (!login_) return false;
  if (!login_->IsDone()) return true;
  const bool answered = !Failed(*login_);
  turnedDown_ = answered && login_->text != replies::kLoginSuccess;
  if (answered && !turnedDown_) ++session_;
  // Dropping the finished login lets the next refusal start a new one.
  login_.reset();
  return false;
}

bool CarriesSession(const ServerRequest& request) {
  return request.path != paths::kGetVersion && request.path != paths::kLogin &&
         request.path != paths::kInsertUser;
}

bool SessionRefused(const engine::WebRequest& reply) { return reply.responseCode == 403; }

}  // namespace skirmish::profile
