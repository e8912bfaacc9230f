#include "server/session_table.h"

#include <sodium.h>

#include <stdexcept>

namespace skirmish::server {
namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
  std::string hex(size * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, size);
  hex.pop_back();
  return hex;
}

}  // namespace

std::string SessionTable::Digest(std::string_view token) {
  unsigned char digest[crypto_generichash_BYTES];
  crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return Hex(digest, sizeof digest);
}

std::string SessionTable::Open(const std::string& player) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
  unsigned char bytes[32];
  randombytes_buf(bytes, sizeof bytes);
  std::string token = Hex(bytes, sizeof bytes);
  std::string digest = Digest(token);

  std::lock_guard lock(mutex_);
  auto& open = digestsByPlayer_[player];
  if (open.size() >= kMaxPerPlayer) {
    playerByDigest_.erase(open.front());
    open.pop_front();
  }
  open.push_back(digest);
  playerByDigest_[std::move(digest)] = player;
  return token;
}

std::optional<std::string> SessionTable::PlayerOf(std::string_view token) const {
  if (token.empty()) return std::nullopt;
  const std::string digest = Digest(token);
  std::lock_guard lock(mutex_);
  if (auto it = playerByDigest_.find(digest); it != playerByDigest_.end()) return it->second;
  return std::nullopt;
}

}  // namespace skirmish::server
