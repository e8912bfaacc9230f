// Protected storage for secrets (the account password), apart from the plain preferences store.
// Secrets are never logged or printed by any store.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  // False (with a message on stderr naming the store, never the secret) when it was not stored.
  virtual bool Write(std::string_view key, std::string_view secret) = 0;
  // Nothing when the key was never written or the store cannot be read safely.
  virtual std::optional<std::string> Read(std::string_view key) const = 0;
  virtual bool Exists(std::string_view key) const { return Read(key).has_value(); }
  // True when the key is gone afterwards (also when it was never there).
  virtual bool Erase(std::string_view key) = 0;
};

// The desktop's Secret Service when one answers on the session bus within `probeTimeout`, else a
// file readable only by its owner in `dataDir` (created if missing).
std::unique_ptr<CredentialStore> MakeCredentialStore(
    const std::filesystem::path& dataDir,
    std::chrono::milliseconds probeTimeout = std::chrono::milliseconds(500));

}  // namespace engine
