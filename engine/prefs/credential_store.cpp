#include "engine/prefs/credential_store.h"

#include <system_error>

#include "engine/prefs/file_credential_store.h"
#include "engine/prefs/secret_service_store.h"

namespace engine {

std::unique_ptr<CredentialStore> MakeCredentialStore(const std::filesystem::path& dataDir,
                                                     std::chrono::milliseconds probeTimeout) {
  if (SecretServiceStore::Available(probeTimeout)) return std::make_unique<SecretServiceStore>();
  std::error_code ignored;  // a missing folder shows up as a failed write
  std::filesystem::create_directories(dataDir, ignored);
  return std::make_unique<FileCredentialStore>(dataDir / FileCredentialStore::kFileName);
}

}  // namespace engine
