/*
 * Checks the synthesized clips by measuring their samples: length, peak, silent ends, pitch, loop
 * seam and exact repeatability. Envelope gain and mixing are tested on small hand-made inputs
 * whose results can be worked out on paper. The last two tests cover the clip's WAV encoding and
 * its 16-bit conversion. Rendering is lazy, so a readiness check has to come before the first call
 * that reads samples.
 */
#include "engine/audio/clip_synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

namespace engine::synth {
namespace {

// Rounds instead of truncating, so a product a hair below a whole number doesn't lose a frame;
// 0.03 s gives 1323 frames.
size_t FramesOf(double seconds) { return size_t(std::lround(seconds * kAudioSampleRate)); }

// Counts sign changes between neighbours, with zero counted as positive, so a full sine cycle adds
// two. The bounds index samples, which match frames only in a mono clip.
int ZeroCrossings(const AudioClip& clip, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i)
    if ((clip.Samples()[i - 1] < 0) != (clip.Samples()[i] < 0)) ++n;
  return n;
}

TEST(ClipSynth, EverySoundHasItsLengthAndVolumeStartsAndEndsSilentAndRepeatsExactly) {
  struct Case {
    const char* name;
    double seconds;
    float volume;
    std::function<AudioClip()> make;
  };
  // The drum, gong, chime and click rows repeat the default length and volume declared in the
  // header, so a changed default must be changed here too.
  const Case cases[] = {
      {"tone", 0.4, 0.7f,
       [] {
         return Tone("tone", {440, 0, 0.4f, Waveform::Square, {}, 0.7f});
       }},
      {"noise", 0.25, 0.5f, [] { return NoiseBurst("noise", 0.25f, 0.5f, 0.3f, 7); }},
      {"drum", 0.35, 0.9f, [] { return DrumHit("drum"); }},
      {"gong", 2.5, 0.8f, [] { return Gong("gong"); }},
      {"chime", 0.8, 0.7f, [] { return Chime("chime"); }},
      {"click", 0.03, 0.6f, [] { return Click("click"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AudioClip clip = c.make();
    EXPECT_EQ(clip.name, c.name);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, kAudioSampleRate);
    EXPECT_EQ(clip.FrameCount(), FramesOf(c.seconds));
    EXPECT_FALSE(clip.Ready());  // nothing made until the samples are read
    // Peak() reads the samples and so renders the clip; the frame count, already known before,
    // must come out the same afterwards.
    EXPECT_LE(clip.Peak(), c.volume + 1e-4f);
    EXPECT_TRUE(clip.Ready());
    EXPECT_EQ(clip.FrameCount(), FramesOf(c.seconds));
    EXPECT_GT(clip.Peak(), 0.5f * c.volume);
    EXPECT_NEAR(clip.Samples().front(), 0, 1e-3);
    EXPECT_NEAR(clip.Samples().back(), 0, 1e-3);
    // A second, separately made clip must match bit for bit, not merely closely.
    EXPECT_EQ(c.make().Samples(), clip.Samples());
  }
}

TEST(ClipSynth, ToneHasItsPitchAndGlides) {
  AudioClip steady = Tone("a", {440, 0, 1, Waveform::Sine, {0.001f, 0, 1, 0.001f}, 1});
  // 440 cycles in one second cross zero twice each, hence 880. The envelope is never negative, so
  // it can't add crossings.
  EXPECT_NEAR(ZeroCrossings(steady, 0, steady.FrameCount()), 880, 4);
  AudioClip glide = Tone("up", {200, 800, 1, Waveform::Sine, {0.001f, 0, 1, 0.001f}, 1});
  size_t tenth = glide.FrameCount() / 10;
  // The pitch climbs 60 Hz per tenth: 200 to 260 Hz gives 23 cycles or 46 crossings, and 740 to
  // 800 Hz gives 77 cycles or 154.
  int early = ZeroCrossings(glide, 0, tenth), late = ZeroCrossings(glide, 9 * tenth, 10 * tenth);
  EXPECT_NEAR(early, 46, 3);  // a tenth of a second at a mean 230 Hz
  EXPECT_NEAR(late, 154, 3);  // and at 770 Hz
}

TEST(ClipSynth, EnvelopeRisesHoldsAndReleasesToSilence) {
  // In a 1 s sound the release starts at 0.8 s, so at 0.9 s it is halfway down from the sustain
  // level: 0.5 * 0.5 = 0.25.
  Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
  EXPECT_FLOAT_EQ(env.At(0, 1), 0);
  EXPECT_FLOAT_EQ(env.At(0.05f, 1), 0.5f);
  EXPECT_FLOAT_EQ(env.At(0.1f, 1), 1);
  EXPECT_FLOAT_EQ(env.At(0.5f, 1), 0.5f);
  EXPECT_NEAR(env.At(0.9f, 1), 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(env.At(1, 1), 0);
  EXPECT_FLOAT_EQ(env.At(-0.1f, 1), 0);
}

TEST(ClipSynth, MusicBedLastsWholeBarsLoopsCleanlyAndDependsOnItsSeed) {
  MusicSpec spec;
  spec.bpm = 120;
  spec.bars = 2;
  AudioClip bed = MusicBed("bed", spec);
  EXPECT_EQ(bed.channels, 2);
  // At 120 bpm a beat lasts 0.5 s, so two bars of four beats take 4 s: 176400 frames, and twice as
  // many samples in stereo.
  EXPECT_EQ(bed.FrameCount(), FramesOf(2 * 4 * 0.5));
  EXPECT_EQ(bed.Samples().size(), 2 * FramesOf(2 * 4 * 0.5));
  EXPECT_NEAR(bed.Peak(), spec.volume, 1e-4);
  // The first two and last two samples are the left and right sides of the first and last frames.
  for (size_t i : {size_t(0), size_t(1), bed.Samples().size() - 2, bed.Samples().size() - 1})
    EXPECT_NEAR(bed.Samples()[i], 0, 1e-3) << i;  // the seam of the loop
  EXPECT_EQ(MusicBed("bed", spec).Samples(), bed.Samples());
  spec.seed = 99;
  EXPECT_NE(MusicBed("bed", spec).Samples(), bed.Samples());
  spec.stereo = false;
  EXPECT_EQ(MusicBed("bed", spec).channels, 1);
}

TEST(ClipSynth, MixIntoGrowsTheTargetAndSpreadsMonoOverStereo) {
  AudioClip target;
  target.channels = 2;
  target.MutableSamples() = {0.1f, 0.2f};
  AudioClip mono;
  mono.MutableSamples() = {0.5f, 1.0f};
  // The offset is exactly one frame, so the mono clip lands just after the target's only frame and
  // grows it to three. Each mono sample is halved by the gain and written to both sides.
  MixInto(target, mono, 1.0f / kAudioSampleRate, 0.5f);
  EXPECT_EQ(target.Samples(), (std::vector<float>{0.1f, 0.2f, 0.25f, 0.25f, 0.5f, 0.5f}));
  AudioClip down;
  MixInto(down, target, 0);
  ASSERT_EQ(down.Samples().size(), 3u);
  // The mean of 0.1 and 0.2.
  EXPECT_FLOAT_EQ(down.Samples()[0], 0.15f);
}

TEST(AudioClip, WavImageHasAHeaderThatMatchesTheClip) {
  AudioClip clip;
  clip.channels = 2;
  // Five samples make two whole stereo frames: 4 samples of 2 bytes, the 8 data bytes expected
  // after the 44-byte header.
  clip.MutableSamples() = {0.0f, 1.0f, -1.0f, 2.0f, 0.5f};  // the odd last sample is no whole frame
  std::vector<uint8_t> wav = EncodeWav(clip);
  auto u32 = [&](size_t at) {
    return uint32_t(wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | wav[at + 3] << 24);
  };
  auto u16 = [&](size_t at) { return uint16_t(wav[at] | wav[at + 1] << 8); };
  ASSERT_EQ(wav.size(), 44u + 8u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(u32(4), wav.size() - 8);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  EXPECT_EQ(u16(22), 2);           // channels
  EXPECT_EQ(u32(24), 44100u);      // rate
  EXPECT_EQ(u32(28), 44100u * 4);  // bytes per second
  EXPECT_EQ(u16(34), 16);          // bits
  EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
  EXPECT_EQ(u32(40), 8u);
  // Data starts at byte 44, so offsets 46, 48 and 50 hold the second to fourth samples. Full scale
  // is 32767 both ways, so -1 never becomes -32768.
  EXPECT_EQ(int16_t(u16(46)), 32767);
  EXPECT_EQ(int16_t(u16(48)), -32767);
  EXPECT_EQ(int16_t(u16(50)), 32767);  // 2.0 clamped
}

TEST(AudioClip, Int16RoundTripKeepsTheSamples) {
  AudioClip clip = Chime("c", 660, 0.1f);
  AudioClip back = AudioClip::FromInt16("c", clip.ToInt16(), 1);
  ASSERT_EQ(back.Samples().size(), clip.Samples().size());
  // The tolerance is one 16-bit step, the most a sample may move in the conversion.
  for (size_t i = 0; i < clip.Samples().size(); ++i)
    ASSERT_NEAR(back.Samples()[i], clip.Samples()[i], 1.0f / 32767);
  EXPECT_DOUBLE_EQ(back.LengthSeconds(), clip.LengthSeconds());
}

}  // namespace
}  // namespace engine::synth
