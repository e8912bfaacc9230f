// Secrets in one file that only its owner may read: created with mode 0600, replaced atomically
// (temporary file, fsync, rename) on every change. A file that is not a regular file of ours, or
// that the group or others may read, is refused for reading and writing alike. A damaged file
// reads as empty and is replaced by the next write.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/prefs/credential_store.h"

namespace engine {

class FileCredentialStore final : public CredentialStore {
 public:
  static constexpr const char* kFileName = "credentials";

  explicit FileCredentialStore(std::filesystem::path file);

  bool Write(std::string_view key, std::string_view secret) override;
  std::optional<std::string> Read(std::string_view key) const override;
  bool Erase(std::string_view key) override;

  const std::filesystem::path& file() const { return file_; }

 private:
  using Entries = std::map<std::string, std::string, std::less<>>;
  // Nothing when the file may not be used; an empty set when it is missing or damaged.
  std::optional<Entries> Load() const;
  bool Save(const Entries& entries) const;

  std::filesystem::path file_;
};

}  // namespace engine
