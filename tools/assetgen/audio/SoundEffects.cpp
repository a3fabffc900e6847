#include "audio/SoundEffects.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

#include "audio/AudioFormat.h"
#include "audio/Biquad.h"
#include "audio/Chirp.h"
#include "audio/Drum.h"
#include "audio/FmBell.h"
#include "audio/Marimba.h"
#include "audio/Mastering.h"
#include "audio/NoiseSweep.h"
#include "audio/Pad.h"
#include "audio/Pluck.h"
#include "audio/Random.h"
#include "audio/Reverb.h"
#include "audio/Scale.h"
#include "audio/Synth.h"
#include "core/AssetNames.h"

namespace assetgen::audio {

namespace assets = tavrin::core::assets;

namespace {

constexpr double kButterworthQ = 0.7071;
constexpr double kClickCutoff = 8000.0;  // Hz

StereoBuffer silence(double seconds) {
  return StereoBuffer(static_cast<std::size_t>(seconds * kSampleRate));
}

double pitch(int midiNote) { return Scale::frequencyOfMidiNote(midiNote); }

// Plays one note into the sound at the given time; what would run past the end is cut.
void play(StereoBuffer& sound, const Instrument& instrument, double at, int midiNote,
          double seconds, double velocity, double pan = 0.0) {
  const Note note{pitch(midiNote), seconds, velocity,
                  Random::seedOf("effect") + static_cast<std::uint64_t>(at * kSampleRate) +
                      static_cast<std::uint64_t>(midiNote)};
  sound.add(instrument.render(note), static_cast<std::size_t>(at * kSampleRate), pan);
}

// Adds a small room around the sound.
void addRoom(StereoBuffer& sound, double roomSize, double wet) {
  StereoBuffer reverberation = sound;
  Reverb(roomSize, 0.5).apply(reverberation);
  sound.mix(reverberation, wet);
}

// Runs both channels through a filter of the given response.
void filter(StereoBuffer& sound, Biquad::Response response, double cutoff) {
  for (std::vector<float>* channel : {&sound.left(), &sound.right()}) {
    Biquad biquad(response, cutoff, kButterworthQ);
    for (float& sample : *channel) sample = biquad.process(sample);
  }
}

// A crisp, soft tick.
StereoBuffer click() {
  StereoBuffer sound = silence(0.06);
  const Drum tick({.bodyFrom = 2600.0,
                   .bodyTo = 1700.0,
                   .bodyDrop = 0.006,
                   .bodyDecay = 0.007,
                   .bodyLevel = 0.8,
                   .noiseResponse = Biquad::Response::HIGHPASS,
                   .noiseCentre = 3500.0,
                   .noiseQ = 0.7,
                   .noiseDecay = 0.003,
                   .noiseLevel = 0.4});
  // A moment of silence first: the encoder smears so sharp an attack a little backwards.
  play(sound, tick, 0.003, 0, 0.05, 1.0);
  // Twice through a low-pass: the hiss above it is harsh on small speakers and headphones.
  for (int pass = 0; pass < 2; ++pass) filter(sound, Biquad::Response::LOWPASS, kClickCutoff);
  return sound;
}

// A bright blip: a plucked high note with a glint an octave and a fifth above.
StereoBuffer select() {
  StereoBuffer sound = silence(0.15);
  const Pluck string({.ring = 0.6, .brightness = 0.9, .release = 0.05});
  const FmBell glint({.ratio = 2.0, .index = 1.5, .indexDecay = 0.03, .ring = 0.14});
  play(sound, string, 0.0, 84, 0.1, 1.0);
  play(sound, glint, 0.012, 91, 0.1, 0.35);
  return sound;
}

// A soft whoosh, as of a ball sliding away.
StereoBuffer move() {
  StereoBuffer sound = silence(0.25);
  const NoiseSweep air({.from = 350.0, .to = 2600.0, .q = 1.4, .rise = 0.55});
  const Chirp slide({.waveform = Waveform::SINE, .from = 1.0, .to = 1.5, .attack = 0.05});
  play(sound, air, 0.0, 0, 0.25, 1.0);
  play(sound, slide, 0.0, 57, 0.22, 0.12);
  return sound;
}

// A low "no": two dull bonks, the second lower.
StereoBuffer nomove() {
  StereoBuffer sound = silence(0.3);
  const Chirp bonk({.waveform = Waveform::TRIANGLE, .from = 1.0, .to = 0.85, .decay = 0.045});
  const Drum thump({.bodyFrom = 180.0, .bodyTo = 110.0, .bodyDrop = 0.02, .bodyDecay = 0.03});
  for (const auto& [at, note] : {std::pair{0.0, 57}, std::pair{0.13, 53}}) {
    play(sound, bonk, at, note, 0.12, 0.8);
    play(sound, thump, at, note, 0.12, 0.5);
  }
  return sound;
}

// A rising sparkle: a quick pentatonic run of chimes with glints over it.
StereoBuffer line() {
  StereoBuffer sound = silence(0.6);
  const FmBell chime(
      {.ratio = 2.0, .index = 1.8, .indexDecay = 0.08, .ring = 0.8, .detuneCents = 3.0});
  const Chirp glint({.from = 1.0, .to = 1.3, .decay = 0.02});
  const int run[] = {79, 81, 84, 86, 88, 91};
  for (int i = 0; i < 6; ++i) {
    play(sound, chime, 0.045 * i, run[i], 0.3, 0.55 + 0.07 * i, -0.5 + 0.2 * i);
  }
  Random random(Random::seedOf("line"));
  for (int i = 0; i < 7; ++i) {
    play(sound, glint, random.between(0.08, 0.4), 96 + static_cast<int>(random.between(0, 8)), 0.08,
         0.2, random.bipolar() * 0.8);
  }
  addRoom(sound, 0.5, 0.6);
  return sound;
}

// A short triumphant fanfare: a brass arpeggio up to a held chord, with bells on top.
StereoBuffer levelup() {
  StereoBuffer sound = silence(1.2);
  const Synth brass({.waveform = Waveform::SAW,
                     .detuneCents = 8.0,
                     .cutoff = 900.0,
                     .sweep = 3.0,
                     .sweepDecay = 0.12,
                     .resonance = 0.9,
                     .attack = 0.012,
                     .decay = 0.25,
                     .sustain = 0.7,
                     .release = 0.18});
  const FmBell bell({.ratio = 2.0, .index = 1.4, .indexDecay = 0.1, .ring = 0.9});
  const double step = 0.09;
  const int arpeggio[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    play(sound, brass, step * i, arpeggio[i], 0.08, 0.8);
    play(sound, bell, step * i, arpeggio[i] + 12, 0.08, 0.3);
  }
  for (const int note : {76, 79, 84}) play(sound, brass, 3 * step, note, 0.55, 0.75);
  play(sound, bell, 3 * step, 96, 0.5, 0.35);
  addRoom(sound, 0.6, 0.5);
  return sound;
}

// A gentle descending phrase that settles on a soft chord.
StereoBuffer end() {
  StereoBuffer sound = silence(1.5);
  const Marimba bar(1.1);
  const FmBell tine({.ratio = 1.0, .index = 0.8, .indexDecay = 0.2, .ring = 1.2});
  const Pad swell({.waveform = Waveform::TRIANGLE,
                   .voices = 3,
                   .detuneCents = 8.0,
                   .cutoff = 1400.0,
                   .attack = 0.12,
                   .release = 0.45});
  const int phrase[] = {76, 72, 69};
  for (int i = 0; i < 3; ++i) {
    play(sound, bar, 0.24 * i, phrase[i], 0.2, 0.8);
    play(sound, tine, 0.24 * i, phrase[i], 0.2, 0.35);
  }
  for (const int note : {65, 69, 72}) {
    play(sound, bar, 0.72, note, 0.4, 0.55);
    play(sound, swell, 0.72, note, 0.35, 0.25);
  }
  addRoom(sound, 0.7, 0.6);
  return sound;
}

// The studio's jingle: four quick notes of a D major chord, up a fifth, back a third and up to
// the octave, which rings out.
StereoBuffer tavrin() {
  StereoBuffer sound = silence(0.95);
  const Marimba bar(0.8);
  const FmBell bell(
      {.ratio = 3.0, .index = 1.2, .indexDecay = 0.08, .ring = 0.9, .detuneCents = 4.0});
  const std::pair<double, int> motif[] = {{0.0, 74}, {0.1, 81}, {0.2, 78}, {0.32, 86}};
  for (const auto& [at, note] : motif) {
    play(sound, bar, at, note, 0.1, 0.85);
    play(sound, bell, at, note + 12, 0.1, 0.3);
  }
  addRoom(sound, 0.5, 0.45);
  return sound;
}

}  // namespace

const std::vector<SoundEffect>& SoundEffects::all() {
  static const std::vector<SoundEffect> effects{
      {assets::sound::CLICK, click, 0.02}, {assets::sound::SELECT, select, 0.05},
      {assets::sound::MOVE, move, 0.03},   {assets::sound::NO_MOVE, nomove, 0.05},
      {assets::sound::LINE, line, 0.15},   {assets::sound::LEVEL_UP, levelup, 0.3},
      {assets::sound::END, end, 0.4},      {assets::sound::JINGLE, tavrin, 0.25},
  };
  return effects;
}

StereoBuffer SoundEffects::render(const SoundEffect& effect) {
  StereoBuffer sound = effect.make();
  Mastering::effect(sound, effect.fadeOut);
  return sound;
}

}  // namespace assetgen::audio
