/*
 * Defines the game's seven music tracks as data and renders them. Each song function builds its
 * instruments as shared, immutable objects, then fills a Song with its id, tempo, scale, section
 * form, chords per section and the parts that play them. all() collects the songs in a fixed
 * order. render() turns one song into a stereo loop through SongRenderer, then brings it to the
 * common loudness with Mastering::music. Instruments are created afresh on every call, so two
 * calls to all() share no objects.
 */
#include "audio/MusicTracks.h"

#include <memory>
#include <utility>

#include "audio/Bass.h"
#include "audio/Chirp.h"
#include "audio/Drum.h"
#include "audio/Flute.h"
#include "audio/FmBell.h"
#include "audio/Marimba.h"
#include "audio/Mastering.h"
#include "audio/NoiseSweep.h"
#include "audio/Pad.h"
#include "audio/Pluck.h"
#include "audio/SongRenderer.h"
#include "audio/Synth.h"
#include "core/AssetNames.h"

namespace assetgen::audio {

namespace assets = tavrin::core::assets;

namespace {

// Builds any instrument from its perfect-forwarded constructor arguments and hands it out as a
// pointer to a const Instrument, so several parts of a song can hold the same object and none can
// change it.
template <typename Kind, typename... Settings>
std::shared_ptr<const Instrument> make(Settings&&... settings) {
  return std::make_shared<const Kind>(std::forward<Settings>(settings)...);
}

// Percussion shared by several songs.
std::shared_ptr<const Instrument> softKick() {
  // Each call makes a new kick. The body starts 90 Hz above its 50 Hz floor and that gap shrinks
  // by e every 25 ms, so after 25 ms it sounds near 83 Hz. The body's decay outlasts the noise's,
  // so the hit lasts 7 × 0.12 + 0.0005 = 0.8405 s.
  return make<Drum>(Drum::Recipe{.bodyFrom = 140.0,
                                 .bodyTo = 50.0,
                                 .bodyDrop = 0.025,
                                 .bodyDecay = 0.12,
                                 .noiseResponse = Biquad::Response::LOWPASS,
                                 .noiseCentre = 1000.0,
                                 .noiseQ = 0.7,
                                 .noiseDecay = 0.005,
                                 .noiseLevel = 0.2});
}

// There is no bodyFrom, so its default of 0 leaves only the high-passed noise. The 6 ms attack,
// long for a drum, softens each shake, and a hit lasts 7 × 0.025 + 0.006 = 0.181 s.
std::shared_ptr<const Instrument> shaker() {
  return make<Drum>(Drum::Recipe{.noiseResponse = Biquad::Response::HIGHPASS,
                                 .noiseCentre = 6000.0,
                                 .noiseQ = 0.7,
                                 .noiseDecay = 0.025,
                                 .noiseLevel = 0.9,
                                 .attack = 0.006});
}

// Desert: E phrygian dominant; an oud over a drone, a ney, the maqsum rhythm on hand drums.
Song yellow() {
  // One oud object plays both the chord part and the B-section melody below, each part with its
  // own gain and pan.
  const auto oud = make<Pluck>(Pluck::Tone{.ring = 1.2, .brightness = 0.85, .release = 0.15});
  // Designated initialisers must follow the order in which Pad::Tone declares its fields, and any
  // field left out keeps its default.
  const auto drone = make<Pad>(Pad::Tone{.waveform = Waveform::TRIANGLE,
                                         .voices = 3,
                                         .detuneCents = 6.0,
                                         .cutoff = 900.0,
                                         .attack = 2.0,
                                         .release = 2.0});
  // The body falls from 140 Hz towards 85 Hz, and because the noise decays in 0.02 s the body sets
  // the length: 7 × 0.12 + 0.0005 = 0.8405 s.
  const auto dum = make<Drum>(Drum::Recipe{.bodyFrom = 140.0,
                                           .bodyTo = 85.0,
                                           .bodyDrop = 0.03,
                                           .bodyDecay = 0.12,
                                           .noiseResponse = Biquad::Response::LOWPASS,
                                           .noiseCentre = 800.0,
                                           .noiseQ = 0.7,
                                           .noiseDecay = 0.02,
                                           .noiseLevel = 0.3});
  // A high, barely falling body sits under louder band-passed noise. The noise's 0.03 s decay is
  // the longer one, so the hit lasts 7 × 0.03 + 0.0005 = 0.2105 s.
  const auto tek = make<Drum>(Drum::Recipe{.bodyFrom = 420.0,
                                           .bodyTo = 380.0,
                                           .bodyDrop = 0.01,
                                           .bodyDecay = 0.025,
                                           .bodyLevel = 0.4,
                                           .noiseResponse = Biquad::Response::BANDPASS,
                                           .noiseCentre = 3200.0,
                                           .noiseQ = 1.2,
                                           .noiseDecay = 0.03,
                                           .noiseLevel = 0.9});
  // There is no detuneCents, so FmBell plays a single carrier at the full velocity. Each strike
  // rings for exactly 1.5 s, and its brightness falls by e every 0.1 s.
  const auto fingerCymbal =
      make<FmBell>(FmBell::Tone{.ratio = 3.5, .index = 1.5, .indexDecay = 0.1, .ring = 1.5});
  // Every section letter in form has a chord entry in harmony, and the pattern keys are built from
  // the same letters or are "*".
  return Song{
      .id = assets::theme::YELLOW,
      .tempo = 90,
      .scale = Scale(52, Scale::kPhrygianDominant),
      .form = "IAABAB",
      .harmony = {{'I', "0 0 1 0"}, {'A', "0 1 6 0"}, {'B', "3 6 1 0"}},
      .swing = 0.08,
      .roomSize = 0.55,
      .echoFeedback = 0.3,
      .parts = {
          {.instrument = drone,
           .octave = -1,
           .gain = 0.3,
           .reverb = 0.3,
           .patterns = {{"*", "0+4:64"}}},
          {.instrument = oud,
           .follow = Follow::CHORD,
           .gain = 0.45,
           .pan = -0.3,
           .reverb = 0.25,
           .patterns = {{"IA", "0 . 0 1 0 . -1 . 0 . 2 1 0 . -1 -2"}}},
          {.instrument = make<Flute>(0.25),
           .octave = 1,
           .gain = 0.36,
           .pan = 0.1,
           .reverb = 0.3,
           .echo = 0.25,
           .patterns = {{"A",
                         "4:4 5:2 4:2 3:2 2:2 3:4 | 3:2 2:2 1:4 2:2 3:2 5:4 | "
                         "6:6 5:2 4:2 3:2 2:2 1:2 | 0:8 .:8"}}},
          {.instrument = oud,
           .octave = 1,
           .gain = 1.2,
           .pan = 0.2,
           .reverb = 0.3,
           .echo = 0.2,
           .patterns = {{"B",
                         "7 7 7 7 6:2 5:2 4:4 5:4 | 6:2 8:2 7:2 6:2 5 5 5 5 5:4 | "
                         "5:2 4:2 3:4 2:2 3:2 1:4 | 2:4 1:4 0 0 0 0 0:4"}}},
          {.instrument = make<Bass>(500.0),
           .follow = Follow::CHORD,
           .octave = -1,
           .gain = 0.5,
           .patterns = {{"AB", "0:4 . . 0:2 0:4 . . -3:2"}}},
          {.instrument = dum,
           .gain = 1.0,
           .patterns = {{"*",
                         "X . . . . . . . x . . . . . . . | X . . . . . . . x . . . x . . ."}}},
          {.instrument = tek,
           .gain = 0.7,
           .pan = 0.25,
           .reverb = 0.15,
           .patterns = {{"*", ". . X . o . x . . o . . X . o ."}}},
          {.instrument = shaker(), .gain = 0.3, .pan = -0.4, .patterns = {{"AB", "o o x o"}}},
          {.instrument = fingerCymbal,
           .octave = 3,
           .gain = 0.15,
           .pan = 0.5,
           .reverb = 0.5,
           .patterns = {{"B", "x:32 x:32"}}},
      }};
}

// Sea at sunset: D major in a swaying 6/8; a harp under soft bells, warm pads, the surf. In the
// second section the harp runs in eighths, the bass walks and a flute answers the bells.
Song red() {
  // Five saws, 14 cents of detune and a 1000 Hz cutoff. In red, only this pad's part turns chorus
  // on.
  const auto pad = make<Pad>(Pad::Tone{.waveform = Waveform::SAW,
                                       .voices = 5,
                                       .detuneCents = 14.0,
                                       .cutoff = 1000.0,
                                       .attack = 1.2,
                                       .release = 1.8});
  // The harp's Pluck rings for 2.0 s with brightness 0.35 and a 0.6 s release, the longest ring of
  // the plucked instruments in these songs.
  const auto harp = make<Pluck>(Pluck::Tone{.ring = 2.0, .brightness = 0.35, .release = 0.6});
  // With detuneCents 2.0 the bell sounds two carriers, each at half the velocity. At 440 Hz they
  // differ by about 0.5 Hz, so they beat roughly once every two seconds, and ratio 2.0 keeps the
  // modulator harmonic.
  const auto bell = make<FmBell>(FmBell::Tone{
      .ratio = 2.0, .index = 1.2, .indexDecay = 0.25, .ring = 2.5, .detuneCents = 2.0});
  // Ratio 3.5 puts the modulator between harmonics. Index 2.0 with a 0.1 s dimming gives a bright
  // strike that mellows quickly, and each note rings 3.0 s.
  const auto chime = make<FmBell>(
      FmBell::Tone{.ratio = 3.5, .index = 2.0, .indexDecay = 0.1, .ring = 3.0, .detuneCents = 3.0});
  const auto surf =
      make<NoiseSweep>(NoiseSweep::Tone{.from = 350.0, .to = 1100.0, .q = 0.8, .rise = 0.5});
  // Only red sets stepsPerBeat, and only red and blue set beatsPerBar; the other songs keep Song's
  // defaults. Designated initialisers here must keep Song's field order too, which runs tempo,
  // stepsPerBeat, beatsPerBar, scale.
  return Song{
      .id = assets::theme::RED,
      .tempo = 150,
      .stepsPerBeat = 2,
      .beatsPerBar = 6,
      .scale = Scale(50, Scale::kMajor),
      .form = "IAABIAB",
      .harmony = {{'I', "0 3 0 3"}, {'A', "0 5 3 4"}, {'B', "3 4 2 5"}},
      .roomSize = 0.8,
      .roomDamping = 0.45,
      .echoFeedback = 0.35,
      .parts = {
          {.instrument = pad,
           .follow = Follow::CHORD,
           .gain = 0.16,
           .reverb = 0.4,
           .chorus = true,
           .patterns = {{"*", "*:12"}, {"B", "0+2+4+6:6 0+2+4+6:6"}}},
          {.instrument = harp,
           .follow = Follow::CHORD,
           .gain = 0.55,
           .pan = -0.25,
           .reverb = 0.35,
           .patterns = {{"*", "0:2 4:2 7:2 9:2 7:2 4:2"}, {"B", "0 2 4 7 9 11 9 7 4 2 4 7"}}},
          {.instrument = bell,
           .octave = 1,
           .gain = 0.55,
           .pan = 0.15,
           .reverb = 0.45,
           .echo = 0.3,
           .patterns = {{"A", "2:6 1:2 0:2 1:2 | 2:4 4:2 5:6 | 5:4 4:2 3:4 2:2 | 1:6 .:6"},
                        {"B", "5:4 7:2 5:4 3:2 | 4:6 1:6 | 2:4 4:2 6:4 4:2 | 5:6 4:2 2:4"}}},
          {.instrument = chime,
           .octave = 2,
           .gain = 0.12,
           .panSpread = 0.7,
           .reverb = 0.6,
           .patterns = {{"I", ".:4 4 .:7 | .:8 7 .:3 | .:2 9 .:9 | .:6 11 .:5"}}},
          {.instrument = make<Bass>(400.0, 0.4),
           .follow = Follow::CHORD,
           .octave = -1,
           .gain = 0.5,
           .patterns = {{"*", "0:6 -3:6"}, {"B", "0:3 2:3 4:3 2:3"}}},
          {.instrument = make<Flute>(0.2),
           .octave = 1,
           .gain = 0.3,
           .pan = -0.2,
           .reverb = 0.45,
           .echo = 0.25,
           .patterns = {{"B", ".:12 | 7:4 6:2 4:6 | .:12 | 9:4 8:2 7:6"}}},
          {.instrument = surf,
           .gain = 0.18,
           .panSpread = 0.5,
           .reverb = 0.3,
           .patterns = {{"*", "x:24"}}},
      }};
}

// Outer space: C lydian; slow seventh-chord pads, a glassy arpeggio, a distant shimmer.
Song purple() {
  // This is the pad with the most voices and the widest detune of all the songs: six saws at 18
  // cents, with a 3.0 s release.
  const auto pad = make<Pad>(Pad::Tone{.waveform = Waveform::SAW,
                                       .voices = 6,
                                       .detuneCents = 18.0,
                                       .cutoff = 1400.0,
                                       .attack = 2.0,
                                       .release = 3.0});
  // Synth::Tone fields are given in their declaration order. Glass and the lead below differ
  // mainly in waveform, cutoff, resonance and how fast their envelopes move.
  const auto glass = make<Synth>(Synth::Tone{.waveform = Waveform::SQUARE,
                                             .detuneCents = 5.0,
                                             .cutoff = 1200.0,
                                             .sweep = 3.0,
                                             .sweepDecay = 0.08,
                                             .resonance = 2.0,
                                             .attack = 0.003,
                                             .decay = 0.15,
                                             .sustain = 0.2,
                                             .release = 0.15});
  // Ratio 4.0 keeps the shimmer harmonic. At 4.0 s it has the longest ring of any FmBell here,
  // with carriers 4 cents apart at half the velocity each.
  const auto shimmer = make<FmBell>(
      FmBell::Tone{.ratio = 4.0, .index = 1.0, .indexDecay = 0.5, .ring = 4.0, .detuneCents = 4.0});
  // The lead uses the same Synth type as glass but holds at sustain 0.8 rather than 0.2.
  const auto lead = make<Synth>(Synth::Tone{.waveform = Waveform::TRIANGLE,
                                            .detuneCents = 4.0,
                                            .cutoff = 1800.0,
                                            .sweep = 1.5,
                                            .sweepDecay = 0.3,
                                            .resonance = 0.7,
                                            .attack = 0.08,
                                            .decay = 0.5,
                                            .sustain = 0.8,
                                            .release = 0.6});
  // Like red, cyan and blue, purple sets no swing; only yellow, orange and green set one.
  return Song{.id = assets::theme::PURPLE,
              .tempo = 70,
              .scale = Scale(48, Scale::kLydian),
              .form = "IABAB",
              .harmony = {{'I', "0 1 0 1"}, {'A', "0 1 2 1"}, {'B', "5 6 0 1"}},
              .roomSize = 0.92,
              .roomDamping = 0.3,
              .echoFeedback = 0.45,
              .parts = {
                  {.instrument = pad,
                   .follow = Follow::CHORD,
                   .gain = 0.28,
                   .reverb = 0.6,
                   .chorus = true,
                   .patterns = {{"*", "0+2+4+6:16"}}},
                  {.instrument = glass,
                   .follow = Follow::CHORD,
                   .octave = 1,
                   .gain = 0.22,
                   .pan = 0.3,
                   .reverb = 0.4,
                   .echo = 0.5,
                   .patterns = {{"AB", "0! 4 7 4 9 4 7 4 0! 4 7 4 11 4 7 4"}}},
                  {.instrument = shimmer,
                   .octave = 2,
                   .gain = 0.25,
                   .panSpread = 0.6,
                   .reverb = 0.8,
                   .echo = 0.4,
                   .patterns = {{"*", ".:8 4:8 | .:16 | 6:8 .:8 | .:4 8:12"}}},
                  {.instrument = make<Bass>(250.0, 1.0),
                   .follow = Follow::CHORD,
                   .octave = -1,
                   .gain = 0.45,
                   .patterns = {{"*", "0:16"}}},
                  {.instrument = lead,
                   .octave = 1,
                   .gain = 0.5,
                   .pan = -0.2,
                   .reverb = 0.5,
                   .echo = 0.4,
                   .patterns = {{"A", "4:8 6:8 | 5:12 3:4 | 4:8 2:8 | 3:16"},
                                {"B", "2:8 1:4 0:4 | 1:8 3:8 | 4:12 2:4 | 3:16"}}},
              }};
}

// Autumn: A minor folk; finger-picked strings, a marimba tune, brushes and a shaker.
Song orange() {
  // Finger-picked strings: a Pluck ringing 1.8 s, darker than green's guitar (brightness 0.45
  // against 0.6).
  const auto strings = make<Pluck>(Pluck::Tone{.ring = 1.8, .brightness = 0.45, .release = 0.4});
  // A quiet triangle pad whose part below plays an octave up at gain 0.08, the lowest gain in this
  // song.
  const auto pad = make<Pad>(Pad::Tone{.waveform = Waveform::TRIANGLE,
                                       .voices = 4,
                                       .detuneCents = 8.0,
                                       .cutoff = 1500.0,
                                       .attack = 0.8,
                                       .release = 1.2});
  // A brush: a faint body falling from 200 to 180 Hz under band-passed noise. The noise's 0.08 s
  // decay sets the length, 7 × 0.08 + 0.003 = 0.563 s, and the 3 ms attack takes the edge off each
  // stroke.
  const auto brush = make<Drum>(Drum::Recipe{.bodyFrom = 200.0,
                                             .bodyTo = 180.0,
                                             .bodyDrop = 0.01,
                                             .bodyDecay = 0.03,
                                             .bodyLevel = 0.25,
                                             .noiseResponse = Biquad::Response::BANDPASS,
                                             .noiseCentre = 2500.0,
                                             .noiseQ = 0.6,
                                             .noiseDecay = 0.08,
                                             .noiseLevel = 0.8,
                                             .attack = 0.003});
  // make<Marimba>(1.0) below gives every marimba note 1.0 s of sound whatever its written length,
  // with the upper partials 60 dB down after 0.25 s and 0.08 s. softKick() and shaker() are called
  // again here, so orange owns its own instances.
  return Song{.id = assets::theme::ORANGE,
              .tempo = 84,
              .scale = Scale(45, Scale::kMinor),
              .form = "IAABAB",
              .harmony = {{'I', "0 5 2 6"}, {'A', "0 5 2 6"}, {'B', "5 6 0 4"}},
              .swing = 0.12,
              .roomSize = 0.55,
              .echoFeedback = 0.25,
              .parts = {
                  {.instrument = strings,
                   .follow = Follow::CHORD,
                   .gain = 0.45,
                   .pan = -0.3,
                   .reverb = 0.25,
                   .patterns = {{"*", "0:2 4:2 7:2 4:2 9:2 4:2 7:2 4:2"}}},
                  {.instrument = make<Marimba>(1.0),
                   .octave = 1,
                   .gain = 0.7,
                   .pan = 0.2,
                   .reverb = 0.3,
                   .echo = 0.2,
                   .patterns = {{"I", "4:4 2:4 0:8 | 5:4 7:4 9:8 | 6:4 4:4 2:8 | 8:6 6:2 4:8"},
                                {"A",
                                 "4:4 2:2 3:2 4:4 7:4 | 5:4 4:2 3:2 2:4 0:4 | "
                                 "6:4 4:2 6:2 9:4 8:4 | 8:4 7:2 6:2 3:8"},
                                {"B",
                                 "7:2 9:2 7:2 5:2 7:4 9:4 | 8:2 10:2 8:2 6:2 10:8 | "
                                 "9:4 8:2 7:2 4:4 7:4 | 6:6 4:2 8:8"}}},
                  {.instrument = pad,
                   .follow = Follow::CHORD,
                   .octave = 1,
                   .gain = 0.08,
                   .reverb = 0.3,
                   .chorus = true,
                   .patterns = {{"*", "*:16"}}},
                  {.instrument = make<Bass>(600.0),
                   .follow = Follow::CHORD,
                   .octave = -1,
                   .gain = 0.5,
                   .patterns = {{"*", "0:8 -3:8"}}},
                  {.instrument = softKick(),
                   .gain = 0.6,
                   .patterns = {{"*", "x . . . . . . . x . . . . . . ."}}},
                  {.instrument = brush,
                   .gain = 0.45,
                   .pan = 0.1,
                   .reverb = 0.2,
                   .patterns = {{"*", ". . . . x . . . . . . o x . . ."}}},
                  {.instrument = shaker(),
                   .gain = 0.25,
                   .pan = -0.35,
                   .patterns = {{"*", "x . o . x . o o"}}},
              }};
}

// Forest and meadow: G major; a breathy flute over a picked guitar, light drums, birdsong.
Song green() {
  // The guitar rings 1.2 s like the oud but is darker (0.6 against 0.85), with a longer 0.25 s
  // release.
  const auto guitar = make<Pluck>(Pluck::Tone{.ring = 1.2, .brightness = 0.6, .release = 0.25});
  // A rim click: a body falling from 1700 to 1600 Hz plus noise peaked at 1800 Hz with Q 2.0. The
  // noise's 0.015 s decay sets the length, 7 × 0.015 + 0.0005 = 0.1055 s.
  const auto rim = make<Drum>(Drum::Recipe{.bodyFrom = 1700.0,
                                           .bodyTo = 1600.0,
                                           .bodyDrop = 0.01,
                                           .bodyDecay = 0.01,
                                           .bodyLevel = 0.5,
                                           .noiseResponse = Biquad::Response::BANDPASS,
                                           .noiseCentre = 1800.0,
                                           .noiseQ = 2.0,
                                           .noiseDecay = 0.015,
                                           .noiseLevel = 0.6});
  // Each bird note glides from 0.85 to 1.25 times its pitch, about 1.47 times up over the held
  // length, while a 28 Hz trill swings it by ±6 %. Decay is left at 0, so the level holds until
  // the final fade.
  const auto bird = make<Chirp>(Chirp::Tone{.waveform = Waveform::SINE,
                                            .from = 0.85,
                                            .to = 1.25,
                                            .trillHz = 28.0,
                                            .trillDepth = 0.06,
                                            .attack = 0.01});
  // This pad has the same voice count and detune as orange's pad, with a slightly higher cutoff
  // and a longer attack and release.
  const auto pad = make<Pad>(Pad::Tone{.waveform = Waveform::TRIANGLE,
                                       .voices = 4,
                                       .detuneCents = 8.0,
                                       .cutoff = 1600.0,
                                       .attack = 1.0,
                                       .release = 1.5});
  // green is the only song with a fourth section, C, and harmony gives it its own chords.
  return Song{
      .id = assets::theme::GREEN,
      .tempo = 100,
      .scale = Scale(55, Scale::kMajor),
      .form = "IABACAB",
      .harmony = {{'I', "0 3 0 4"}, {'A', "0 4 5 3"}, {'B', "3 4 0 5"}, {'C', "5 2 3 4"}},
      .swing = 0.1,
      .roomSize = 0.5,
      .roomDamping = 0.55,
      .echoFeedback = 0.25,
      .parts = {
          {.instrument = make<Flute>(0.18),
           .octave = 1,
           .gain = 0.45,
           .pan = 0.1,
           .reverb = 0.3,
           .echo = 0.2,
           .patterns = {{"I", "4:8 2:8 | 3:4 5:4 7:8 | 4:4 2:4 0:8 | 1:12 .:4"},
                        {"A", "2:4 4:4 7:6 6:2 | 5:4 4:2 3:2 1:8 | 2:4 5:4 7:4 6:2 5:2 | 5:12 .:4"},
                        {"B",
                         "5:2 5:2 7:4 5:4 3:4 | 4:2 6:2 8:4 6:4 4:4 | "
                         "7:4 9:4 8:2 7:2 4:4 | 5:8 .:4 4:4"},
                        {"C", "7:8 6:8 | 4:12 2:4 | 3:8 5:8 | 4:16"}}},
          {.instrument = guitar,
           .follow = Follow::CHORD,
           .gain = 0.5,
           .pan = -0.35,
           .reverb = 0.2,
           .patterns = {{"*", "0:2 4+7:2 2:2 4+7:2 0:2 4+7:2 2:2 4+7:2"}}},
          {.instrument = make<Bass>(700.0),
           .follow = Follow::CHORD,
           .octave = -1,
           .gain = 0.35,
           .patterns = {{"*", "0:6 . . 4:4 . . 0:2"}}},
          {.instrument = softKick(),
           .gain = 0.6,
           .patterns = {{"IAB", "x . . . . . . . x . . . . . . ."}}},
          {.instrument = rim,
           .gain = 0.5,
           .pan = 0.2,
           .reverb = 0.2,
           .patterns = {{"*", ". . . . x . . . . . . . x . . ."}}},
          {.instrument = shaker(), .gain = 0.25, .pan = -0.4, .patterns = {{"*", "x . o ."}}},
          {.instrument = bird,
           .octave = 3,
           .gain = 0.12,
           .panSpread = 0.8,
           .reverb = 0.4,
           .patterns = {{"*", ".:12 4 2 . . | .:16 | .:5 7 5 7 .:8 | .:16"}}},
          {.instrument = pad,
           .follow = Follow::CHORD,
           .octave = 1,
           .gain = 0.1,
           .reverb = 0.3,
           .chorus = true,
           .patterns = {{"IC", "*:16"}}},
      }};
}

// Underwater: F major sevenths; a bubbling resonant arpeggio, vibes, a dark pad, bubbles. The
// second section swims faster: a wider arpeggio, a busier beat and a moving bass.
Song cyan() {
  // The most resonant Synth here (4.0, against 2.0 and 0.7), with the deepest filter sweep (5.0)
  // dying away in 0.05 s above a 700 Hz cutoff.
  const auto ripple = make<Synth>(Synth::Tone{.waveform = Waveform::SQUARE,
                                              .detuneCents = 7.0,
                                              .cutoff = 700.0,
                                              .sweep = 5.0,
                                              .sweepDecay = 0.05,
                                              .resonance = 4.0,
                                              .attack = 0.002,
                                              .decay = 0.12,
                                              .sustain = 0.25,
                                              .release = 0.12});
  // A dark pad of five saws, with 650 Hz the lowest cutoff of any pad here.
  const auto pad = make<Pad>(Pad::Tone{.waveform = Waveform::SAW,
                                       .voices = 5,
                                       .detuneCents = 16.0,
                                       .cutoff = 650.0,
                                       .attack = 1.5,
                                       .release = 2.0});
  // A bubble rises from 0.6 to 1.6 times its pitch, a factor of about 2.67 over the note, with no
  // trill. After a 2 ms attack its level falls by e every 30 ms.
  const auto bubble = make<Chirp>(Chirp::Tone{
      .waveform = Waveform::SINE, .from = 0.6, .to = 1.6, .attack = 0.002, .decay = 0.03});
  // Soft vibes: index 0.6 is the lightest modulation of all the bells, and the 3-cent detune
  // splits the level between two carriers.
  const auto vibes = make<FmBell>(FmBell::Tone{
      .ratio = 4.0, .index = 0.6, .indexDecay = 0.15, .ring = 2.0, .detuneCents = 3.0});
  // A hi-hat made of high-passed noise alone, since bodyFrom keeps its default 0. Each hit lasts 7
  // × 0.02 + 0.0005 = 0.1405 s.
  const auto hat = make<Drum>(Drum::Recipe{.noiseResponse = Biquad::Response::HIGHPASS,
                                           .noiseCentre = 7000.0,
                                           .noiseQ = 0.7,
                                           .noiseDecay = 0.02,
                                           .noiseLevel = 0.6});
  // The opposite of the hat: noiseLevel keeps its default 0, so only the body sounds, falling from
  // 110 towards 48 Hz, for 7 × 0.15 + 0.0005 = 1.0505 s.
  const auto mutedKick = make<Drum>(
      Drum::Recipe{.bodyFrom = 110.0, .bodyTo = 48.0, .bodyDrop = 0.03, .bodyDecay = 0.15});
  return Song{
      .id = assets::theme::CYAN,
      .tempo = 98,
      .scale = Scale(53, Scale::kMajor),
      .form = "IABAIAB",
      .harmony = {{'I', "0 2 0 2"}, {'A', "0 5 3 4"}, {'B', "3 2 1 4"}},
      .roomSize = 0.8,
      .roomDamping = 0.7,
      .echoFeedback = 0.4,
      .parts = {
          {.instrument = ripple,
           .follow = Follow::CHORD,
           .octave = 1,
           .gain = 0.2,
           .pan = 0.25,
           .reverb = 0.35,
           .echo = 0.45,
           .chorus = true,
           .patterns = {{"*", "0 2 4 6 7 6 4 2"}, {"B", "0:2 4:2 7:2 4:2 9:3 7 4:2 2:2"}}},
          {.instrument = pad,
           .follow = Follow::CHORD,
           .gain = 0.16,
           .reverb = 0.5,
           .chorus = true,
           .patterns = {{"*", "0+2+4+6:16"}, {"B", "0+2+4+6:4 . . 0+2+4+7:10"}}},
          {.instrument = bubble,
           .octave = 2,
           .gain = 0.25,
           .panSpread = 0.8,
           .reverb = 0.5,
           .patterns = {{"*", ".:3 4 .:5 7 .:6 | .:9 2 5 .:5 | .:2 9 .:13 | .:6 4 .:3 6 8 .:4"}}},
          {.instrument = make<Bass>(450.0, 0.2),
           .follow = Follow::CHORD,
           .octave = -1,
           .gain = 0.45,
           .patterns = {{"IA", "0:3 0:3 . . 4:2 . . 2:4"}, {"B", "0:4 4:4 0:2 . 7:2 4:3"}}},
          {.instrument = vibes,
           .octave = 1,
           .gain = 0.7,
           .pan = -0.15,
           .reverb = 0.4,
           .echo = 0.3,
           .patterns = {{"A", "2:4 4:4 6:4 4:4 | 5:6 4:2 2:8 | 3:4 5:4 7:4 6:4 | 1:12 .:4"},
                        {"B", "7:4 5:4 3:8 | 6:4 4:4 2:8 | 5:4 3:4 1:4 2:4 | 4:8 6:8"}}},
          {.instrument = hat,
           .gain = 0.4,
           .pan = 0.3,
           .patterns = {{"A", ". . x . . . x . . . x . . . x o"},
                        {"B", "x o x o X o x o x o x o X o x x"}}},
          {.instrument = mutedKick,
           .gain = 0.6,
           .patterns = {{"IA", "x . . . . . . . . . x . . . . ."},
                        {"B", "x . . . x . . . x . . . x . . ."}}},
      }};
}

// Night sky: a B-flat major lullaby in 3/4; a music box over waltzing bells and a soft pad.
Song blue() {
  // A music box with a whole ratio of 5.0 and a very short brightness decay of 0.04 s: by 0.2 s
  // the index is under 1 % of its starting value. Each note rings 1.8 s.
  const auto musicBox =
      make<FmBell>(FmBell::Tone{.ratio = 5.0, .index = 1.3, .indexDecay = 0.04, .ring = 1.8});
  // Waltz bells: ratio 2.0 and index 0.7 give a mild, harmonic tone that rings 1.5 s.
  const auto waltzBell =
      make<FmBell>(FmBell::Tone{.ratio = 2.0, .index = 0.7, .indexDecay = 0.2, .ring = 1.5});
  // A triangle pad of four voices with 10 cents of detune. Yellow's drone is the only pad part in
  // these songs without chorus.
  const auto pad = make<Pad>(Pad::Tone{.waveform = Waveform::TRIANGLE,
                                       .voices = 4,
                                       .detuneCents = 10.0,
                                       .cutoff = 1000.0,
                                       .attack = 1.5,
                                       .release = 2.0});
  // Twinkles: at 1.2 s, the shortest ring of the bells, and their brightness fades within about
  // 0.05 s.
  const auto twinkle =
      make<FmBell>(FmBell::Tone{.ratio = 4.0, .index = 1.0, .indexDecay = 0.05, .ring = 1.2});
  // blue is the only song that sets echoSteps; the others keep Song's default.
  return Song{.id = assets::theme::BLUE,
              .tempo = 63,
              .beatsPerBar = 3,
              .scale = Scale(46, Scale::kMajor),
              .form = "IAABAB",
              .harmony = {{'I', "0 3 0 4"}, {'A', "0 5 3 4"}, {'B', "3 0 1 4"}},
              .roomSize = 0.85,
              .roomDamping = 0.4,
              .echoSteps = 4,
              .echoFeedback = 0.3,
              .parts = {
                  {.instrument = musicBox,
                   .octave = 2,
                   .gain = 0.5,
                   .reverb = 0.5,
                   .echo = 0.3,
                   .patterns = {{"I", "4:12 | 5:4 3:4 1:4 | 2:8 4:4 | 1:12"},
                                {"A", "2:4 4:4 7:4 | 6:4 5:4 2:4 | 5:6 4:2 3:4 | 4:12"},
                                {"B", "5:4 7:4 5:4 | 4:6 2:2 0:4 | 1:4 3:4 5:4 | 4:6 3:2 1:4"}}},
                  {.instrument = waltzBell,
                   .follow = Follow::CHORD,
                   .octave = 1,
                   .gain = 0.25,
                   .pan = -0.3,
                   .reverb = 0.4,
                   .patterns = {{"*", "0:4 2+4:4 2+4:4"}}},
                  {.instrument = pad,
                   .follow = Follow::CHORD,
                   .gain = 0.15,
                   .reverb = 0.5,
                   .chorus = true,
                   .patterns = {{"*", "*:12"}}},
                  {.instrument = make<Bass>(300.0, 0.8),
                   .follow = Follow::CHORD,
                   .octave = -1,
                   .gain = 0.4,
                   .patterns = {{"*", "0:12"}}},
                  {.instrument = twinkle,
                   .octave = 3,
                   .gain = 0.12,
                   .panSpread = 0.8,
                   .reverb = 0.7,
                   .patterns = {{"*", ".:6 4 .:5 | .:12 | .:2 7 .:9 | .:8 9 .:3"}}},
              }};
}

}  // namespace

// Each call rebuilds all seven songs and their instruments, in the order yellow, red, purple,
// orange, green, cyan, blue.
std::vector<Song> MusicTracks::all() {
  return {yellow(), red(), purple(), orange(), green(), cyan(), blue()};
}

StereoBuffer MusicTracks::render(const Song& song) {
  // The loop must be rendered in full first, because Mastering::music measures the RMS of the
  // whole loop before scaling and limiting it. A silent loop is left unscaled but is still
  // limited.
  StereoBuffer loop = SongRenderer(song).render();
  Mastering::music(loop);
  return loop;
}

}  // namespace assetgen::audio
