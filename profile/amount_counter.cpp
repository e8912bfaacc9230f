#include "profile/amount_counter.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object_ref.h"
#include "engine/ui/label.h"
#include "profile/profile_store.h"

namespace skirmish::profile {
namespace {

// The counters an engine has switched on so far; those gone with their scene drop out. `shown` is
// a counter that ShowStoredAmounts reached: while it lives, this scene's amounts are in.
struct AmountCounters {
  std::vector<engine::ComponentRef<AmountCounter>> counters;
  engine::ComponentRef<AmountCounter> shown;
};

}  // namespace

void AmountCounter::Show() {
  if (auto* label = object().GetComponent<engine::ui::Label>())
    label->text = ProfileStore::Of(engine()).GetString(key);
}

void AmountCounter::OnEnable() {
  AmountCounters& all = engine().services().Get<AmountCounters>();
  bool listed = false;
  for (const auto& counter : all.counters) listed = listed || counter.Get() == this;
  if (!listed) all.counters.emplace_back(this);
  if (all.shown) Show();
}

AmountCounter& AddAmountCounter(engine::ui::Label& label, std::string_view key) {
  auto& counter = label.object().AddComponent<AmountCounter>();
  counter.key = key;
  return counter;
}

void ShowStoredAmounts(engine::Engine& engine) {
  AmountCounters& all = engine.services().Get<AmountCounters>();
  std::erase_if(all.counters, [](const auto& counter) { return counter.Get() == nullptr; });
  for (const auto& counter : all.counters) counter.Get()->Show();
  if (!all.shown && !all.counters.empty()) all.shown = all.counters.front();
}

}  // namespace skirmish::profile
