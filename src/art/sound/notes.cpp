/*
 * Splits a tune at white space into words of one step each, and lengthens the notes of the latest
 * chord until another chord or a rest takes over.
 */
#include "art/sound/notes.h"

#include <sstream>
#include <stdexcept>

namespace kestrow::synth {
namespace {

float PitchOf(const std::string& name) {
  if (name == "x") return 1;
  // A letter's index in this string is its distance above C in semitones: E is 4, F is 5.
  constexpr std::string_view kOctave = "C D EF G A B";
  const std::size_t letter = name.empty() ? kOctave.npos : kOctave.find(name.front());
  const bool sharp = name.size() == 3 && name[1] == '#';
  const bool flat = name.size() == 3 && name[1] == 'b';
  if (letter == kOctave.npos || !(name.size() == 2 || sharp || flat) || !std::isdigit(name.back())) {
    throw std::invalid_argument("\"" + name + "\" is not a note");
  }
  constexpr int kA4 = 4 * 12 + 9;
  // C5 counts as 60 and A4 as 57, so C5 lies 3 semitones above 440 Hz, at about 523.
  return 440 * FromSemitones((name.back() - '0') * 12 + static_cast<int>(letter) + sharp - flat - kA4);
}

void AddChord(const std::string& chord, float at, std::vector<Note>& notes) {
  std::istringstream names(chord);
  for (std::string name; std::getline(names, name, '+');) notes.push_back({.at = at, .pitch = PitchOf(name)});
}

}  // namespace

std::vector<Note> ParseNotes(const std::string& tune, float step) {
  std::vector<Note> notes;
  std::size_t firstSounding = 0;
  int steps = 0;
  std::istringstream words(tune);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    // A rest moves this to the end of the list, so the loop below lengthens nothing.
    if (word != "-") firstSounding = notes.size();
    if (word != "-" && word != ".") AddChord(word, steps * step, notes);
    for (std::size_t i = firstSounding; i < notes.size(); ++i) notes[i].length += step;
    ++steps;
  }
  return notes;
}

}  // namespace kestrow::synth
