#include "server/session_table.h"

#include <sodium.h>

#include <stdexcept>

namespace skirmish::server {
namespace {

// A session's last use is stored again only when it is at least this old, so that a stream of
// requests is not also a stream of writes.
constexpr std::int64_t kTouchEverySeconds = 60;

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

SessionTable::SessionTable(AccountStore& store, std::chrono::seconds idleLimit,
                           std::function<std::int64_t()> now)
    : store_(store), idleLimit_(idleLimit.count()), now_(std::move(now)) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

std::string SessionTable::Digest(std::string_view token) {
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return Hex(digest, sizeof digest);
}

std::string SessionTable::Open(const std::string& player) {
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  std::string token = Hex(bytes, sizeof bytes);
  const std::int64_t now = now_();
  store_.OpenSession(Digest(token), player, now, now - idleLimit_, kMaxPerPlayer);
  return token;
}

std::optional<Session> SessionTable::Find(std::string_view token) {
  // Tokens are 64 hex characters; anything else is not worth a lookup.
  if (token.size() != 64) return std::nullopt;
  std::string key = Digest(token);
  auto record = store_.FindSession(key);
  if (!record) return std::nullopt;
  const std::int64_t now = now_();
  if (now - record->lastUsed > idleLimit_) return std::nullopt;
  if (now - record->lastUsed >= kTouchEverySeconds) store_.TouchSession(key, now);
  return Session{std::move(record->player), std::move(key)};
}

}  // namespace skirmish::server
