// Open sessions: a random token handed out as an HTTP cookie at login or registration, bound to
// one player. Held in memory only; a restarted server asks every client to log in again, which
// the game does at each start anyway.
#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace skirmish::server {

class SessionTable {
 public:
  // The newest sessions of one player that stay open; an older one closes when a new one opens.
  static constexpr std::size_t kMaxPerPlayer = 16;

  // Opens a session for `player` and returns its token (64 hex characters).
  std::string Open(const std::string& player);
  // The player a token belongs to, or nullopt for an unknown token.
  std::optional<std::string> PlayerOf(std::string_view token) const;

 private:
  // Tokens are kept only as hashes, so the table's lookups never compare a secret directly.
  static std::string Digest(std::string_view token);

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::string> playerByDigest_;
  std::unordered_map<std::string, std::deque<std::string>> digestsByPlayer_;
};

}  // namespace skirmish::server
