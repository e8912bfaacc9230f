// The sound device of the window build, mixed by SDL2_mixer. A clip becomes a mixer chunk the
// first time it plays or is prepared (kept while the clip lives); each playing voice takes a mixer
// channel, and more channels are allocated when all are busy, so one-shots overlay instead of
// cutting off.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_system.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerAudio : public AudioSystem {
 public:
  // Opens the default audio device (SDL's audio driver choice applies, e.g. SDL_AUDIODRIVER).
  // nullptr with the reason in `error` (one line) when there is no device, or one is already
  // open. The sound libraries' own complaints (ALSA's, JACK's) are kept off stderr.
  static std::shared_ptr<SdlMixerAudio> Open(std::string* error = nullptr);
  ~SdlMixerAudio() override;

  VoiceId CreateVoice() override;
  void DestroyVoice(VoiceId voice) override;
  void Play(VoiceId voice, AudioClipPtr clip, bool loop) override;
  void Prepare(const AudioClipPtr& clip) override;
  void Pause(VoiceId voice) override;
  void Resume(VoiceId voice) override;
  void Stop(VoiceId voice) override;
  void SetVolume(VoiceId voice, float volume) override;
  bool IsPlaying(VoiceId voice) const override;
  bool IsPaused(VoiceId voice) const override;

  int ChannelCount() const { return int(channelOwner_.size()); }

 private:
  SdlMixerAudio() = default;
  struct Voice {
    AudioClipPtr clip;
    float volume = 1;
    int channel = -1;  // the mixer channel it last played on; valid while channelOwner_ says so
  };
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const AudioClipPtr& clip);
  // The voice's channel if it still holds it.
  int ChannelOf(VoiceId voice) const;
  // A channel playing nothing, allocating more when all are busy; -1 at the limit.
  int FreeChannel();

  std::unordered_map<VoiceId, Voice> voices_;
  std::vector<VoiceId> channelOwner_;
  std::unordered_map<const AudioClip*, Chunk> chunks_;
  VoiceId nextVoice_ = 1;
};

}  // namespace engine
