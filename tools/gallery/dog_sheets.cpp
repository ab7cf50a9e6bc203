/*
 * Draws the dogs as still line-ups, ready-made pictures and short films of their animation states.
 * LineUp and Film place a dog on a stage through AddDog and share one frame, so breeds of
 * different sizes can be compared. The Sheet objects at the end pair a name with a function that
 * runs these helpers on a Studio.
 */
#include "art/dogs/dog.h"
#include "art/dogs/dog_clips.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

const Bounds kWholeDog{{-0.2f, 0, -0.4f}, {0.2f, 1.05f, 0.55f}};

void LineUp(Studio& studio, float yaw) {
  for (int index = 0; index < kDogCount; ++index) {
    studio.Photo(DogBreed(index).id, [=](Node& stage) { AddDog(stage, index); },
                 {.width = 330, .height = 340, .yaw = yaw, .frame = kWholeDog});
  }
}

void Film(Studio& studio, int index, const std::string& state, float yaw) {
  const auto build = [=](Node& stage) {
    Dog& dog = AddDog(stage, index);
    // Track is the one state that needs two flags, moving and sniffing together; Idle is what
    // remains when none of the three is set.
    dog.SetMoving(state == "Walk" || state == "Track");
    dog.SetSniffing(state == "Sniff" || state == "Track");
    dog.SetBarking(state == "Bark");
  };
  const auto& states = DogGraph(DogBreed(index)).States();
  // The result of find is dereferenced unchecked, so state must be spelled exactly like a state in
  // this breed's graph.
  const float seconds = std::ranges::find(states, state, &AnimationState::name)->clip->length;
  studio.Film(
      state, build, state == "Bark" ? seconds / 3 : seconds, 8,
      {.width = 206, .height = 190, .yaw = yaw, .pitch = 6, .frame = kWholeDog, .afterSeconds = 1.2f});
}

const Sheet kDogs("dogs", [](Studio& studio) { LineUp(studio, 35); });

const Sheet kDogsTurned("dogs-turned", [](Studio& studio) { LineUp(studio, 125); });

const Sheet kDogPictures("dogs-pictures", [](Studio& studio) {
  for (auto picture : {DogPicture, DogPortrait}) {
    for (int index = 0; index < kDogCount; ++index)
      studio.Add(DogBreed(index).id, picture(index, 240).texture->Pixels());
    // Ends the row of full pictures, so the portraits start on a row of their own.
    studio.NewRow();
  }
});

const Sheet kDogsMoving("dogs-moving", [](Studio& studio) {
  for (int index : {0, 1, 5}) {
    for (const char* state : {"Idle", "Walk", "Sniff", "Track", "Bark"})
      Film(studio, index, state, index ? 90 : 55);
  }
});

}  // namespace
}  // namespace kestrow::gallery
