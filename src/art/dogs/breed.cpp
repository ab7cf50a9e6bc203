/*
 * Reads the dogs' data file into a list of Breed values and hands them out by index. DogBreed
 * loads the list on its first call; ReadBreed builds each entry and leaves the coat and the named
 * choices to the smaller readers. After that the list never changes.
 */
#include "art/dogs/breed.h"

#include "art/model/palette.h"

namespace kestrow {
namespace {

Color ColorOr(const Record& name, Color fallback) { return name.Exists() ? palette::Read(name) : fallback; }

Breed::Coat ReadCoat(const Record& coat) {
  const Color base = palette::Read(coat["base"]);
  // Every marking falls back to this coat's own base, so the base has to be read first.
  const auto marking = [&](std::string_view field) { return ColorOr(coat[field], base); };
  return {.base = base,
          .back = marking("back"),
          .ears = marking("ears"),
          .muzzle = marking("muzzle"),
          .cheeks = marking("cheeks"),
          .blaze = marking("blaze"),
          .brows = marking("brows"),
          .chest = marking("chest"),
          .socks = marking("socks"),
          .tailTip = marking("tailTip"),
          .eyeRings = marking("eyeRings")};
}

Breed::Ears ReadEars(const Record& name) {
  using enum Breed::Ears;
  return name.Choice<Breed::Ears>({{"hanging", Hanging}, {"pointed", Pointed}, {"folded", Folded}});
}

Breed::Tail ReadTail(const Record& name) {
  using enum Breed::Tail;
  return name.Choice<Breed::Tail>({{"whip", Whip}, {"stub", Stub}, {"curled", Curled}, {"brush", Brush}});
}

Breed::Extra ReadExtra(const Record& name) {
  using enum Breed::Extra;
  // These words are the file's vocabulary: a new enumerator cannot be chosen in the data until it
  // has its word here.
  return name.Choice<Breed::Extra>({{"spots", Spots},
                                    {"beard", Beard},
                                    {"ruff", Ruff},
                                    {"wrinkles", Wrinkles},
                                    {"studs", Studs},
                                    {"cap", Cap},
                                    {"beacon", Beacon},
                                    {"neckerchief", Neckerchief}});
}

Breed ReadBreed(const Record& record) {
  // Fields read with an argument are optional and fall back to it. The scales fall back to 1,
  // which leaves the usual skull, muzzle or ear as it is.
  return {.id = record["id"].Text(),
          .height = record["height"].Float(),
          .length = record["length"].Float(),
          .chest = record["chest"].Float(),
          .waist = record["waist"].Float(),
          .leg = record["leg"].Float(),
          .neck = record["neck"].Float(),
          .head = record["head"].Vector3(Vec3(1)),
          .muzzle = record["muzzle"].Vector2(Vec2(1)),
          .ears = ReadEars(record["ears"]),
          .earSize = record["earSize"].Vector2(Vec2(1)),
          .earSpread = record["earSpread"].Float(),
          .tail = ReadTail(record["tail"]),
          .coat = ReadCoat(record["coat"]),
          .eyes = ColorOr(record["eyes"], palette::kBrown),
          .frown = record["frown"].Float(0),
          .vest = palette::Read(record["vest"]),
          .trim = palette::Read(record["trim"]),
          .collar = palette::Read(record["collar"]),
          .extras = record["extras"].List(ReadExtra)};
}

}  // namespace

const Breed& DogBreed(int index) {
  // Loaded once and kept until the program ends, so a Dog may hold a pointer to its breed. If
  // loading throws, the next call tries again.
  static const std::vector<Breed> kBreeds = Record::Load("dogs.json").List(ReadBreed);
  // A negative index becomes a huge unsigned one, so `at` throws for it as well.
  return kBreeds.at(index);
}

}  // namespace kestrow
