/*
 * Synthesises sounds from oscillators, noise and decay curves. The public generators at the end
 * work out a clip's length and wrap their arguments in a recipe; the Make functions do the work
 * when the samples are first read. Those render a mono clip frame by frame, set its level and fade
 * its edges, while the music bed mixes many such clips into one with MixInto. Noise comes from
 * seeded generators, so the same arguments repeat the same random sequence. The length promised up
 * front has to match the one rendered later, or the clip is cut or padded.
 */
#include "engine/audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kEdgeFade =
    0.003f;  // seconds faded in and out so no sound starts or ends with a pop

// xorshift64*: small, fast and the same on every machine.
class Noise {
 public:
  // A zero state would stay zero through every shift and xor, giving no noise at all, so seed 0 is
  // swapped for a fixed constant.
  explicit Noise(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}
  uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545f4914f6cdd1dull;
  }
  // The top 24 bits fit a float exactly. Divided by 2^23 they span 0 up to just under 2, so the
  // result can be -1 but never 1.
  float Bipolar() { return float(Next() >> 40) / float(1 << 23) - 1.0f; }  // -1..1
  // n must be above 0, as it is the divisor.
  int Below(int n) { return int(Next() % uint64_t(n)); }

 private:
  uint64_t state_;
};

size_t Frames(float seconds) {
  // Rounds to the nearest frame: 0.003 s is 132.3 frames and becomes 132. Negative times give 0.
  return size_t(std::lround(std::max(seconds, 0.0f) * kAudioSampleRate));
}

AudioClip Blank(std::string name, float seconds, int channels = 1) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.channels = channels;
  clip.MutableSamples().assign(Frames(seconds) * size_t(channels), 0.0f);
  return clip;
}

// Mono clip of fn(t) for every frame.
template <typename Fn>
AudioClip Render(std::string name, float seconds, Fn&& fn) {
  AudioClip clip = Blank(std::move(name), seconds);
  std::vector<float>& samples = clip.MutableSamples();
  // Calls fn once per frame in rising order. Generators depend on this, because their lambdas
  // carry phase, filter and noise state from one frame to the next.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = fn(float(i) / kAudioSampleRate);
  return clip;
}

void FadeEdges(AudioClip& clip) {
  size_t frames = clip.FrameCount();
  // At most half the clip, so the two ramps never overlap: 100 frames fade over 50 at each end. A
  // single frame gives a fade of 0 and is left alone.
  size_t fade = std::min(Frames(kEdgeFade), frames / 2);
  int ch = clip.channels;
  std::vector<float>& samples = clip.MutableSamples();
  for (size_t i = 0; i < fade; ++i) {
    // Zero at i = 0, so the outermost frame on each side becomes exactly silent.
    float g = float(i) / float(fade);
    for (int c = 0; c < ch; ++c) {
      samples[i * ch + c] *= g;
      samples[(frames - 1 - i) * ch + c] *= g;
    }
  }
}

// Decay rate that brings a sound to about -60 dB at `seconds`.
float DecayRate(float seconds) { return 6.9f / std::max(seconds, 1e-3f); }

// Expects a phase in cycles from 0 up to 1, wrapped by the caller, since the shapes other than
// sine do not repeat outside it. The triangle runs from -1 at phase 0 through 0 at 0.25 to 1 at
// 0.5.
float Wave(Waveform w, float phase) {
  switch (w) {
    case Waveform::Sine:
      return std::sin(kTwoPi * phase);
    case Waveform::Square:
      return phase < 0.5f ? 1.0f : -1.0f;
    case Waveform::Triangle:
      return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Waveform::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0;
}

float Semitones(float base, int semis) { return base * std::pow(2.0f, float(semis) / 12.0f); }

}  // namespace

float Envelope::At(float t, float length) const {
  if (t < 0 || t >= length) return 0;
  float g;
  // With attack 0.01, decay 0.1 and sustain 0.6, t = 0.06 is halfway down the decay and gives 0.8.
  // A zero attack or decay fails its comparison, so neither is ever divided by.
  if (t < attack)
    g = t / attack;
  else if (t < attack + decay)
    g = 1.0f - (1.0f - sustain) * (t - attack) / decay;
  else
    g = sustain;
  // Release multiplies the level instead of being a stage of its own, so a note too short for all
  // its stages still falls towards zero at its end.
  if (release > 0) g *= std::min(1.0f, (length - t) / release);
  return std::clamp(g, 0.0f, 1.0f);
}

