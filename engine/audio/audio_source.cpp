/*
 * Turns play requests on a component into calls on device voices, creating a voice when a sound
 * first needs one. Calls that start sound go through System, which adopts the engine's current
 * audio system; the others check OwnsVoices first, so ids from a replaced system are not used on
 * the new one. Volume changes are pushed to the voices held, and disabling or destroying the
 * source gives them back.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace engine {

AudioSystem& AudioSource::System() {
  AudioSystem& system = engine().audio();
  // systemSerial_ starts at 0 and serials at 1, so the first call lands here too. Old ids are
  // dropped without DestroyVoice, as they mean nothing to the new system.
  if (system.serial() != systemSerial_) {
    main_ = 0;
    mainClip_.reset();
    oneShots_.clear();
    systemSerial_ = system.serial();
  }
  return system;
}

bool AudioSource::OwnsVoices() const { return engine().audio().serial() == systemSerial_; }

float AudioSource::Effective(float scale) const {
  return mute_ ? 0.0f : std::clamp(volume_ * scale, 0.0f, 1.0f);
}

void AudioSource::ApplyVolumes() {
  if (!OwnsVoices()) return;
  AudioSystem& system = engine().audio();
  if (main_ != 0) system.SetVolume(main_, Effective(1));
  for (const OneShot& s : oneShots_) system.SetVolume(s.voice, Effective(s.scale));
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolumes();
}

void AudioSource::Play() {
  if (!clip || !IsActiveAndEnabled()) return;
  AudioSystem& system = System();
  if (main_ == 0) main_ = system.CreateVoice();
  // Clips are compared by pointer. After Stop the voice is no longer paused, so the same clip
  // starts over below.
  if (mainClip_ == clip && system.IsPaused(main_)) {
    system.Resume(main_);
    return;
  }
  system.SetVolume(main_, Effective(1));
  system.Play(main_, clip, loop);
  mainClip_ = clip;
}

void AudioSource::Pause() {
  if (main_ != 0 && OwnsVoices()) engine().audio().Pause(main_);
}

void AudioSource::Stop() {
  if (main_ != 0 && OwnsVoices()) engine().audio().Stop(main_);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  if (!oneShot || !IsActiveAndEnabled()) return;
  // Must come before the search, since it may empty oneShots_.
  AudioSystem& system = System();
  float scale = std::max(volumeScale, 0.0f);
  // A finished one-shot's voice is taken again, so a source that clicks all day keeps only as
  // many voices as it ever had sounding at once.
  auto free = std::find_if(oneShots_.begin(), oneShots_.end(),
                           [&](const OneShot& s) { return !system.IsPlaying(s.voice); });
  if (free == oneShots_.end()) free = oneShots_.insert(oneShots_.end(), {system.CreateVoice(), 1});
  // Kept unclamped above 1 so later volume changes can be recomputed: volume 0.25 with scale 2
  // gives 0.5.
  free->scale = scale;
  system.SetVolume(free->voice, Effective(scale));
  system.Play(free->voice, std::move(oneShot), false);
}

bool AudioSource::isPlaying() const {
  return main_ != 0 && OwnsVoices() && engine().audio().IsPlaying(main_);
}

bool AudioSource::isPaused() const {
  return main_ != 0 && OwnsVoices() && engine().audio().IsPaused(main_);
}

int AudioSource::oneShotsPlaying() const {
  if (!OwnsVoices()) return 0;
  const AudioSystem& system = engine().audio();
  return int(std::count_if(oneShots_.begin(), oneShots_.end(),
                           [&](const OneShot& s) { return system.IsPlaying(s.voice); }));
}

void AudioSource::OnEnable() {
  if (startedOnce_) return;
  startedOnce_ = true;
  if (clip) System().Prepare(clip);
  if (playOnStart) Play();
}

void AudioSource::ReleaseVoices() {
  if (OwnsVoices()) {
    AudioSystem& system = engine().audio();
    if (main_ != 0) system.DestroyVoice(main_);
    for (const OneShot& s : oneShots_) system.DestroyVoice(s.voice);
  }
  // With the ids cleared, a second call, such as OnDestroy after OnDisable, destroys nothing
  // twice.
  main_ = 0;
  mainClip_.reset();
  oneShots_.clear();
}

void AudioSource::OnDisable() { ReleaseVoices(); }

void AudioSource::OnDestroy() { ReleaseVoices(); }

}  // namespace engine
