/*
 * Fills the mana image frame by frame at the rate set by the player's regeneration stat, and shows
 * it as whole points, 10 when full. `OnStart` has to run first, as it caches the image, scene name
 * and rate that `OnUpdate` uses.
 */
#include "battle/mana_bar.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "profile/profile_keys.h"
#include "profile/profile_store.h"
#include "profile/stats_string.h"

namespace skirmish::battle {

void ManaBar::Refill(engine::ui::Image& image, float manaReg, float dt) {
  if (image.fillAmount() < 1.0f)
    image.SetFillAmount(image.fillAmount() + manaReg * dt);
  else
    image.SetFillAmount(1.0f);
}

void ManaBar::OnStart() {
  auto store = profile::ProfileStore::Of(engine());
  // Cleared at the start, so in a battle scene the bar stands still until the flag becomes 1 at
  // "Battle!". "Training" fills without it.
  store.SetInt(profile::keys::kManaBarRun, 0);
  manaBarRun_ = store.HoldInt(profile::keys::kManaBarRun);
  image_ = object().GetComponent<engine::ui::Image>();
  sceneName = engine().ActiveSceneName();
  const int reg =
      profile::ReadStat(store.GetString(profile::keys::kStats), profile::Stat::ManaRegeneration)
          .value_or(0);
  manaReg = RegenerationPerSecond(static_cast<float>(reg));
}

void ManaBar::OnUpdate() {
  const bool battle =
      sceneName == "Battle" || sceneName == "BattleHero" || sceneName == "BattleRaid";
  if (sceneName != "Training" && !(battle && manaBarRun_.Get() == 1)) return;
  engine::ui::Image* image = image_.Get();
  if (image == nullptr) return;
  Refill(*image, manaReg, engine().time().deltaTime);
  // Rounded down, so a point shows once it is complete: a fill of 0.79 reads 7.
  if (manaAmount)
    manaAmount->text = std::to_string(static_cast<int>(std::floor(image->fillAmount() * 10)));
}

}  // namespace skirmish::battle
