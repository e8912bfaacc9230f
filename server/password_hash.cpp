/*
 * Makes and checks password hashes through libsodium. The constructor picks the cost that Hash
 * uses; Verify needs none, because each hash string carries its own salt and limits, so hashes
 * made at another cost still verify.
 */
#include "server/password_hash.h"

#include <sodium.h>

#include <stdexcept>

namespace skirmish::server {

PasswordHasher::PasswordHasher(PasswordCost cost) {
  // A repeated call returns 1, not an error, so several hashers can be made.
  if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
  if (cost == PasswordCost::Interactive) {
    opsLimit_ = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    memLimit_ = crypto_pwhash_MEMLIMIT_INTERACTIVE;
  } else {
    opsLimit_ = crypto_pwhash_OPSLIMIT_MIN;
    memLimit_ = crypto_pwhash_MEMLIMIT_MIN;
  }
}

std::string PasswordHasher::Hash(std::string_view password) const {
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), opsLimit_, memLimit_) != 0) {
    throw std::runtime_error("password hash failed");
  }
  return out;
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace skirmish::server