// Adds source on top of what target holds, lengthening target with silence if needed but never
// shortening it. Sums are not clamped, so callers mixing many parts have to level the result
// afterwards.
void MixInto(AudioClip& target, const AudioClip& source, float atSeconds, float gain) {
  if (target.channels < 1) target.channels = 1;
  const int tc = target.channels, sc = std::max(source.channels, 1);
  const size_t start = Frames(atSeconds);
  const size_t frames = source.FrameCount();
  const std::vector<float>& from = source.Samples();
  std::vector<float>& to = target.MutableSamples();
  // A 2205-frame source placed at 0.5 s starts at frame 22050, so target needs at least 24255
  // frames.
  if (target.FrameCount() < start + frames) to.resize((start + frames) * tc, 0.0f);
  for (size_t f = 0; f < frames; ++f) {
    for (int c = 0; c < tc; ++c) {
      float s;
      if (sc == tc)
        s = from[f * sc + c];
      else if (sc == 1)
        s = from[f];
      else {  // stereo (or more) into fewer channels: the average
        s = 0;
        for (int k = 0; k < sc; ++k) s += from[f * sc + k];
        s /= float(sc);
      }
      to[(start + f) * tc + c] += s * gain;
    }
  }
}

void Normalize(AudioClip& clip, float peak) {
  float p = clip.Peak();
  // A silent clip has no peak to scale from, and dividing by it would fill the samples with
  // invalid values.
  if (p <= 0) return;
  float k = peak / p;
  for (float& s : clip.MutableSamples()) s *= k;
}

