/*
 * Keeps a clip's samples either made or still pending behind a recipe, and converts them to and
 * from 16-bit integers and into a WAV image. Samples and MutableSamples both go through Make,
 * which runs the recipe once and leaves an ordinary clip behind. FrameCount answers in either
 * state, and EncodeWav relies on that answer matching what Make delivers. Since Make changes
 * mutable members inside const calls, a first read counts as a write when threads share a clip.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AudioClip AudioClip::Deferred(std::string name, int channels, size_t frames, Recipe recipe) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = channels;
  clip.deferredFrames_ = frames;
  clip.recipe_ = std::move(recipe);
  return clip;
}

void AudioClip::Make() const {
  Recipe recipe = std::move(recipe_);
  // Cleared before the recipe runs, so a read of this clip from inside the recipe would return the
  // still empty samples instead of entering Make again.
  recipe_ = nullptr;
  samples_ = recipe();
  samples_.resize(deferredFrames_ * size_t(std::max(channels, 1)), 0.0f);
}

const std::vector<float>& AudioClip::Samples() const {
  if (recipe_) Make();
  return samples_;
}

std::vector<float>& AudioClip::MutableSamples() {
  if (recipe_) Make();
  return samples_;
}

size_t AudioClip::FrameCount() const {
  if (channels <= 0) return 0;
  return recipe_ ? deferredFrames_ : samples_.size() / size_t(channels);
}

float AudioClip::Peak() const {
  float peak = 0;
  for (float s : Samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

std::vector<int16_t> AudioClip::ToInt16() const {
  const std::vector<float>& samples = Samples();
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    float s = std::clamp(samples[i], -1.0f, 1.0f);
    // -1 maps to -32767, and 0.5 to 16384 because 16383.5 rounds away from zero.
    out[i] = int16_t(std::lround(s * 32767.0f));
  }
  return out;
}

AudioClip AudioClip::FromInt16(std::string name, std::span<const int16_t> samples, int channels,
                               int sampleRate) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = channels;
  clip.sampleRate = sampleRate;
  clip.samples_.reserve(samples.size());
  for (int16_t s : samples) clip.samples_.push_back(float(s) / 32767.0f);
  return clip;
}

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(uint8_t(v));
  out.push_back(uint8_t(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
}

}  // namespace

std::vector<uint8_t> EncodeWav(const AudioClip& clip) {
  const uint16_t channels = uint16_t(std::max(clip.channels, 1));
  const uint32_t rate = uint32_t(std::max(clip.sampleRate, 1));
  // Whole frames only: a trailing partial frame would shift the channels of a stereo stream.
  const size_t sampleCount = clip.FrameCount() * channels;
  const uint32_t dataBytes = uint32_t(sampleCount * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size does not count its own tag and size field: 44 header bytes less 8, plus the
  // data.
  PutU32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  PutU32(out, 16);
  PutU16(out, 1);  // integer PCM
  PutU16(out, channels);
  PutU32(out, rate);
  PutU32(out, rate * channels * 2);
  PutU16(out, uint16_t(channels * 2));
  PutU16(out, 16);
  PutTag(out, "data");
  PutU32(out, dataBytes);
  std::vector<int16_t> pcm = clip.ToInt16();
  // pcm can be longer than sampleCount: 5 stereo samples are 2 whole frames, so 4 are written.
  for (size_t i = 0; i < sampleCount; ++i) PutU16(out, uint16_t(pcm[i]));
  return out;
}

}  // namespace engine
