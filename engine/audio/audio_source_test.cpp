#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"

namespace engine {
namespace {

AudioClipPtr SilentClip(double seconds, std::string name = "clip") {
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->MutableSamples().assign(size_t(seconds * kAudioSampleRate), 0.0f);
  return clip;
}

// An engine whose silent audio runs on a clock the test moves by hand.
struct AudioFixture : ::testing::Test {
  double now = 0;
  Engine engine;
  std::shared_ptr<SilentAudio> audio = std::make_shared<SilentAudio>([this] { return now; });
  AudioFixture() { engine.SetAudio(audio); }
  AudioSource& NewSource(AudioClipPtr clip = SilentClip(1.0)) {
    auto& s = engine.CreateObject("speaker").AddComponent<AudioSource>();
    s.clip = std::move(clip);
    return s;
  }
};

using AudioSourceTest = AudioFixture;

// Headless runs play on the silent output: a synthesised sound plays for its length there but is
// never made.
TEST_F(AudioSourceTest, TheSilentOutputPlaysSynthesisedSoundsWithoutMakingThem) {
  synth::MusicSpec spec;
  spec.bpm = 120;
  spec.bars = 1;
  auto music = std::make_shared<const AudioClip>(synth::MusicBed("MenuMusic", spec));
  auto gong = std::make_shared<const AudioClip>(synth::Gong("Gong"));
  AudioSource& s = NewSource(music);
  s.Play();
  s.PlayOneShot(gong);
  now = 1.9;
  EXPECT_TRUE(s.isPlaying());
  now = 2.1;
  EXPECT_FALSE(s.isPlaying());  // the bar of 2 s is over
  EXPECT_FALSE(music->Ready());
  EXPECT_FALSE(gong->Ready());
  EXPECT_EQ(music->name, "MenuMusic");
}

TEST_F(AudioSourceTest, PlayPauseResumeAndStop) {
  AudioSource& s = NewSource(SilentClip(1.0));
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  now = 0.6;
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(s.isPaused());
  now = 10;  // time spent paused does not count
  s.Play();  // continues where it paused: 0.4 s left
  EXPECT_TRUE(s.isPlaying());
  now = 10.35;
  EXPECT_TRUE(s.isPlaying());
  now = 10.45;
  EXPECT_FALSE(s.isPlaying());
  s.Play();  // after the end: from the start again
  now = 11.2;
  EXPECT_TRUE(s.isPlaying());
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FALSE(s.isPaused());
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndANewClipReplacesAPausedOne) {
  AudioSource& s = NewSource(SilentClip(1.0));
  s.Play();
  now = 0.8;
  s.Play();  // restart: a full second from now
  now = 1.7;
  EXPECT_TRUE(s.isPlaying());
  s.Pause();
  s.clip = SilentClip(0.2, "other");
  s.Play();  // another clip: not a resume of the paused one
  now = 1.85;
  EXPECT_TRUE(s.isPlaying());
  now = 1.95;
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, OnlyALoopingClipOutlastsItsLength) {
  for (bool loop : {false, true}) {
    AudioSource& s = NewSource(SilentClip(0.5));
    s.loop = loop;
    s.Play();
    now += 3;
    EXPECT_EQ(s.isPlaying(), loop) << "loop " << loop;
  }
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteSilencesEverySoundUntilUnmuted) {
  AudioSource& s = NewSource();
  for (auto [set, want] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
    s.SetVolume(set);
    EXPECT_EQ(s.volume(), want) << set;
  }
  s.SetVolume(0.5f);
  s.Play();
  s.PlayOneShot(SilentClip(1.0), 0.5f);
  auto volumes = [&] {
    std::vector<float> v;
    for (VoiceId id = 1; id <= 10; ++id)
      if (audio->VoiceVolume(id) >= 0) v.push_back(audio->VoiceVolume(id));
    return v;
  };
  EXPECT_EQ(volumes(), (std::vector<float>{0.5f, 0.25f}));
  s.SetMute(true);
  EXPECT_EQ(volumes(), (std::vector<float>{0.0f, 0.0f}));
  EXPECT_TRUE(s.isPlaying());  // muted sounds keep playing
  s.SetMute(false);
  s.SetVolume(0.8f);  // applies to sounds already playing
  EXPECT_EQ(volumes(), (std::vector<float>{0.8f, 0.4f}));
}

TEST_F(AudioSourceTest, PlayOnStartPlaysOnceWhenTheSourceFirstGoesLive) {
  Object& o = engine.CreateObject("music");
  o.SetActive(false);
  auto& s = o.AddComponent<AudioSource>();
  s.clip = SilentClip(1.0);
  s.playOnStart = true;
  EXPECT_FALSE(s.isPlaying());
  o.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  o.SetActive(false);
  o.SetActive(true);  // not the first time: stays silent
  EXPECT_FALSE(s.isPlaying());

  AudioSource& quiet = NewSource();  // the flag is off unless set
  EXPECT_FALSE(quiet.isPlaying());

  AudioSource* built = nullptr;
  {
    Engine::Batch batch(engine);
    built = &engine.CreateObject("built").AddComponent<AudioSource>();
    built->clip = SilentClip(1.0);
    built->playOnStart = true;  // set while the scene is built, before the source goes live
    EXPECT_FALSE(built->isPlaying());
  }
  EXPECT_TRUE(built->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlayAndLeaveTheMainClipAlone) {
  AudioSource& s = NewSource(SilentClip(5.0));
  s.Play();
  AudioClipPtr shot = SilentClip(0.5, "shot");
  for (int i = 0; i < 3; ++i) s.PlayOneShot(shot);
  EXPECT_EQ(s.oneShotsPlaying(), 3);
  EXPECT_TRUE(s.isPlaying());
  s.Stop();  // the main clip only
  EXPECT_EQ(s.oneShotsPlaying(), 3);
  now = 0.6;
  EXPECT_EQ(s.oneShotsPlaying(), 0);
  size_t voices = audio->VoiceCount();
  s.PlayOneShot(shot);  // a finished one-shot's voice is used again
  EXPECT_EQ(s.oneShotsPlaying(), 1);
  EXPECT_EQ(audio->VoiceCount(), voices);
  s.PlayOneShot(nullptr);
  EXPECT_EQ(s.oneShotsPlaying(), 1);
}

TEST_F(AudioSourceTest, ASourceSwitchedOffFallsSilentAndRefusesToPlay) {
  AudioSource& s = NewSource();
  s.Play();
  s.PlayOneShot(SilentClip(1.0));
  s.SetEnabled(false);
  EXPECT_EQ(audio->VoiceCount(), 0u);
  s.Play();
  s.PlayOneShot(SilentClip(1.0));
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(s.oneShotsPlaying(), 0);
  EXPECT_EQ(audio->VoiceCount(), 0u);
  s.SetEnabled(true);
  s.Play();
  EXPECT_TRUE(s.isPlaying());

  AudioSource& noClip = NewSource(nullptr);
  noClip.Play();
  EXPECT_FALSE(noClip.isPlaying());
}

TEST_F(AudioSourceTest, DestroyingTheObjectEndsItsSounds) {
  AudioSource& s = NewSource();
  s.Play();
  s.PlayOneShot(SilentClip(1.0));
  engine.Destroy(&s.object());
  engine.Frame(0.01f);
  EXPECT_EQ(audio->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ANewAudioSystemIsPickedUpWithoutTouchingTheOldOne) {
  AudioSource& s = NewSource();
  s.Play();
  double later = 0;
  auto replacement = std::make_shared<SilentAudio>([&later] { return later; });
  engine.SetAudio(replacement);
  EXPECT_FALSE(s.isPlaying());  // its voice was on the old system
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(replacement->VoiceCount(), 1u);
  EXPECT_EQ(audio->VoiceCount(), 1u);  // the old system is not called any more
}

}  // namespace
}  // namespace engine
