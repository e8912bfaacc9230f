// The chest steps every reward manager shares, written once as templates over the manager class
// (the managers carry the same field names, `chest`, `reduced`, `imageMat`, `shineMat`,
// `nameMat`, `rarityMat`, `audioS`, `backCharge`, and no common base): the opening, the reward
// layer with its picture, texts and sound, the material display, the loading cover, and the
// payment of the rewards (`ChestPayment`), one profile action at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "profile/material_catalogue.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/server_request.h"
#include "rewards/chest_materials.h"
#include "rewards/reward_art.h"
#include "rewards/reward_rules.h"

namespace skirmish::rewards {

inline constexpr engine::Color kExperienceText = engine::Color::White();
inline constexpr engine::Color kGoldText{1, 235 / 255.0f, 4 / 255.0f, 1};
inline constexpr engine::Color kGemsText{0, 1, 0, 1};
inline constexpr float kChestShrinkSpeed = 1.5f;  // of the chest's scale, a second of game time
inline constexpr int kRewardLayerChildren = 4;    // glow, picture, texts, next button
inline constexpr int kHiddenChildren = 5;

// What a chest pays, built up reward by reward: the profile values its rewards build on (the
// store's, with what this payment has drawn so far on top) and the writes that carry them to the
// server, in the order drawn. Commit() makes it one profile action: the store and the outbox take
// all of it in one commit, so a chest cut short at any moment has paid all of it or none.
// Keys are the profile's constants (`keys::kGold`, GearInventoryKey): they are held, not copied.
class ChestPayment {
 public:
  explicit ChestPayment(engine::Engine& engine);

  // The value as this payment leaves it.
  std::string Value(std::string_view key) const;
  // A stored number (decimal text); one that does not read counts as 0 rather than failing a step.
  int Number(std::string_view key) const;

  // `key` := `value` on the device only.
  void Set(std::string_view key, std::string value);
  // `key` := `value`, and its write (`ThingPost` `key`).
  void Write(std::string_view key, std::string value);
  // A write as built, after those before it (the raid claim has no value on the device).
  void Post(profile::ServerRequest request);

  // `key` (Gold, Gems) raised by `amount`, at most kMaxTotal, and written.
  void AddTotal(std::string_view key, int amount);
  // `amount` experience at `level`: the experience and, after it, the level when it changes,
  // both written.
  void AddExperience(int level, int amount);
  // One more of material `id` in the inventory (not yet written); false when the stored inventory
  // does not read, which pays no material.
  bool AddMaterial(int id);
  // Writes `key` when this payment has changed it (the materials of a chest that pays at its end).
  void WriteIfChanged(std::string_view key);

  const std::string& player() const { return player_; }
  bool empty() const { return values_.empty() && writes_.empty(); }
  // Commits the values and writes as one profile action, and starts afresh.
  void Commit();

 private:
  engine::Engine* engine_;
  std::string player_;
  std::vector<profile::StoredValue> values_;
  std::vector<profile::ServerRequest> writes_;
};

// The end of a chest that pays only once it is through: its materials written, then `mark` (what
// says the reward was taken), all of it committed, and "MainMenu" loaded.
template <typename M>
void PayAndLeave(M& m, ChestPayment& payment, profile::ServerRequest mark) {
  payment.WriteIfChanged(profile::keys::kInventoryMaterials);
  payment.Post(std::move(mark));
  payment.Commit();
  m.engine().LoadScene("MainMenu");
}

// A stored number (decimal text); one that does not read counts as 0 rather than failing a step.
int StoredNumber(const profile::ProfileStore& store, std::string_view key);

template <typename M>
void ShowLayer(M& m, std::string_view kind, std::string text, engine::Color colour) {
  if (auto* glow = m.shineMat.Get()) glow->SetNativeSize();
  for (int i = 0; i < kRewardLayerChildren; ++i)
    if (engine::Object* child = m.object().GetChild(static_cast<std::size_t>(i)))
      child->SetActive(true);
  SetText(m.rarityMat, kind, colour);
  SetText(m.nameMat, text, colour);
  if (auto* source = m.audioS.Get()) source->PlayOneShot(RewardSound());
}

template <typename M>
void ShowPicture(M& m, std::string_view path, float scale) {
  engine::ui::Image* image = m.imageMat.Get();
  if (image == nullptr) return;
  image->object().transform().localScale = {scale, scale, scale};
  image->SetSprite(path);
  image->SetNativeSize();
}

template <typename M>
void ShowAmount(M& m, std::string_view kind, int amount, engine::Color colour) {
  ShowLayer(m, kind, "+ " + std::to_string(amount), colour);
}

template <typename M>
void ShowMaterial(M& m, const profile::Material& material) {
  ShowPicture(m, ChestMaterialPicture(material), 1);
  const TierLook& tier = Tier(profile::MaterialTier(material.id).value_or(1));
  ShowLayer(m, tier.name, std::string(ChestMaterialName(material)), tier.colour);
}

template <typename M>
void HideRewardLayer(M& m) {
  for (int i = 0; i < kHiddenChildren; ++i)
    if (engine::Object* child = m.object().GetChild(static_cast<std::size_t>(i)))
      child->SetActive(false);
}

template <typename M>
void ShowCover(M& m) {
  if (engine::Object* cover = m.backCharge.Get()) cover->SetActive(true);
}

// The opening: the chest shrinks from twice its size to nothing over about two thirds of a second
// of game time, is hidden, and `firstStep` shows the first reward.
template <typename M, typename Step>
engine::Routine ShrinkChest(M& m, Step firstStep) {
  float p = 0;
  for (;;) {
    engine::Object* chest = m.chest.Get();
    if (p > 1) {
      if (chest != nullptr) chest->SetActive(false);
      firstStep();
      co_return;
    }
    if (chest != nullptr) chest->transform().localScale = {2 * (1 - p), 2 * (1 - p), 0};
    p += kChestShrinkSpeed * m.engine().time().deltaTime;
    co_await engine::NextFrame();
  }
}

}  // namespace skirmish::rewards
