#include "engine/audio/sdl_mixer_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kStartChannels = 16;
// Past this many sounds at once a new one is dropped rather than growing the mixer for ever.
constexpr int kMaxChannels = 256;

bool gOpen = false;  // the mixer is one per process

int MixerVolume(float volume) {
  return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The sound libraries SDL loads print their own failures straight to stderr, several lines for a
// machine without a sound card. Their handlers are set here, before SDL loads them: the library
// stays loaded (never closed), so SDL's later load gets this same copy with the quiet handlers.
extern "C" void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}
extern "C" void QuietJack(const char*) {}

void QuietSoundLibraries() {
  static const bool done = [] {
    if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
      using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
      if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&QuietAlsa);
    }
    if (void* jack = dlopen("libjack.so.0", RTLD_NOW | RTLD_GLOBAL)) {
      for (const char* name : {"jack_set_error_function", "jack_set_info_function"})
        if (auto set = reinterpret_cast<void (*)(void (*)(const char*))>(dlsym(jack, name)))
          set(&QuietJack);
    }
    return true;
  }();
  (void)done;
}

}  // namespace

std::shared_ptr<SdlMixerAudio> SdlMixerAudio::Open(std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<SdlMixerAudio> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (gOpen) return fail("the audio device is already open");
  QuietSoundLibraries();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return fail(std::string("no sound device, playing silently (") + SDL_GetError() + ")");
  if (Mix_OpenAudio(kAudioSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
    std::string why = std::string("no sound device, playing silently (") + Mix_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  gOpen = true;
  std::shared_ptr<SdlMixerAudio> audio(new SdlMixerAudio());
  audio->channelOwner_.assign(size_t(Mix_AllocateChannels(kStartChannels)), 0);
  return audio;
}

SdlMixerAudio::~SdlMixerAudio() {
  Mix_HaltChannel(-1);
  for (auto& [_, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  gOpen = false;
}

Mix_Chunk* SdlMixerAudio::ChunkFor(const AudioClipPtr& clip) {
  auto it = chunks_.find(clip.get());
  // The address may belong to a clip freed since; the weak pointer tells.
  if (it != chunks_.end() && it->second.clip.lock() == clip) return it->second.chunk;
  // Chunks of clips that are gone are no longer played by any voice (a voice keeps its clip).
  for (auto i = chunks_.begin(); i != chunks_.end();) {
    if (i->second.clip.expired()) {
      Mix_FreeChunk(i->second.chunk);
      i = chunks_.erase(i);
    } else {
      ++i;
    }
  }
  // A WAV image in memory: the mixer converts it to the device's format as it loads.
  std::vector<uint8_t> wav = EncodeWav(*clip);
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), int(wav.size())), 1);
  if (chunk == nullptr) {
    SDL_Log("audio: cannot load clip \"%s\": %s", clip->name.c_str(), Mix_GetError());
    return nullptr;
  }
  chunks_[clip.get()] = Chunk{clip, chunk};
  return chunk;
}

int SdlMixerAudio::ChannelOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return -1;
  int ch = it->second.channel;
  return ch >= 0 && size_t(ch) < channelOwner_.size() && channelOwner_[size_t(ch)] == voice ? ch
                                                                                            : -1;
}

int SdlMixerAudio::FreeChannel() {
  for (int ch = 0; ch < ChannelCount(); ++ch)
    if (!Mix_Playing(ch)) return ch;  // a paused channel counts as playing, so it is kept
  if (ChannelCount() >= kMaxChannels) return -1;
  int first = ChannelCount();
  channelOwner_.resize(size_t(Mix_AllocateChannels(std::min(first * 2, kMaxChannels))), 0);
  return first < ChannelCount() ? first : -1;
}

VoiceId SdlMixerAudio::CreateVoice() {
  VoiceId id = nextVoice_++;
  voices_.emplace(id, Voice{});
  return id;
}

void SdlMixerAudio::DestroyVoice(VoiceId voice) {
  Stop(voice);
  voices_.erase(voice);
}

void SdlMixerAudio::Play(VoiceId voice, AudioClipPtr clip, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  int ch = ChannelOf(voice);
  if (ch >= 0) {
    Mix_HaltChannel(ch);
    channelOwner_[size_t(ch)] = 0;
  }
  v.clip = std::move(clip);
  v.channel = -1;
  if (!v.clip) return;
  Mix_Chunk* chunk = ChunkFor(v.clip);
  if (chunk == nullptr) return;
  if (ch < 0) ch = FreeChannel();
  if (ch < 0) return;  // every channel busy: this sound is dropped
  // The volume goes first: set after the start, the sound's first samples could play at the
  // channel's previous volume.
  Mix_Volume(ch, MixerVolume(v.volume));
  if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return;
  channelOwner_[size_t(ch)] = voice;
  v.channel = ch;
}

void SdlMixerAudio::Prepare(const AudioClipPtr& clip) {
  if (clip) ChunkFor(clip);
}

void SdlMixerAudio::Pause(VoiceId voice) {
  if (int ch = ChannelOf(voice); ch >= 0 && Mix_Playing(ch)) Mix_Pause(ch);
}

void SdlMixerAudio::Resume(VoiceId voice) {
  if (int ch = ChannelOf(voice); ch >= 0 && Mix_Paused(ch)) Mix_Resume(ch);
}

void SdlMixerAudio::Stop(VoiceId voice) {
  if (int ch = ChannelOf(voice); ch >= 0) {
    Mix_HaltChannel(ch);
    channelOwner_[size_t(ch)] = 0;
  }
}

void SdlMixerAudio::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = std::clamp(volume, 0.0f, 1.0f);
  if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixerVolume(it->second.volume));
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

bool SdlMixerAudio::IsPaused(VoiceId voice) const {
  int ch = ChannelOf(voice);
  return ch >= 0 && Mix_Playing(ch) && Mix_Paused(ch);
}

}  // namespace engine
