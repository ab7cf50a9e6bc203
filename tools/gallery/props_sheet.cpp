/*
 * Photographs the hand props and police tools as models and adds the finished pictures of the
 * prizes. PhotographProps runs first, so the props come before the chests and medals on the sheet.
 * Prizes are grouped by grade, three pictures to each.
 */
#include "art/props/hand_props.h"
#include "art/props/police_tools.h"
#include "art/props/prizes.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

void PhotographProps(Studio& studio) {
  const std::pair<const char*, ModelFunction> props[] = {{"Walkie-talkie", WalkieTalkie},
                                                         {"Magnifier", Magnifier},
                                                         {"Camera", PhotoCamera},
                                                         {"Doughnut", Doughnut},
                                                         {"Taser", tools::Taser},
                                                         {"Baton", tools::Baton},
                                                         {"Pepper spray", tools::PepperSpray},
                                                         {"Metal detector", tools::MetalDetector},
                                                         {"Spike strip", tools::SpikeStrip},
                                                         {"Ticket printer", tools::TicketPrinter},
                                                         {"Ticket", tools::Ticket}};
  for (const auto& prop : props) {
    // The function keeps a reference into the local props array, so it has to run before
    // PhotographProps returns. The same string names the model and captions the photo.
    const auto build = [&prop](Node& n) { AddModel(n, prop.first, prop.second); };
    studio.Photo(prop.first, build, {.width = 206, .yaw = 45, .floor = false});
  }
}

const Sheet kProps("props", [](Studio& studio) {
  PhotographProps(studio);
  for (int grade = 0; grade < kPrizeGradeCount; ++grade) {
    // All three pictures of a grade carry the same caption, so they are told apart by their order:
    // the two chest pictures, then the medal.
    for (const Sprite& prize : {ChestPicture(grade), ChestPicture(grade, true), MedalPicture(grade)})
      studio.Add("Grade " + std::to_string(grade), prize.texture->Pixels());
  }
});

}  // namespace
}  // namespace kestrow::gallery
