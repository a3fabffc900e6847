/*
 * Turns a Song into one looping stereo buffer. The constructor checks the step timing, the harmony
 * and the patterns, and caches each section's chord roots. render plays each part in turn into one
 * reused bus and adds that bus to the dry mix and to the room and echo sends, scaled by the part's
 * gains. The echo and the room then run around the loop, the echoes also feed the room, and both
 * are added to the mix. Jitter is seeded from the song id and the part index, so it repeats on
 * every render.
 */
#include "audio/SongRenderer.h"

#include <cmath>
#include <stdexcept>

#include "audio/AudioFormat.h"
#include "audio/Chorus.h"
#include "audio/Pattern.h"
#include "audio/PingPongDelay.h"
#include "audio/Random.h"
#include "audio/Reverb.h"

namespace assetgen::audio {

namespace {

constexpr double kPrimeSeconds = 12.0;   // longer than any echo or room takes to die away
constexpr double kTimingJitter = 0.002;  // seconds: a player is never exactly on the grid
constexpr double kVelocityJitter = 0.07;
constexpr double kChorusRateHz = 0.35;
constexpr double kChorusDepthSeconds = 0.004;
constexpr double kEchoIntoRoom = 0.4;

std::vector<int> readDegrees(const std::string& text) {
  std::vector<int> degrees;
  const Pattern pattern(text);
  for (const PatternNote& note : pattern.notes()) {
    for (const PatternNote::Pitch& pitch : note.pitches) degrees.push_back(pitch.degree);
  }
  return degrees;
}

}  // namespace

SongRenderer::SongRenderer(const Song& song)
    : song_(song), stepsPerSection_(song.barsPerSection * song.beatsPerBar * song.stepsPerBeat) {
  const int stepsPerMinute = song.tempo * song.stepsPerBeat;
  // Whole frames per step keep every bar, and so the loop, exactly on the grid.
  if (stepsPerMinute <= 0 || (60 * kSampleRate) % stepsPerMinute != 0) {
    throw std::invalid_argument(song.id + ": a step must last a whole number of frames");
  }
  stepFrames_ = static_cast<std::size_t>(60 * kSampleRate / stepsPerMinute);
  if (song.form.empty() || stepsPerSection_ <= 0) {
    throw std::invalid_argument(song.id + ": the song has no sections");
  }
  for (const char section : song.form) {
    const auto harmony = song.harmony.find(section);
    // operator[] inserts an empty list for a letter with no harmony entry, so that letter throws,
    // as does a harmony text that holds only rests.
    if (harmony != song.harmony.end()) chordRoots_[section] = readDegrees(harmony->second);
    if (chordRoots_[section].empty()) {
      throw std::invalid_argument(song.id + ": section " + section + " has no harmony");
    }
  }
  checkPatterns();
}

void SongRenderer::checkPatterns() const {
  for (const Part& part : song_.parts) {
    for (const auto& [sections, text] : part.patterns) {
      const int steps = Pattern(text).steps();
      // Repeats must tile the section exactly: a 64-step section accepts 16- or 32-step patterns
      // but not 24.
      if (steps == 0 || stepsPerSection_ % steps != 0) {
        throw std::invalid_argument(song_.id + ": a pattern of sections " + sections +
                                    " does not divide a section");
      }
    }
  }
}

std::size_t SongRenderer::frames() const {
  return song_.form.size() * static_cast<std::size_t>(stepsPerSection_) * stepFrames_;
}

int SongRenderer::chordRootAt(char section, int stepInSection) const {
  const std::vector<int>& roots = chordRoots_.at(section);
  // Roots share the section evenly: with 64 steps and 4 roots, step 40 gives 40 · 4 / 64 = 2, the
  // third root.
  return roots[static_cast<std::size_t>(stepInSection) * roots.size() / stepsPerSection_];
}

void SongRenderer::renderPart(const Part& part, std::size_t partIndex, StereoBuffer& bus) const {
  bus.clear();
  Random random(Random::seedOf(song_.id) + partIndex);
  const double stepSeconds = static_cast<double>(stepFrames_) / kSampleRate;
  for (std::size_t s = 0; s < song_.form.size(); ++s) {
    const char section = song_.form[s];
    const std::string* text = part.patternFor(section);
    if (text == nullptr) continue;
    const Pattern pattern(*text);
    const int sectionStart = static_cast<int>(s) * stepsPerSection_;
    for (int repeat = 0; repeat < stepsPerSection_; repeat += pattern.steps()) {
      for (const PatternNote& patternNote : pattern.notes()) {
        const int stepInSection = repeat + patternNote.step;
        // Chord-following parts count degrees from the current root; the other parts count them
        // from the tonic.
        const int root = part.follow == Follow::CHORD ? chordRootAt(section, stepInSection) : 0;
        const int step = sectionStart + stepInSection;
        double onset = static_cast<double>(step) * stepSeconds;
        // Swing applies only when a beat has an even number of steps: each odd global step moves
        // later by swing steps, so 0.3 delays it by 0.3 of a step.
        if (song_.stepsPerBeat % 2 == 0 && step % 2 == 1) onset += song_.swing * stepSeconds;
        // Jitter can make the first onset negative; addWrapped then places that note at the end of
        // the loop.
        onset += kTimingJitter * random.bipolar();
        const double velocity = patternNote.velocity * (1.0 + kVelocityJitter * random.bipolar());
        const double pan = part.pan + part.panSpread * random.bipolar();
        for (const PatternNote::Pitch& pitch : patternNote.pitches) {
          const Note note{.frequency = song_.scale.frequency(root + pitch.degree + 7 * part.octave,
                                                             pitch.semitones),
                          .seconds = patternNote.length * stepSeconds,
                          .velocity = velocity,
                          .seed = random.next()};
          // Tails that run past the end wrap to the start, which keeps the loop seamless.
          bus.addWrapped(part.instrument->render(note),
                         static_cast<std::ptrdiff_t>(std::lround(onset * kSampleRate)), pan);
        }
      }
    }
  }
  if (part.chorus) {
    Chorus(kChorusRateHz, kChorusDepthSeconds, bus.frames())
        .applyAroundLoop(bus, static_cast<std::size_t>(kPrimeSeconds * kSampleRate));
  }
}

StereoBuffer SongRenderer::render() const {
  // Few buffers, reused: a track's buffers are large, and fresh memory is slow to fault in.
  StereoBuffer mix(frames());
  StereoBuffer room(frames());
  StereoBuffer echoes(frames());
  StereoBuffer bus(frames());
  for (std::size_t i = 0; i < song_.parts.size(); ++i) {
    const Part& part = song_.parts[i];
    renderPart(part, i, bus);
    // The three sends keep accumulating across parts while the bus is cleared for each part.
    mix.mix(bus, part.gain);
    room.mix(bus, part.gain * part.reverb);
    echoes.mix(bus, part.gain * part.echo);
  }
  const auto prime = static_cast<std::size_t>(kPrimeSeconds * kSampleRate);
  PingPongDelay(static_cast<std::size_t>(song_.echoSteps) * stepFrames_, song_.echoFeedback)
      .applyAroundLoop(echoes, prime);
  // The echoes are added after the delay has run, so the room reverberates the repeats as well as
  // the sound.
  room.mix(echoes, kEchoIntoRoom);
  Reverb(song_.roomSize, song_.roomDamping).applyAroundLoop(room, prime);
  mix.mix(echoes, 1.0);
  mix.mix(room, 1.0);
  return mix;
}

}  // namespace assetgen::audio
