// A sound held in memory: PCM samples at a sample rate, mono or stereo. Every sound of the game is
// synthesised (see clip_synth.h), so a clip is plain data that any audio backend can play. A
// synthesised clip is deferred: it knows its name and length at once but makes its samples the
// first time they are read, which only a real audio output does; the silent output (headless
// runs, tests) never reads them, so it never pays for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

class AudioClip {
 public:
  using Recipe = std::function<std::vector<float>()>;

  std::string name;
  int sampleRate = kAudioSampleRate;
  int channels = 1;  // 1 mono, 2 stereo (interleaved left, right)

  AudioClip() = default;
  // A clip of `frames` frames whose samples `recipe` makes when they are first read (it is then
  // dropped); samples it makes beyond or short of `frames` are cut or padded with silence.
  static AudioClip Deferred(std::string name, int channels, size_t frames, Recipe recipe);

  // -1..1. Reading them makes a deferred clip's samples now.
  const std::vector<float>& Samples() const;
  std::vector<float>& MutableSamples();
  // False while a deferred clip has not made its samples yet.
  bool Ready() const { return !recipe_; }

  // Known without making the samples.
  size_t FrameCount() const;
  double LengthSeconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
  // The largest absolute sample value.
  float Peak() const;
  // Samples as signed 16-bit, clamped to the representable range.
  std::vector<int16_t> ToInt16() const;
  static AudioClip FromInt16(std::string name, std::span<const int16_t> samples, int channels,
                             int sampleRate = kAudioSampleRate);

 private:
  void Make() const;

  mutable std::vector<float> samples_;
  mutable Recipe recipe_;  // set while deferred
  size_t deferredFrames_ = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip as a 16-bit PCM RIFF/WAVE file image, the form audio libraries load from memory.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
