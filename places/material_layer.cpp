/*
 * Takes one find from the draw to the outbox. SetInfo draws the material, fills the widgets and
 * ends in AppearLayer, which reads the stored inventory again and commits the raised count; ID
 * carries the material from the first to the second. HideLayer then releases the spawner, so no
 * new material is made while the popup is open.
 */
#include "places/material_layer.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/label_text.h"
#include "equipment/gear_slots.h"
#include "places/gathering_rows.h"
#include "places/material_spawner.h"
#include "profile/material_catalogue.h"
#include "profile/materials_inventory.h"
#include "profile/profile_action.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/profile_write.h"

namespace skirmish::places {

void MaterialLayer::OnStart() {
  if (row != nullptr)
    if (engine::Object* s = engine().Find(row->spawnerName))
      spawner_ = s->GetComponent<MaterialSpawner>();
  ShowChildren(false);
}

void MaterialLayer::ShowChildren(bool on) {
  shown_ = on;
  for (std::size_t i = 0; i < object().ChildCount(); ++i) object().GetChild(i)->SetActive(on);
}

void MaterialLayer::SetInfo(int rarity) {
  // The upper bound is exclusive: the draw gives 1, 2 or 3.
  selectMat = engine().random().Range(1, 4);
  const auto id =
      row != nullptr ? profile::GatheredMaterial(row->finds, rarity, selectMat) : std::nullopt;
  const profile::Material* material = id ? profile::FindMaterial(*id) : nullptr;
  // Only the four scenes and tiers 1..6 name a material; anything else credits nothing.
  if (material == nullptr) return;
  ID = *id;
  if (auto* image = imageMat.Get()) image->SetSprite(profile::MaterialPicturePath(*material));
  const std::string_view tierName = equipment::TierName(rarity);
  const engine::Color colour = equipment::TierNameColour(tierName).value_or(engine::Color::White());
  SetText(nameMat, material->name, colour);
  SetText(rarityMat, tierName, colour);
  if (auto* sound = audioS.Get()) sound->PlayOneShot(sound->clip);
  AppearLayer();
}

void MaterialLayer::AppearLayer() {
  ShowChildren(true);
  profile::ProfileStore store = profile::ProfileStore::Of(engine());
  std::string inventory = store.GetString(profile::keys::kInventoryMaterials);
  const auto have = profile::ReadMaterialAmount(inventory, ID);
  if (!have) return;
  // A stored 998 becomes 999 and is sent; a stored 999 is capped at 999, so the test below finds
  // no change.
  amount = std::min(*have + 1, profile::kMaxMaterialAmount);
  SetText(amountMat, std::to_string(amount) + "/999");
  if (amount == *have) return;  // a full stack: shown, nothing to send
  // Edits the local string in place; the same text then goes into both the key's new value and the
  // write request, so the two agree.
  profile::WriteMaterialAmount(inventory, ID, amount);
  profile::CommitAction(
      engine(), {{profile::keys::kInventoryMaterials, inventory}},
      {profile::ProfileWriteRequest(store.GetString(profile::keys::kPlayerName),
                                    profile::keys::kInventoryMaterials, inventory)});
}

void MaterialLayer::HideLayer() {
  // Closing twice must not release twice: a second Release would start another wait beside the one
  // already running.
  if (!shown_) return;
  ShowChildren(false);
  if (auto* s = spawner_.Get()) s->Release();
}

}  // namespace skirmish::places
