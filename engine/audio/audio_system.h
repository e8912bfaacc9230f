// The audio device behind a narrow interface: the window build mixes through SDL2_mixer, headless
// runs are silent. (Being written.)
#pragma once

namespace engine {

class AudioSystem {
 public:
  virtual ~AudioSystem() = default;
};

// Plays nothing; the default, and what headless runs use.
class SilentAudio : public AudioSystem {};

}  // namespace engine
