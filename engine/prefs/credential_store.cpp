#include "engine/prefs/credential_store.h"

#include <system_error>

#include "engine/prefs/file_credential_store.h"
#include "engine/prefs/secret_service_store.h"

namespace engine {

namespace {

// The Secret Service first, the owner-only file behind it: a keyring that was slow to answer on
// an earlier run left its secrets in the file, and they must still be found. A write moves the
// secret into the keyring and removes the file's copy.
class KeyringWithFileFallback final : public CredentialStore {
 public:
  explicit KeyringWithFileFallback(const std::filesystem::path& file) : file_(file) {}
  bool Write(std::string_view key, std::string_view secret) override {
    if (!keyring_.Write(key, secret)) return file_.Write(key, secret);
    file_.Erase(key);
    return true;
  }
  std::optional<std::string> Read(std::string_view key) const override {
    if (auto s = keyring_.Read(key)) return s;
    return file_.Read(key);
  }
  bool Erase(std::string_view key) override {
    bool a = keyring_.Erase(key);
    bool b = file_.Erase(key);
    return a && b;
  }

 private:
  SecretServiceStore keyring_;
  FileCredentialStore file_;
};

}  // namespace

std::unique_ptr<CredentialStore> MakeCredentialStore(const std::filesystem::path& dataDir,
                                                     std::chrono::milliseconds probeTimeout) {
  std::error_code ignored;  // a missing folder shows up as a failed write
  std::filesystem::create_directories(dataDir, ignored);
  auto file = dataDir / FileCredentialStore::kFileName;
  if (SecretServiceStore::Available(probeTimeout))
    return std::make_unique<KeyringWithFileFallback>(file);
  return std::make_unique<FileCredentialStore>(file);
}

}  // namespace engine
