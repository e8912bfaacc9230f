/*
 * Builds each menu sound on the first call of its function and keeps it in a function-local
 * static, so later calls return the same shared clip without synthesizing it again.
 */
#include "menu/mainmenu/menu_sounds.h"

#include <memory>

#include "engine/audio/clip_synth.h"

namespace skirmish::menu {

const engine::AudioClipPtr& MenuClickSound() {
  static const engine::AudioClipPtr click =
      std::make_shared<const engine::AudioClip>(engine::synth::Click("MenuClick"));
  return click;
}

const engine::AudioClipPtr& MenuMusic() {
  static const engine::AudioClipPtr music = [] {
    engine::synth::MusicSpec spec;
    spec.bpm = 88;
    spec.seed = 7;
    spec.minor = false;
    return std::make_shared<const engine::AudioClip>(engine::synth::MusicBed("MenuMusic", spec));
  }();
  return music;
}

}  // namespace skirmish::menu
