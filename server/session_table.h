// Open sessions: a random token handed out as an HTTP cookie at login or registration, bound to
// one player. Kept in the database by the digest of the token (never the token itself), so they
// outlive a restart and several server processes on one database share them; a session unused
// for longer than its idle limit is closed.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "server/account_store.h"

namespace skirmish::server {

struct Session {
  std::string player;
  std::string key;  // the digest the database knows the session by
};

class SessionTable {
 public:
  // The newest sessions of one player that stay open; an older one closes when a new one opens.
  static constexpr int kMaxPerPlayer = 16;

  // `now` gives seconds since the epoch.
  SessionTable(AccountStore& store, std::chrono::seconds idleLimit,
               std::function<std::int64_t()> now);

  // Opens a session for `player` and returns its token (64 hex characters).
  std::string Open(const std::string& player);
  // The session a token opened, or nullopt for an unknown or expired one. Marks it used.
  std::optional<Session> Find(std::string_view token);

 private:
  static std::string Digest(std::string_view token);

  AccountStore& store_;
  std::int64_t idleLimit_;
  std::function<std::int64_t()> now_;
};

}  // namespace skirmish::server