namespace {

// The generators, each making its samples at once.

AudioClip MakeTone(std::string name, const ToneSpec& spec) {
  // An end frequency of 0 or less means no glide.
  const float f0 = spec.frequency, f1 = spec.endFrequency > 0 ? spec.endFrequency : f0;
  const float len = std::max(spec.seconds, 0.0f);
  float phase = 0;
  AudioClip clip = Render(std::move(name), len, [&](float t) {
    float s = Wave(spec.wave, phase) * spec.envelope.At(t, len);
    float f = len > 0 ? f0 + (f1 - f0) * (t / len) : f0;
    // Phase is accumulated because the frequency moves: gliding from 440 to 880, it is 660
    // halfway. Computing the phase as f times t would make the pitch overshoot.
    phase += f / kAudioSampleRate;
    phase -= std::floor(phase);
    return s * spec.volume;
  });
  FadeEdges(clip);
  return clip;
}

AudioClip MakeNoiseBurst(std::string name, float seconds, float volume, float brightness,
                         uint64_t seed) {
  Noise noise(seed);
  // The lower bound keeps the filter moving; at 0 its output would stay silent. At 1 the noise
  // passes unfiltered.
  const float a = std::clamp(brightness, 0.02f, 1.0f), k = DecayRate(seconds);
  float low = 0;
  AudioClip clip = Render(std::move(name), seconds, [&](float t) {
    low += a * (noise.Bipolar() - low);  // one-pole low-pass: less brightness, darker noise
    float env = std::min(1.0f, t / 0.002f) * std::exp(-k * t);
    return low * env;
  });
  // Filtering lowers the level by an amount that depends on brightness, so the peak is set
  // afterwards. The edge fade follows, and can lower a peak that lies in the first 3 ms.
  Normalize(clip, volume);
  FadeEdges(clip);
  return clip;
}

AudioClip MakeDrumHit(std::string name, float pitch, float seconds, float volume) {
  Noise noise(0xd7u);
  const float k = DecayRate(seconds);
  float phase = 0;
  AudioClip clip = Render(std::move(name), seconds, [&](float t) {
    // Starts at 2.5 times pitch and is nearly settled after 0.1 s: for pitch 100, from 250 Hz to
    // about 107.
    float f = pitch * (1.0f + 1.5f * std::exp(-t * 30.0f));  // the skin's pitch falls as it settles
    phase += f / kAudioSampleRate;
    phase -= std::floor(phase);
    float body = std::sin(kTwoPi * phase) * std::exp(-k * t);
    float skin = noise.Bipolar() * 0.35f * std::exp(-t * 60.0f);
    return (body + skin) * std::min(1.0f, t / 0.001f);
  });
  Normalize(clip, volume);
  FadeEdges(clip);
  return clip;
}

AudioClip MakeGong(std::string name, float pitch, float seconds, float volume) {
  // Inharmonic partials, each with a slightly detuned twin so the tone shimmers.
  static constexpr std::array<std::pair<float, float>, 6> kPartials{
      {{1.0f, 1.0f}, {1.48f, 0.6f}, {2.02f, 0.5f}, {2.74f, 0.35f}, {3.3f, 0.25f}, {4.1f, 0.15f}}};
  Noise noise(0x60u);
  const float k = DecayRate(seconds);
  AudioClip clip = Render(std::move(name), seconds, [&](float t) {
    float s = 0;
    for (size_t i = 0; i < kPartials.size(); ++i) {
      auto [ratio, amp] = kPartials[i];
      float f = pitch * ratio;
      float decay = std::exp(-k * t * (1.0f + 0.35f * float(i)));  // high partials die first
      // The twin lies 0.7 Hz higher, so each pair swells and fades about every 1.4 s. The factor
      // 0.5 keeps the pair's sum within amp.
      s += amp * decay * 0.5f * (std::sin(kTwoPi * f * t) + std::sin(kTwoPi * (f + 0.7f) * t));
    }
    s += noise.Bipolar() * 0.4f * std::exp(-t * 45.0f);  // the mallet's strike
    return s * std::min(1.0f, t / 0.01f);
  });
  Normalize(clip, volume);
  FadeEdges(clip);
  return clip;
}

AudioClip MakeChime(std::string name, float pitch, float seconds, float volume) {
  static constexpr std::array<std::pair<float, float>, 4> kPartials{
      {{1.0f, 1.0f}, {2.0f, 0.5f}, {3.0f, 0.25f}, {4.2f, 0.12f}}};
  const float k = DecayRate(seconds);
  AudioClip clip = Render(std::move(name), seconds, [&](float t) {
    float s = 0;
    for (size_t i = 0; i < kPartials.size(); ++i) {
      auto [ratio, amp] = kPartials[i];
      // Higher partials fade faster, the last at 2.8 times the rate of the first, so the tone
      // grows purer as it rings.
      s += amp * std::sin(kTwoPi * pitch * ratio * t) * std::exp(-k * t * (1.0f + 0.6f * float(i)));
    }
    return s * std::min(1.0f, t / 0.002f);
  });
  Normalize(clip, volume);
  FadeEdges(clip);
  return clip;
}

AudioClip MakeClick(std::string name, float seconds, float volume) {
  Noise noise(0xc1u);
  const float k = DecayRate(seconds);
  AudioClip clip = Render(std::move(name), seconds, [&](float t) {
    // There is no attack ramp here; the onset is softened by FadeEdges alone.
    float tick = std::sin(kTwoPi * 1800.0f * t) + 0.5f * noise.Bipolar();
    return tick * std::exp(-k * t);
  });
  Normalize(clip, volume);
  FadeEdges(clip);
  return clip;
}

AudioClip MakeMusicBed(std::string name, const MusicSpec& spec) {
  // Chord roots in semitones above the tonic, four bars to a phrase.
  static constexpr std::array<std::array<int, 4>, 3> kMinor{
      {{0, 8, 3, 10}, {0, 5, 10, 3}, {0, 8, 5, 7}}};
  static constexpr std::array<std::array<int, 4>, 3> kMajor{
      {{0, 9, 5, 7}, {0, 5, 9, 7}, {0, 7, 9, 5}}};
  // Whether the chord on a degree is minor, by key (degrees not in the tables sound major).
  auto minorChord = [&](int degree) {
    // These are the degrees whose third is lowered: in minor, degree 5 gives 5, 8, 12, while
    // degree 8 gives the major chord 8, 12, 15.
    if (spec.minor) return degree == 0 || degree == 5 || degree == 7;
    return degree == 2 || degree == 4 || degree == 9;
  };

  // One generator serves the whole bed, drawn in a fixed order: the progression, then for each
  // beat a hat seed, a coin toss and perhaps a bell note. Adding or moving a draw changes the
  // music of every seed.
  Noise rng(spec.seed);
  const auto& progression = (spec.minor ? kMinor : kMajor)[size_t(rng.Below(3))];
  const float beat = 60.0f / std::max(spec.bpm, 1.0f);
  const float bar = 4 * beat;
  const int bars = std::max(spec.bars, 1);
  const int channels = spec.stereo ? 2 : 1;
  AudioClip bed = Blank(std::move(name), bar * float(bars), channels);
  // Taken before mixing, because MixInto may lengthen the bed.
  const size_t frames = bed.FrameCount();

  // Stereo placement of a mono part: a simple balance, kept in the centre for mono beds.
  auto place = [&](const AudioClip& part, float at, float gain, float pan) {
    if (channels == 1) {
      MixInto(bed, part, at, gain);
      return;
    }
    AudioClip wide;
    wide.channels = 2;
    const std::vector<float>& mono = part.Samples();
    std::vector<float>& stereo = wide.MutableSamples();
    stereo.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
      // Positive pan lowers the left side and negative pan the right: 0.4 gives left 0.6 and right
      // 1. The nearer side keeps its full level.
      stereo[2 * i] = mono[i] * (1.0f - std::max(pan, 0.0f));
      stereo[2 * i + 1] = mono[i] * (1.0f + std::min(pan, 0.0f));
    }
    MixInto(bed, wide, at, gain);
  };

