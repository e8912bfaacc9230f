// One gear slot's craft page: the detail of the item last tapped (picture, name, rarity, price,
// stats and recipe rows with owned and needed counts, filled from the item info query) and the
// craft of that item for its Gold and materials.
//
// The page recolours its items after any action that writes its slot's inventory (a craft here, a
// recipe bought in the shop): it listens for the profile's ActionCommitted from its start on.
//
// A craft is made only for the item the detail shows and only once its detail has arrived. Its
// checks are made on the store's values at the tap, and the charge (Gold, then materials) and the
// crafted item are one profile action (profile_action.h): the store holds them at once and the
// outbox carries the three writes to the server in that order, whatever screen or scene follows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/events.h"
#include "engine/core/object_ref.h"
#include "engine/routine/routine.h"
#include "equipment/gear_slots.h"

namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace skirmish::equipment {

class CraftSlotPanel : public engine::Behaviour {
 public:
  int slotIndex = 0;        // row of the gear slot table
  engine::ObjectRef items;  // child n-1 is item n's button
  engine::ComponentRef<engine::ui::Image> picture;
  engine::ComponentRef<engine::ui::Image> pairedPicture;  // the picture's child in paired slots
  engine::ComponentRef<engine::ui::Label> name;
  engine::ComponentRef<engine::ui::Label> rarity;
  engine::ComponentRef<engine::ui::Label> cost;
  engine::ComponentRef<engine::ui::Label> stats;
  engine::ComponentRef<engine::ui::Label> text;
  std::array<engine::ComponentRef<engine::ui::Image>, kRecipeParts> materialIcons{};
  std::array<engine::ComponentRef<engine::ui::Label>, kRecipeParts> materialTexts{};
  engine::ObjectRef waiting;  // shown while the page waits on the server

  std::string TypeName() const override { return "CraftSlotPanel"; }

  // An item button's tap: chooses the item for the craft button and asks for its detail. Only the
  // last tap's replies fill the page, in whatever order the replies arrive.
  void ShowItem(int id);
  // The craft button: crafts the chosen item, or shows why not.
  void Craft();
  // Recolours every item button from the store.
  void RefreshItems();

  // Shows the waiting mark while the detail's replies are out.
  void ShowWaiting();

  // The item whose detail has arrived and is shown; 0 while none.
  int shownItem() const { return detail_ ? detail_->id : 0; }

 protected:
  void OnStart() override;
  // Switching the page off ends its routines: no reply is awaited any more.
  void OnDisable() override { fetching_ = false; }
  // Shown again: the detail's counts are those the store holds now.
  void OnEnable() override;

 private:
  struct Detail {
    int id = 0;
    int price = 0;
    Recipe recipe{};
    std::string statsText;
    std::string itemName;
  };
  engine::Routine GetDatabase(int id, std::uint64_t tap);
  void Fill(int id, const Recipe& recipe, const std::string& statsText,
            const std::string& itemName);
  void Refuse(int id, std::string_view message);

  std::uint64_t taps_ = 0;
  bool fetching_ = false;
  std::optional<Detail> detail_;
  std::optional<Detail> shown_;  // the last detail filled in, kept while another is asked for
  engine::Subscription actions_;
};

}  // namespace skirmish::equipment
