// The audio device behind a narrow interface of voices: a voice plays one clip at a time, and a
// sound source takes as many voices as it has sounds going at once. The window build mixes through
// SDL2_mixer (sdl_mixer_audio.h); headless runs are silent.
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

namespace engine {

// 0 is never a voice.
using VoiceId = uint64_t;

class AudioSystem {
 public:
  AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;
  virtual ~AudioSystem() = default;

  // Every call below ignores a voice the system does not know (0, destroyed, or another system's).
  virtual VoiceId CreateVoice() = 0;
  virtual void DestroyVoice(VoiceId voice) = 0;
  // Starts `clip` from its beginning, replacing whatever the voice played.
  virtual void Play(VoiceId voice, AudioClipPtr clip, bool loop) = 0;
  virtual void Pause(VoiceId voice) = 0;
  // Continues a paused voice where it stopped; does nothing to any other.
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // 0..1 (clamped); applies at once, also to a sound already playing.
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Readies what playing `clip` needs (a real device: its samples, made and converted), so the
  // clip's first play costs a frame nothing; sources call it as their scene loads. The silent
  // output needs nothing, so it makes nothing.
  virtual void Prepare(const AudioClipPtr& clip) { (void)clip; }
  // Started, not paused, not stopped, and (unless looping) not yet at the end of its clip.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual bool IsPaused(VoiceId voice) const = 0;

  // Unique per system ever made, so a holder of voice ids notices when the engine's system was
  // replaced (the old ids mean nothing to the new one).
  uint64_t serial() const { return serial_; }

 private:
  uint64_t serial_;
};

// Plays nothing, but keeps each voice's state as a real device would: a non-looping clip stops
// counting as playing once its length has passed on the system's clock. The default clock is the
// machine's steady clock; a headless run or a test can hand in its own (seconds, never falling).
class SilentAudio : public AudioSystem {
 public:
  using ClockFn = std::function<double()>;
  SilentAudio();
  explicit SilentAudio(ClockFn clock);

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, AudioClipPtr clip, bool loop) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  bool IsPaused(VoiceId voice) const override;

  // For tests: how many voices exist and play now, and a voice's volume (-1 when unknown).
  size_t VoiceCount() const { return voices_.size(); }
  size_t PlayingVoiceCount() const;
  float VoiceVolume(VoiceId voice) const;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    State state = State::Stopped;
    double startedAt = 0;  // clock time at which position 0 played (shifted by pauses)
    double pausedAt = 0;   // position in seconds while paused
  };
  bool Ended(const Voice& v, double position) const;

  ClockFn clock_;
  std::unordered_map<VoiceId, Voice> voices_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
