// Small widgets of the menus: the click sound of a button, the start-up volume of a sound source,
// the loading screen's tip holder, a spinner and a falling fill overlay.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"
#include "engine/core/object_ref.h"

namespace engine {
class AudioSource;
}

namespace skirmish::menu {

// Plays `sound` once on each click while the sound is on. Without a `source` it takes the one on
// "SoundSource".
class AudioSoundButton : public engine::Behaviour {
 public:
  engine::AudioClipPtr sound;
  engine::ComponentRef<engine::AudioSource> source;
  std::string TypeName() const override { return "AudioSoundButton"; }

 protected:
  void OnStart() override;

 private:
  void Clicked();
};

// Sets its object's sound source to the stored `AudioVolume` once, when it first becomes active.
class AudioSourceVolume : public engine::Behaviour {
 public:
  int volume = 0;
  std::string TypeName() const override { return "AudioSourceVolume"; }
  void UpdateVolume();

 protected:
  void OnStart() override { UpdateVolume(); }
};

// One tip of the loading screen (data only).
class TextForLoading : public engine::Behaviour {
 public:
  std::string nameObject;
  std::string desc;
  std::string TypeName() const override { return "TextForLoading"; }
};

// Turns its object about z by 30 x `speed` degrees a second of game time.
class RotateZ : public engine::Behaviour {
 public:
  float speed = 1;
  std::string TypeName() const override { return "RotateZ"; }

 protected:
  void OnUpdate() override;
};

// Empties its object's image fill by 0.45 a second of game time.
class ReloadMask : public engine::Behaviour {
 public:
  std::string TypeName() const override { return "ReloadMask"; }

 protected:
  void OnUpdate() override;
};

}  // namespace skirmish::menu
