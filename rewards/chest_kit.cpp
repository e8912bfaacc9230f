/*
 * Builds up a chest's rewards in memory and hands them to the profile as one action. Reads go
 * through Value, which prefers what this payment has already set to what the store holds, so two
 * gold rewards in one chest add up instead of the second replacing the first. Set changes the
 * pending values alone, Write also queues a server request, and Commit passes on both lists and
 * empties them.
 */
#include "rewards/chest_kit.h"

#include <cstdint>

#include "profile/profile_formats.h"
#include "profile/profile_keys.h"
#include "profile/profile_write.h"

namespace skirmish::rewards {

namespace {

int ReadNumber(std::string_view text) {
  const auto value = profile::ParseDecimalText(text);
  // The range check comes before the cast, so a negative number or one above 2147483647 reads as
  // 0.
  if (!value || *value < 0 || *value > INT32_MAX) return 0;
  return static_cast<int>(*value);
}

}  // namespace

ChestPayment::ChestPayment(engine::Engine& engine)
    : engine_(&engine),
      player_(profile::ProfileStore::Of(engine).GetString(profile::keys::kPlayerName)) {}

std::string ChestPayment::Value(std::string_view key) const {
  for (const profile::StoredValue& v : values_)
    if (v.key == key) return v.value;
  return profile::ProfileStore::Of(*engine_).GetString(key);
}

int ChestPayment::Number(std::string_view key) const { return ReadNumber(Value(key)); }

void ChestPayment::Set(std::string_view key, std::string value) {
  for (profile::StoredValue& v : values_)
    if (v.key == key) {
      v.value = std::move(value);
      return;
    }
  values_.push_back({key, std::move(value)});
}

void ChestPayment::Write(std::string_view key, std::string value) {
  // The request is built first because the next line moves `value` away.
  writes_.push_back(profile::ProfileWriteRequest(player_, key, value));
  Set(key, std::move(value));
}

void ChestPayment::Post(profile::ServerRequest request) { writes_.push_back(std::move(request)); }

void ChestPayment::AddTotal(std::string_view key, int amount) {
  Write(key, std::to_string(CappedTotal(Number(key), amount)));
}

void ChestPayment::AddExperience(int level, int amount) {
  const LevelUp up = ApplyExperience(level, Number(profile::keys::kExp), amount);
  Write(profile::keys::kExp, std::to_string(up.exp));
  // A level of 0 means no change here, and the stored level then gets no write.
  if (up.level != 0) Write(profile::keys::kLevel, std::to_string(up.level));
}

bool ChestPayment::AddMaterial(int id) {
  auto raised = RaiseMaterial(Value(profile::keys::kInventoryMaterials), id);
  if (!raised) return false;
  Set(profile::keys::kInventoryMaterials, *std::move(raised));
  return true;
}

void ChestPayment::WriteIfChanged(std::string_view key) {
  const std::string value = Value(key);
  // Compared with the store, not with the last draw: a material list raised three times gives one
  // write, holding the final string.
  if (value != profile::ProfileStore::Of(*engine_).GetString(key)) Write(key, value);
}

void ChestPayment::Commit() {
  if (empty()) return;
  profile::CommitAction(*engine_, values_, writes_);
  values_.clear();
  writes_.clear();
}

int StoredNumber(const profile::ProfileStore& store, std::string_view key) {
  return ReadNumber(store.GetString(key));
}

}  // namespace skirmish::rewards
