// How the reward chests name and picture a material. The chests keep spellings of their own for
// four materials ("Dense Oil", "DL6 Chipset", "Basillisk Claw", "MillenaryRelic") and load the
// claw from "Materials/BasilliskClaw"; they count the very materials of the catalogue, by its ids.
#pragma once

#include <string>
#include <string_view>

#include "profile/material_catalogue.h"

namespace skirmish::rewards {

std::string_view ChestMaterialName(const profile::Material& material);
std::string ChestMaterialPicture(const profile::Material& material);

}  // namespace skirmish::rewards
