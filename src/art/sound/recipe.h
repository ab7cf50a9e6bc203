#pragma once

#include <string>
#include <vector>

#include "art/sound/filter.h"

// What a sound is made of. docs/sound.md shows how these are written in assets/sounds.
namespace kestrow::synth {

/// A value that glides through evenly spaced points over the length of a note. Empty means "not used".
using Contour = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// A further copy of the wave, above the note.
struct Overtone {
  float ratio = 1;
  float gain = 1;
  float decay = 0;  ///< Decibels lost over the note, on top of the layer's own.
};

struct Wobble {
  float hertz = 0;
  float depth = 0;
};

struct Note {
  float at = 0;  ///< Seconds.
  float length = 0;
  float pitch = 1;  ///< Multiplies the layer's pitch.
};

/// One instrument playing its notes.
struct Layer {
  Wave wave = Wave::Sine;
  std::vector<Overtone> overtones;
  Contour pitch{1};  ///< Hertz, or a bend where the notes are named.
  Wobble vibrato;    ///< Its depth is in semitones.
  float rasp = 0;    ///< Semitones of random unsteadiness.

  std::string say;  ///< Syllables for the wave to pronounce; see speech.h.
  float mouth = 1;  ///< Scales the formants: 1 is a man, 1.2 a woman.

  Contour lowpass, highpass, bandpass;  ///< Hertz.
  float resonance = Filter::kFlat;
  float drive = 0;  ///< Saturation: 2 is warm, 10 is torn.

  float attack = 0.002f;  ///< Seconds.
  float release = 0.015f;
  float decay = 0;  ///< Decibels lost over the note.
  Contour swell{1};
  Wobble tremolo;  ///< Its depth is in [0, 1].
  float gain = 1;  ///< The peak of each note, whatever the filters took away.

  std::vector<Note> notes;
  int repeat = 1;
  float every = 0;    ///< Seconds between repeats.
  float fade = 0;     ///< Decibels lost from one repeat to the next.
  float scatter = 0;  ///< In [0, 1]: how far repeats stray in time and pitch, as debris does.
};

struct Recipe {
  float seconds = 0;
  bool loop = false;  ///< What rings past the end is heard at the start.
  float room = 0;     ///< Reverberation: 0.1 is a hint, 0.5 a hall.
  std::vector<Layer> layers;
};

}  // namespace kestrow::synth
