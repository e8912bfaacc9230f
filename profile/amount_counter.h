// The counters of what the player owns (the top bar's Gold and Gems, the character sheet's, the
// shop's): labels that show the profile store's value, never a copy. They show it whenever
// ShowStoredAmounts runs, which the profile sync runs after its download and every action runs
// once it has stored its new amounts (CommitAction), and, once it has run in the scene, each as
// it is switched on. Until then (the menu's download still out) they show nothing of their own.
//
//   AddAmountCounter(goldLabel, keys::kGold);
//   ShowStoredAmounts(engine());
#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace engine {
class Engine;
namespace ui {
class Label;
}
}  // namespace engine

namespace skirmish::profile {

class AmountCounter : public engine::Behaviour {
 public:
  std::string key;  // the profile key shown: "Gold", "Gems"

  std::string TypeName() const override { return "AmountCounter"; }
  // The label on this object := the stored value.
  void Show();

 protected:
  void OnEnable() override;
};

// Makes `label` a counter of the stored value of `key`.
AmountCounter& AddAmountCounter(engine::ui::Label& label, std::string_view key);

// Every counter of the running scene shows the stored value.
void ShowStoredAmounts(engine::Engine& engine);

}  // namespace skirmish::profile
