// A sound held in memory: PCM samples at a sample rate, mono or stereo. Every sound of the game is
// synthesised (see clip_synth.h), so a clip is plain data that any audio backend can play.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
  std::string name;
  int sampleRate = kAudioSampleRate;
  int channels = 1;            // 1 mono, 2 stereo (interleaved left, right)
  std::vector<float> samples;  // -1..1

  size_t FrameCount() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
  double LengthSeconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
  // The largest absolute sample value.
  float Peak() const;
  // Samples as signed 16-bit, clamped to the representable range.
  std::vector<int16_t> ToInt16() const;
  static AudioClip FromInt16(std::string name, std::span<const int16_t> samples, int channels,
                             int sampleRate = kAudioSampleRate);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// The clip as a 16-bit PCM RIFF/WAVE file image, the form audio libraries load from memory.
std::vector<uint8_t> EncodeWav(const AudioClip& clip);

}  // namespace engine
