/*
 * Simulates playback by arithmetic on a clock: a voice stores when its position 0 was, and its
 * progress is worked out when someone asks. Nothing ticks in the background, so a finished clip
 * keeps the state Playing and IsPlaying compares its position with its length. Pausing stores the
 * position, and resuming shifts the start time to match.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace engine {

namespace {
// Starts at 1 so that 0 can stand for no system; atomic so that systems made on different threads
// still get different serials.
std::atomic<uint64_t> gNextSerial{1};
}

AudioSystem::AudioSystem() : serial_(gNextSerial.fetch_add(1)) {}

SilentAudio::SilentAudio()
    : SilentAudio([start = std::chrono::steady_clock::now()] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      }) {}

SilentAudio::SilentAudio(ClockFn clock) : clock_(std::move(clock)) {}

VoiceId SilentAudio::CreateVoice() {
  VoiceId id = nextVoice_++;
  voices_.emplace(id, Voice{});
  return id;
}

void SilentAudio::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

void SilentAudio::Play(VoiceId voice, AudioClipPtr clip, bool loop) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Voice& v = it->second;
  v.clip = std::move(clip);
  v.loop = loop;
  // A null clip never reaches Playing, which lets Ended use v.clip without a check.
  v.state = v.clip ? State::Playing : State::Stopped;
  v.startedAt = clock_();
}

void SilentAudio::Pause(VoiceId voice) {
  auto it = voices_.find(voice);
  // IsPlaying also rejects a clip that has run out, so a finished sound cannot become paused.
  if (it == voices_.end() || !IsPlaying(voice)) return;
  it->second.pausedAt = clock_() - it->second.startedAt;
  it->second.state = State::Paused;
}

void SilentAudio::Resume(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.state != State::Paused) return;
  // Started at 0, paused at 0.6 and resumed at 10, a voice gets start time 9.4, so a 1 s clip ends
  // at 10.4.
  it->second.startedAt = clock_() - it->second.pausedAt;
  it->second.state = State::Playing;
}

void SilentAudio::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.state = State::Stopped;
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool SilentAudio::Ended(const Voice& v, double position) const {
  return !v.loop && position >= v.clip->LengthSeconds();
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end() || it->second.state != State::Playing) return false;
  return !Ended(it->second, clock_() - it->second.startedAt);
}

bool SilentAudio::IsPaused(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.state == State::Paused;
}

size_t SilentAudio::PlayingVoiceCount() const {
  return size_t(std::count_if(voices_.begin(), voices_.end(),
                              [this](const auto& kv) { return IsPlaying(kv.first); }));
}

float SilentAudio::VoiceVolume(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? -1.0f : it->second.volume;
}

}  // namespace engine
