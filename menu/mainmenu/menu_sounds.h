// The main menu's sounds: the button click, and the music bed, which is synthesized only when the
// music first plays (the menu builds without it).
#pragma once

#include "engine/audio/audio_clip.h"

namespace skirmish::menu {

const engine::AudioClipPtr& MenuClickSound();
const engine::AudioClipPtr& MenuMusic();

}  // namespace skirmish::menu
