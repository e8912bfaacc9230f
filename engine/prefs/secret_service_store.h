// Secrets kept by the desktop's Secret Service (a keyring on the session bus), under the schema
// "org.skirmish.Credentials" with the key as the attribute "key".
#pragma once

#include <chrono>

#include "engine/prefs/credential_store.h"

namespace engine {

class SecretServiceStore final : public CredentialStore {
 public:
  // True when a Secret Service on the session bus answers within `timeout`. Starts no bus of its
  // own; with no session bus address it is false at once.
  static bool Available(std::chrono::milliseconds timeout);

  bool Write(std::string_view key, std::string_view secret) override;
  std::optional<std::string> Read(std::string_view key) const override;
  bool Erase(std::string_view key) override;
};

}  // namespace engine
