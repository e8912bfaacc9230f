// Sets the text of a label held by a weak handle: a label that has gone (its scene is ending, or
// code destroyed it) is skipped instead of touched.
//
//   SetText(PlayerName, store.GetString(keys::kPlayerName));
//   SetText(rarityLabel, "Rare", TierNameColour("Rare"));  // the colour too, when one is given
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/object_ref.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"

namespace engine::ui {

inline void SetText(const ComponentRef<Label>& label, std::string_view text,
                    std::optional<Color> colour = std::nullopt) {
  if (Label* l = label.Get()) {
    l->text = text;
    if (colour) l->color = *colour;
  }
}

}  // namespace engine::ui
