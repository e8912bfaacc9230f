// The profile store: the device's named text and integer values that every scene shares, over the
// engine's preferences store. The password (`PlayerPassword`) is kept in the credential store
// instead, through the same five operations, and never reaches the plain store.
//
//   ProfileStore store = ProfileStore::Current();
//   std::string gear = store.GetString(keys::kGear);      // "" when never written
//   store.SetInt(keys::kSlotSkill, 3);
//   if (store.HasKey(keys::kPlayerName) && store.HasKey(keys::kPlayerPassword)) ...
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/prefs.h"

namespace engine {
class CredentialStore;
class Engine;
}  // namespace engine

namespace skirmish::profile {

class ProfileStore {
 public:
  ProfileStore(engine::Prefs& prefs, engine::CredentialStore& credentials);
  // The stores of an engine (the running one for Current()); both must have been set.
  static ProfileStore Of(engine::Engine& engine);
  static ProfileStore Current();

  // A text key never written reads "", an integer key 0.
  std::string GetString(std::string_view key) const;
  int32_t GetInt(std::string_view key) const;
  // A write takes effect at once and persists (on disk within a second, or at once by Commit()).
  // False when the store could not keep it (the old value then stays).
  bool SetString(std::string_view key, std::string_view value);
  // The password is a text: an integer write of it is refused.
  bool SetInt(std::string_view key, int32_t value);
  bool HasKey(std::string_view key) const;
  // An integer key held for a value written at every hit (`RaidBattleDamage`): read and written
  // as GetInt and SetInt do, without finding the key again. The password is no integer: holding
  // it gives an empty key, which reads 0 and keeps nothing.
  engine::Prefs::IntKey HoldInt(std::string_view key);
  // Keeps every write so far on disk at once (writes otherwise reach it within a second).
  bool Commit();

 private:
  engine::Prefs* prefs_;
  engine::CredentialStore* credentials_;
};

}  // namespace skirmish::profile
