// The found-material popup of a gathering scene: a pick hands it the tier, it draws which of the
// scene's three materials of that tier was found, shows it, adds one to the player's count (999
// at most) and sends the new inventory through the profile outbox, so the finds of a visit reach
// the server in the order they were made. Closing it re-arms the scene's spawner.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {
class AudioSource;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::places {

struct GatheringRow;
class MaterialSpawner;

class MaterialLayer : public engine::Behaviour {
 public:
  engine::ComponentRef<engine::ui::Image> imageMat;
  engine::ComponentRef<engine::ui::Label> nameMat;
  engine::ComponentRef<engine::ui::Label> rarityMat;
  engine::ComponentRef<engine::ui::Label> amountMat;  // "count/999"
  engine::ComponentRef<engine::AudioSource> audioS;   // its clip plays at each find
  const GatheringRow* row = nullptr;
  int selectMat = 0;  // the pick drawn, 1..3
  int ID = 0;         // the material of the last find, 0 until the first
  int amount = 0;     // its count after the find

  std::string TypeName() const override { return "MaterialLayer"; }

  void SetInfo(int rarity);
  void HideLayer();
  bool shown() const { return shown_; }

 protected:
  void OnStart() override;

 private:
  void AppearLayer();
  void ShowChildren(bool on);
  engine::ComponentRef<MaterialSpawner> spawner_;
  bool shown_ = false;
};

}  // namespace skirmish::places