  // The pad's first and last times follow the bar, 0.7 s each for a 2 s bar, so chords swell with
  // the tempo. Bass and bell use fixed times.
  const Envelope padEnv{0.35f * bar, 0.1f, 1.0f, 0.35f * bar};
  const Envelope bassEnv{0.01f, 0.1f, 0.6f, 0.08f};
  const Envelope bellEnv{0.005f, 0.2f, 0.3f, 0.2f};
  for (int b = 0; b < bars; ++b) {
    const float at = bar * float(b);
    const int degree = progression[size_t(b) % progression.size()];
    const std::array<int, 3> chord{degree, degree + (minorChord(degree) ? 3 : 4), degree + 7};
    for (size_t n = 0; n < chord.size(); ++n) {
      AudioClip pad =
          MakeTone("", {Semitones(spec.root * 2, chord[n]), 0, bar, Waveform::Triangle, padEnv, 1});
      // The three chord notes are spread at pans -0.4, 0 and 0.4.
      place(pad, at, 0.22f, (float(n) - 1.0f) * 0.4f);
    }
    for (int beatIndex = 0; beatIndex < 4; ++beatIndex) {
      const float t = at + beat * float(beatIndex);
      // Bass falls on the first and third beats, and its 0.45 of a beat leaves a gap before the
      // next sound.
      if (beatIndex % 2 == 0) {
        AudioClip bass = MakeTone(
            "", {Semitones(spec.root, degree), 0, 0.45f * beat, Waveform::Sine, bassEnv, 1});
        place(bass, t, 0.5f, 0);
      }
      // A fresh seed for each hat keeps them from being identical copies.
      AudioClip hat = MakeNoiseBurst("", 0.05f, 1, 1, rng.Next());
      place(hat, t + beat / 2, 0.08f, 0.25f);
      if (rng.Below(2) == 0) {  // a sparse bell melody on chord tones, two octaves up
        int note = chord[size_t(rng.Below(3))];
        AudioClip bell = MakeTone(
            "", {Semitones(spec.root * 4, note), 0, 0.6f * beat, Waveform::Sine, bellEnv, 1});
        place(bell, t, 0.18f, -0.2f);
      }
    }
  }
  // Rounding of note starts may reach a frame past the last bar; the phrase length is exact.
  bed.MutableSamples().resize(frames * size_t(channels));
  // The layers are mixed at fixed gains and can sum past 1, so the finished bed is scaled as a
  // whole, after the cut so that only kept samples count.
  Normalize(bed, spec.volume);
  FadeEdges(bed);
  return bed;
}

// A deferred clip of `seconds` whose samples `make` makes when first read.
template <typename Make>
AudioClip Defer(std::string name, int channels, float seconds, Make make) {
  // The length is fixed now while make waits, so it must own copies of what it needs; the caller's
  // arguments may be gone by the time it runs.
  return AudioClip::Deferred(std::move(name), channels, Frames(seconds), [make = std::move(make)] {
    AudioClip clip = make();
    return std::move(clip.MutableSamples());
  });
}

}  // namespace

AudioClip Tone(std::string name, const ToneSpec& spec) {
  // The inner clip gets an empty name because only its samples are taken; the deferred clip
  // carries the real one.
  return Defer(std::move(name), 1, spec.seconds, [spec] { return MakeTone("", spec); });
}

AudioClip NoiseBurst(std::string name, float seconds, float volume, float brightness,
                     uint64_t seed) {
  return Defer(std::move(name), 1, seconds,
               [=] { return MakeNoiseBurst("", seconds, volume, brightness, seed); });
}

AudioClip DrumHit(std::string name, float pitch, float seconds, float volume) {
  return Defer(std::move(name), 1, seconds,
               [=] { return MakeDrumHit("", pitch, seconds, volume); });
}

AudioClip Gong(std::string name, float pitch, float seconds, float volume) {
  return Defer(std::move(name), 1, seconds, [=] { return MakeGong("", pitch, seconds, volume); });
}

AudioClip Chime(std::string name, float pitch, float seconds, float volume) {
  return Defer(std::move(name), 1, seconds, [=] { return MakeChime("", pitch, seconds, volume); });
}

AudioClip Click(std::string name, float seconds, float volume) {
  return Defer(std::move(name), 1, seconds, [=] { return MakeClick("", seconds, volume); });
}

AudioClip MusicBed(std::string name, const MusicSpec& spec) {
  // Has to stay in step with MakeMusicBed, including both lower bounds. At 120 bpm a beat is 0.5 s
  // and a bar 2 s, so 4 bars promise 8 s, or 352800 frames.
  const float beat = 60.0f / std::max(spec.bpm, 1.0f);  // as the bed reckons it
  const float bar = 4 * beat;
  return Defer(std::move(name), spec.stereo ? 2 : 1, bar * float(std::max(spec.bars, 1)),
               [spec] { return MakeMusicBed("", spec); });
}

}  // namespace engine::synth
