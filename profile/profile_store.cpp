/*
 * Sends each keyed operation to one of two backing stores, chosen by a single test, IsSecret. The
 * secret key goes to the credential store as text, and the integer operations turn it away before
 * the preferences are touched. The object only points at both stores, so they must outlive it.
 */
#include "profile/profile_store.h"

#include "engine/core/engine.h"
#include "engine/prefs/credential_store.h"
#include "engine/prefs/prefs.h"
#include "profile/profile_keys.h"

namespace skirmish::profile {
namespace {

bool IsSecret(std::string_view key) { return key == keys::kPlayerPassword; }

}  // namespace

ProfileStore::ProfileStore(engine::Prefs& prefs, engine::CredentialStore& credentials)
    : prefs_(&prefs), credentials_(&credentials) {}

ProfileStore ProfileStore::Of(engine::Engine& engine) {
  return ProfileStore(engine.prefs(), engine.credentials());
}

ProfileStore ProfileStore::Current() { return Of(engine::Engine::Current()); }

std::string ProfileStore::GetString(std::string_view key) const {
  // A password never written reads as an empty text here; HasKey tells that apart from a stored
  // one.
  if (IsSecret(key)) return credentials_->Read(key).value_or(std::string());
  return prefs_->GetString(key);
}

int32_t ProfileStore::GetInt(std::string_view key) const {
  if (IsSecret(key)) return 0;
  return prefs_->GetInt(key);
}

bool ProfileStore::SetString(std::string_view key, std::string_view value) {
  if (IsSecret(key)) return credentials_->Write(key, value);
  return prefs_->SetString(key, value);
}

bool ProfileStore::SetInt(std::string_view key, int32_t value) {
  if (IsSecret(key)) return false;
  return prefs_->SetInt(key, value);
}

bool ProfileStore::HasKey(std::string_view key) const {
  if (IsSecret(key)) return credentials_->Exists(key);
  return prefs_->HasKey(key);
}

engine::Prefs::IntKey ProfileStore::HoldInt(std::string_view key) {
  if (IsSecret(key)) return {};
  return prefs_->HoldInt(key);
}

// Covers the preferences only: a password write reports its own result from SetString.
bool ProfileStore::Commit() { return prefs_->Commit(); }

}  // namespace skirmish::profile
