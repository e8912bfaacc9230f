// A sound source on an object: one main clip (played, paused, stopped, optionally looping) and any
// number of one-shots laid over it. Volume and mute apply to every sound of the source, also to
// those already playing. A source plays only while it is active and enabled; switching it off (or
// destroying its object) ends all of its sounds. It reaches the device through engine().audio().
// When it first goes live (for a scene's sources, as the scene loads) it has the device prepare
// its clip, so the first play does not synthesise inside a frame.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  bool loop = false;
  // Play the clip when the source becomes active and enabled for the first time.
  bool playOnStart = false;

  std::string TypeName() const override { return "AudioSource"; }

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  bool mute() const { return mute_; }
  void SetMute(bool mute);

  // Plays `clip` from the start; a source paused on that same clip continues instead. Does nothing
  // without a clip or while the source is not active and enabled.
  void Play();
  void Pause();
  void Stop();
  // Plays `oneShot` once over whatever the source is playing, at the source's volume times
  // `volumeScale` (at least 0; the result is at most 1). Play, Pause and Stop leave it alone.
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

  // The main clip is playing (not paused, not stopped, not at its end).
  bool isPlaying() const;
  bool isPaused() const;
  // One-shots still sounding.
  int oneShotsPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    VoiceId voice = 0;
    float scale = 1;
  };
  // The engine's system, after forgetting voices that belong to a system since replaced.
  AudioSystem& System();
  // Voices are ours only while the system that made them is still the engine's.
  bool OwnsVoices() const;
  float Effective(float scale) const;
  void ApplyVolumes();
  void ReleaseVoices();

  float volume_ = 1;
  bool mute_ = false;
  bool startedOnce_ = false;
  uint64_t systemSerial_ = 0;
  VoiceId main_ = 0;
  AudioClipPtr mainClip_;  // what main_ last started
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
