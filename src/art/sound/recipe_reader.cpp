/*
 * Turns a record into a Recipe, looking up each layer's fields first in the layer and then in the
 * instrument it names. Those lookups go through LayerFields, which notes every name asked for, so
 * that fields nobody read can be reported once the layer is complete. A value that breaks a rule
 * fails on the record of its own field. Layer's defaults are passed along as fallbacks.
 */
#include "art/sound/recipe_reader.h"

#include <set>

#include "art/sound/notes.h"
#include "art/sound/speech.h"

namespace kestrow::synth {
namespace {

/// The fields of a layer laid over those of its instrument.
class LayerFields {
 public:
  // Without `like` the layer stands in as its own instrument, so a field it lacks is still missing
  // after the second lookup.
  LayerFields(const Record& layer, const Record& instruments) : layer_(layer), instrument_(layer) {
    if (!layer["like"].Exists()) return;
    instrument_ = instruments[layer["like"].Text()];
    if (!instrument_.Exists()) layer["like"].Fail("no such instrument");
  }

  Record operator[](std::string_view field) {
    // Noted even when the field is absent. Only a view is kept, so the name must outlive this
    // object, as a literal does.
    read_.insert(field);
    // The layer's value replaces the instrument's as a whole; lists are not merged.
    return layer_[field].Exists() ? layer_[field] : instrument_[field];
  }

  /// A misspelt field would otherwise only make the sound a little wrong.
  void RejectUnread() const {
    for (const Record& source : {layer_, instrument_}) {
      for (const auto& [name, value] : source.Fields()) {
        if (!read_.contains(name)) value.Fail("not a field of this layer");
      }
    }
  }

 private:
  Record layer_;
  Record instrument_;
  // The constructor reads `like` straight from the record, so it is counted as read from the
  // start.
  std::set<std::string_view> read_{"like"};
};

Contour ReadContour(const Record& field, const Contour& fallback = {}) {
  const Contour points = field.IsNumber() ? Contour{field.Float()} : field.Floats();
  return points.empty() ? fallback : points;
}

Contour ReadFrequencies(const Record& field, const Contour& fallback = {}) {
  const Contour points = ReadContour(field, fallback);
  // An empty contour passes and means "not used". A pitch that serves as a bend has to be above 0
  // too.
  if (std::ranges::any_of(points, [](float hertz) { return hertz <= 0; })) field.Fail("must be above 0");
  return points;
}

Wobble ReadWobble(const Record& field) {
  const Vec2 pair = field.Vector2({});
  return {.hertz = pair.x, .depth = pair.y};
}

Overtone ReadOvertone(const Record& field) {
  const Vec3 triple = field.Vector3();
  return {.ratio = triple.x, .gain = triple.y, .decay = triple.z};
}

Wave ReadWave(const Record& field) {
  if (!field.Exists()) return Wave::Sine;
  return field.Choice<Wave>({{"sine", Wave::Sine},
                             {"triangle", Wave::Triangle},
                             {"square", Wave::Square},
                             {"saw", Wave::Saw},
                             {"noise", Wave::Noise}});
}

void ReadSource(LayerFields& fields, Layer& layer) {
  layer.wave = ReadWave(fields["wave"]);
  layer.overtones = fields["overtones"].List(ReadOvertone);
  layer.pitch = ReadFrequencies(fields["pitch"], layer.pitch);
  layer.vibrato = ReadWobble(fields["vibrato"]);
  layer.rasp = fields["rasp"].Float(layer.rasp);
}

void ReadTimbre(LayerFields& fields, Layer& layer) {
  layer.say = fields["say"].Text("");
  // Pronounce uses the result of each letter's lookup untested, so unknown letters have to be
  // stopped here. Empty text passes.
  if (!IsPronounceable(layer.say)) fields["say"].Fail("has a letter that cannot be pronounced");
  layer.mouth = fields["mouth"].Float(layer.mouth);
  layer.lowpass = ReadFrequencies(fields["lowpass"]);
  layer.highpass = ReadFrequencies(fields["highpass"]);
  layer.bandpass = ReadFrequencies(fields["bandpass"]);
  layer.resonance = fields["resonance"].Float(layer.resonance);
  layer.drive = fields["drive"].Float(layer.drive);
}

void ReadEnvelope(LayerFields& fields, Layer& layer) {
  layer.attack = fields["attack"].Float(layer.attack);
  layer.release = fields["release"].Float(layer.release);
  layer.decay = fields["decay"].Float(layer.decay);
  layer.swell = ReadContour(fields["swell"], layer.swell);
  layer.tremolo = ReadWobble(fields["tremolo"]);
  layer.gain = fields["gain"].Float(layer.gain);
}

/// Without a tune a layer is one note that lasts to the end of the sound.
std::vector<Note> ReadTune(LayerFields& fields, float remaining) {
  // This returns before `step` is asked for, so a `step` without `notes` is rejected as unread.
  if (!fields["notes"].Exists()) return {{.length = remaining}};
  try {
    return ParseNotes(fields["notes"].Text(), fields["step"].Float());
  } catch (const std::invalid_argument& error) {
    // The parser knows only the text, so its message is raised again on the field. Fail must not
    // return, as no value follows it.
    fields["notes"].Fail(error.what());
  }
}

void ReadTiming(LayerFields& fields, Layer& layer, float seconds) {
  const float at = fields["at"].Float(0);
  // Keeps `seconds - at` above 0, the length of a layer without a tune: in a 2 second sound, an
  // `at` of 0.5 leaves 1.5.
  if (at < 0 || at >= seconds) fields["at"].Fail("lies outside the sound");
  layer.notes = ReadTune(fields, seconds - at);
  for (Note& note : layer.notes) {
    note.at += at;
    // A given `length` overrides what the steps and holds of the tune added up to, for every note
    // alike.
    note.length = fields["length"].Float(note.length);
  }
  layer.repeat = fields["repeat"].Int(layer.repeat);
  layer.every = fields["every"].Float(layer.every);
  layer.fade = fields["fade"].Float(layer.fade);
  layer.scatter = fields["scatter"].Float(layer.scatter);
}

Layer ReadLayer(LayerFields fields, float seconds) {
  Layer layer;
  ReadSource(fields, layer);
  ReadTimbre(fields, layer);
  ReadEnvelope(fields, layer);
  ReadTiming(fields, layer, seconds);
  // Must stay last: a field first asked for after this would be reported as unknown.
  fields.RejectUnread();
  return layer;
}

}  // namespace

Recipe ReadRecipe(const Record& recipe, const Record& instruments) {
  const float seconds = recipe["seconds"].Float();
  // This also keeps the mix from being empty, which matters because MixIn takes positions modulo
  // its size.
  if (seconds < 0.01f) recipe["seconds"].Fail("too short to hear");
  return {.seconds = seconds,
          .loop = recipe["loop"].Bool(false),
          .room = recipe["room"].Float(0),
          .layers = recipe["layers"].List([&](const Record& layer) {
            return ReadLayer({layer, instruments}, seconds);
          })};
}

}  // namespace kestrow::synth
