// Test helper: a credential store that keeps its secrets in memory.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/credential_store.h"

namespace skirmish::profile::testing {

// Keeps secrets in a map that lives as long as the object, so tests can store a password without
// the platform's own store. Writing a key again replaces its secret, and reading an unknown key
// gives nothing.
class MemoryCredentialStore final : public engine::CredentialStore {
 public:
  bool Write(std::string_view key, std::string_view secret) override {
    secrets_[std::string(key)] = std::string(secret);
    return true;
  }
  std::optional<std::string> Read(std::string_view key) const override {
    const auto it = secrets_.find(std::string(key));
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
  }
  bool Erase(std::string_view key) override {
    // Erasing a key that is not there changes nothing and still reports success.
    secrets_.erase(std::string(key));
    return true;
  }

 private:
  std::map<std::string, std::string> secrets_;
};

}  // namespace skirmish::profile::testing
