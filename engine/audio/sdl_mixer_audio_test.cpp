/*
 * Plays real clips through the SDL mixer, normally on SDL's dummy driver, and checks voice state,
 * channel growth, the error report when no device opens, and when clips get rendered. The mixer is
 * one per process, so each test must let go of its device before the next can open one. Tests that
 * need a device skip themselves when none opens.
 */
#include "engine/audio/sdl_mixer_audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_synth.h"
#include "engine/core/engine.h"
#include "engine/testing/scoped_env.h"

namespace engine {
namespace {

// The dummy driver consumes sound at the real rate without a sound card.
std::shared_ptr<SdlMixerAudio> OpenDummy() {
  // The final 0 keeps a value that is already set, so the environment can still choose another
  // driver.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return SdlMixerAudio::Open();
}

AudioClipPtr Hum(float hz, float seconds) {
  synth::ToneSpec spec;
  spec.frequency = hz;
  spec.seconds = seconds;
  return std::make_shared<const AudioClip>(synth::Tone("hum", spec));
}

// Polls every 10 ms until the condition holds or the time runs out. The condition is tried before
// the clock, so one that is already true succeeds at once.
template <typename Pred>
bool Within(double seconds, Pred done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(SdlMixerAudio, VoicesPlayPauseEndAndLoop) {
  auto audio = OpenDummy();
  if (!audio) GTEST_SKIP() << "no audio device";
  auto shortClip = std::make_shared<const AudioClip>(synth::Click("click", 0.05f));
  auto longClip = Hum(220, 0.3f);
  VoiceId once = audio->CreateVoice(), looped = audio->CreateVoice();
  audio->Play(once, shortClip, false);
  audio->Play(looped, longClip, true);
  EXPECT_TRUE(audio->IsPlaying(once));
  // The click lasts 0.05 s; the 3 s limit only leaves room for a slow machine.
  EXPECT_TRUE(Within(3, [&] { return !audio->IsPlaying(once); }));
  EXPECT_TRUE(audio->IsPlaying(looped));  // 0.3 s clip, still going after the click ended
  audio->Pause(looped);
  EXPECT_TRUE(audio->IsPaused(looped));
  // The mixer counts a paused channel as playing, so IsPlaying has to rule out the pause itself.
  EXPECT_FALSE(audio->IsPlaying(looped));
  audio->Resume(looped);
  EXPECT_TRUE(audio->IsPlaying(looped));
  audio->Stop(looped);
  EXPECT_FALSE(audio->IsPlaying(looped));
  audio->DestroyVoice(once);
  audio->Play(once, shortClip, false);  // unknown now: ignored
  EXPECT_FALSE(audio->IsPlaying(once));
}

TEST(SdlMixerAudio, ManySoundsAtOnceGetChannelsOfTheirOwn) {
  auto audio = OpenDummy();
  if (!audio) GTEST_SKIP() << "no audio device";
  EXPECT_EQ(SdlMixerAudio::Open(), nullptr);  // one device per process
  // Long enough that the first voice is still sounding when the last one is checked.
  auto clip = Hum(330, 2.0f);
  std::vector<VoiceId> voices;
  for (int i = 0; i < 40; ++i) {
    voices.push_back(audio->CreateVoice());
    audio->SetVolume(voices.back(), 0.1f);
    audio->Play(voices.back(), clip, false);
  }
  // The mixer starts with 16 channels and doubles when all are busy, so 40 overlapping sounds take
  // it through 32 to 64.
  EXPECT_GE(audio->ChannelCount(), 40);
  for (VoiceId v : voices) EXPECT_TRUE(audio->IsPlaying(v)) << v;
}

TEST(SdlMixerAudio, NoSoundDeviceIsOneLineOfOursAndNothingFromTheLibraries) {
  ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnv device("AUDIODEV", "hw:97");  // a card no machine has
  std::string why;
  ::testing::internal::CaptureStderr();
  auto audio = SdlMixerAudio::Open(&why);
  // The capture ends before any skip or check, so their own messages aren't caught in it.
  std::string printed = ::testing::internal::GetCapturedStderr();
  if (audio) GTEST_SKIP() << "this machine opened hw:97";
  EXPECT_EQ(printed, "");
  EXPECT_NE(why.find("no sound device"), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos) << why;
}

TEST(SdlMixerAudio, AScenesClipsAreMadeAsItLoadsOnlyForARealDevice) {
  for (bool device : {true, false}) {
    SCOPED_TRACE(device ? "sound device" : "silent");
    Engine engine;
    if (device) {
      auto audio = OpenDummy();
      if (!audio) GTEST_SKIP() << "no audio device";
      engine.SetAudio(audio);
    }
    AudioClipPtr music = Hum(110, 2), later = Hum(330, 0.5f);
    ASSERT_FALSE(music->Ready());
    {
      // The inner block closes the batch before readiness is checked below.
      Engine::Batch scene(engine);  // as a scene builder runs
      auto& source = engine.CreateObject("Music").AddComponent<AudioSource>();
      source.clip = music;
      source.loop = true;
    }
    // Preparing a clip on the mixer encodes it as WAV, which reads and so renders its samples;
    // with no device set the music stays unrendered.
    EXPECT_EQ(music->Ready(), device);
    EXPECT_FALSE(later->Ready());  // nothing else is made on a guess
  }
}

}  // namespace
}  // namespace engine
