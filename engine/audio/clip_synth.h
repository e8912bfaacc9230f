// Procedural placeholder sounds: tones, noise, drums, gong, chime, click and a looping music bed.
// Every function is deterministic (same arguments, same samples) and returns a 44.1 kHz clip
// whose peak does not exceed the requested volume.
#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

// Attack, decay and release in seconds; sustain is the level held between decay and release.
// The release ends exactly at the end of the sound.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.1f;
  // Gain 0..1 at time t of a sound lasting `length` seconds.
  float At(float t, float length) const;
};

enum class Waveform { Sine, Square, Triangle, Saw };

struct ToneSpec {
  float frequency = 440;   // Hz at the start
  float endFrequency = 0;  // Hz at the end (a glide); 0 keeps `frequency`
  float seconds = 0.3f;
  Waveform wave = Waveform::Sine;
  Envelope envelope;
  float volume = 0.8f;
};

// One tone with an envelope, optionally gliding in pitch (a hurt cry, a beep, a zap).
AudioClip Tone(std::string name, const ToneSpec& spec);
// White noise shaped by a fast attack and an exponential fall; `brightness` 0..1 darkens it
// (1 is raw white noise). Whooshes, hits, the crackle of a spell.
AudioClip NoiseBurst(std::string name, float seconds, float volume = 0.6f, float brightness = 1,
                     uint64_t seed = 1);
// A drum: a pitch-dropping sine thump plus a short noise skin.
AudioClip DrumHit(std::string name, float pitch = 110, float seconds = 0.35f, float volume = 0.9f);
// A gong: inharmonic partials with a slow beating shimmer and a long fall.
AudioClip Gong(std::string name, float pitch = 140, float seconds = 2.5f, float volume = 0.8f);
// A chime: a bright bell of a few harmonics and a medium fall (rewards, pick-ups).
AudioClip Chime(std::string name, float pitch = 880, float seconds = 0.8f, float volume = 0.7f);
// A short click for buttons.
AudioClip Click(std::string name, float seconds = 0.03f, float volume = 0.6f);

struct MusicSpec {
  float bpm = 96;
  int bars = 4;       // of four beats; one chord per bar
  float root = 110;   // Hz of the tonic
  bool minor = true;  // minor or major chords
  uint64_t seed = 1;  // chooses the chord progression and the melody
  float volume = 0.5f;
  bool stereo = true;
};
// A calm bed of pads, bass and soft hats lasting exactly `bars` bars, made to loop without a
// click: every note ends inside the clip and the first and last samples are silent.
AudioClip MusicBed(std::string name, const MusicSpec& spec);

// Adds `source` into `target` starting at `atSeconds`, scaled by `gain`, growing `target` as
// needed. Channel counts may differ: mono goes to both sides, stereo is averaged into mono.
void MixInto(AudioClip& target, const AudioClip& source, float atSeconds, float gain = 1);
// Scales the clip so its peak is `peak` (a silent clip stays silent).
void Normalize(AudioClip& clip, float peak);

}  // namespace engine::synth
