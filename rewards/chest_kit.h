// The chest steps every reward manager shares, written once as templates over the manager class
// (the managers carry the same field names, `chest`, `reduced`, `imageMat`, `shineMat`,
// `nameMat`, `rarityMat`, `audioS`, `backCharge`, and no common base): the opening, the reward
// layer with its picture, texts and sound, the material display, the loading cover, and the
// payment of a step's writes through the outbox.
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
#include "profile/material_catalogue.h"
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

// Queues `writes` in the durable outbox and starts sending them, in order.
void Pay(engine::Behaviour& owner, const std::vector<profile::ServerRequest>& writes);

// The experience write and, after it, the level write when the level changes.
std::vector<profile::ServerRequest> ExperienceWrites(std::string_view player, const LevelUp& up);

// The write of `key`'s new total: the stored one plus `amount`, at most kMaxTotal.
profile::ServerRequest CappedTotalWrite(const profile::ProfileStore& store, std::string_view key,
                                        int amount);

// The end of a chest that pays only once it is through: `writes`, then the materials inventory
// (when it read), then `mark` (what says the reward was taken) go into the outbox together, the
// cover goes up and "MainMenu" is loaded.
void PayAndLeave(engine::Behaviour& owner, std::vector<profile::ServerRequest> writes,
                 const std::optional<std::string>& materials, std::string_view player,
                 profile::ServerRequest mark);

// A stored number (decimal text); one that does not read counts as 0 rather than failing a step.
int StoredNumber(const profile::ProfileStore& store, std::string_view key);

template <typename M>
void ShowLayer(M& m, std::string_view kind, std::string text, engine::Color colour) {
  if (auto* glow = m.shineMat.Get()) glow->SetNativeSize();
  for (int i = 0; i < kRewardLayerChildren; ++i)
    if (engine::Object* child = m.object().GetChild(static_cast<std::size_t>(i)))
      child->SetActive(true);
  if (auto* label = m.rarityMat.Get()) {
    label->text = std::string(kind);
    label->color = colour;
  }
  if (auto* label = m.nameMat.Get()) {
    label->text = std::move(text);
    label->color = colour;
  }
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
