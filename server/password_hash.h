// Salted slow password hashes (libsodium's Argon2id string format); the password itself is never
// stored or logged.
#pragma once

#include <string>
#include <string_view>

namespace skirmish::server {

enum class PasswordCost {
  Interactive,  // libsodium's interactive limits: the setting for real accounts
  Minimum,      // the lowest limits libsodium allows: for tests and benchmarks only
};

class PasswordHasher {
 public:
  explicit PasswordHasher(PasswordCost cost);

  // Throws std::runtime_error when the hash cannot be made (out of memory).
  std::string Hash(std::string_view password) const;
  bool Verify(const std::string& hash, std::string_view password) const;

 private:
  unsigned long long opsLimit_;
  std::size_t memLimit_;
};

}  // namespace skirmish::server
