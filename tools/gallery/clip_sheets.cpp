/*
 * Films animation clips for picture sheets: one sheet for each clip file, and one that tries a set
 * of clips on three outfits. A file's clips take the one-actor or the two-actor path, depending on
 * whether the script has a partner. Both paths first sweep the script's postures to size the
 * camera frame, then give the studio a function that builds the stage.
 */
#include <fmt/core.h>

#include "art/clips/acting.h"
#include "art/clips/performance.h"
#include "art/model/model_cache.h"
#include "art/people/cast.h"
#include "gallery/sheet.h"

namespace kestrow::gallery {
namespace {

constexpr int kFramesInRow = 10;

void AddSeat(Node& stage) {
  const auto seat = CachedMesh("gallery/seat", [](Model& m) {
    m.Box({0.6f, kSeatHeight, 0.36f}, Rgb(0xffc531)).At(0, kSeatHeight / 2, -0.04f);
  });
  stage.AddChild("Seat").Add<MeshRenderer>(seat);
}

void AddActor(Node& stage, const Outfit& outfit, const ClipBook& book, const std::string& clip,
              const Pose& pose = {}) {
  Figure& figure = AddFigure(stage, outfit, pose);
  figure.BodyAnimator().SetGraph(book.Graph({{"Filmed", clip}}));
  // A mood that names no expression falls back to Natural.
  figure.GetFace().SetDefault(ExpressionNamed(book.ScriptOf(clip).mood).value_or(Expression::Natural));
}

/// All that the head and the feet pass through.
Bounds Sweep(const clips::Script& script, const Pose& pose, Bounds bounds) {
  // Samples the motion every 0.05 seconds, so a clip of one second gives about 20 postures. A
  // script of zero length adds nothing to the bounds.
  for (float seconds = 0; seconds < script.length; seconds += 0.05f) {
    const clips::Posture posture = PostureAt(script, nullptr, seconds);
    for (Vec3 point : {posture.Carried(Bone::Head, skeleton::kHeadCenter), posture.Position(Bone::LeftLeg),
                       posture.Position(Bone::RightLeg)}) {
      const Vec3 placed = pose.position + FromEuler(pose.euler) * point;
      bounds.Add(placed + Vec3(0.3f, 0.35f, 0.3f));
      // The low corner is at 0.05 whatever the point's height, so the frame reaches down to the
      // feet: a head at 1.5 gives a range from 0.05 to 1.85.
      bounds.Add(Vec3(placed.x - 0.3f, 0.05f, placed.z - 0.3f));
    }
  }
  return bounds;
}

void FilmOne(Studio& studio, const ClipBook& book, const std::string& clip) {
  const clips::Script& script = book.ScriptOf(clip);
  const auto build = [&](Node& stage) {
    AddActor(stage, OfficerOutfit(0), book, clip);
    if (clip.starts_with("Sit")) AddSeat(stage);
  };
  const Bounds frame = Sweep(script, {}, {});
  // Sweep's padding makes up 0.6 of each size, so a gait counts as forwards when its points spread
  // less than 0.6 across, and any other clip when they spread more than 0.4 in depth. Such clips
  // are turned further to show their travel from the side.
  const bool goesForwards = script.gait ? frame.Size().x < 1.2f : frame.Size().z > 1;
  studio.Film(fmt::format("{} {:.1f}s", clip, script.length), build, script.length, kFramesInRow,
              {.width = 164, .height = 220, .yaw = goesForwards ? 68.0f : 25.0f, .pitch = 8, .frame = frame});
}

/// From the side, and then at each event from three sides: that is when the bodies must meet.
void FilmTwo(Studio& studio, const ClipBook& book, const std::string& clip) {
  const clips::Script& script = book.ScriptOf(clip);
  const auto build = [&](Node& stage) {
    AddActor(stage, OfficerOutfit(0), book, clip);
    AddActor(stage, OutfitNamed("burglar"), book, script.partner->clip, book.PartnerPose(clip));
  };
  // The inner sweep covers the first actor, and the outer one widens it by the partner at the
  // partner's pose, so both fit in one frame.
  const Bounds frame =
      Sweep(book.ScriptOf(script.partner->clip), book.PartnerPose(clip), Sweep(script, {}, {}));
  Shot shot{.height = 230, .yaw = 80, .pitch = 8, .frame = frame};
  studio.Film(fmt::format("{} {:.1f}s", clip, script.length), build, script.length, 18, shot);
  // Lies before the start of the clip, so an event at time 0 is still shown.
  float shown = -1;
  for (const ClipEvent& event : book.Get(clip)->events) {
    // Neighbouring events at one time are photographed once, under the first one's name: times
    // 0.5, 0.5 and 0.8 give two sets. Face events are passed over before the exchange, so they do
    // not hide another event at the same moment.
    if (event.name == clips::kFaceEvent || std::exchange(shown, event.time) == event.time) continue;
    shot.afterSeconds = event.time;
    for (float yaw : {90, 150, 290}) {
      shot.yaw = yaw;
      studio.Photo(fmt::format("{} at {:.2f}", event.name, event.time), build, shot);
    }
  }
}

void FilmFile(Studio& studio, const ClipBook& book, const std::string& file) {
  for (const auto& [clip, record] : Record::Load("clips/" + file + ".json")["clips"].Fields())
    (book.ScriptOf(clip).partner ? FilmTwo : FilmOne)(studio, book, clip);
}

const Sheet kBuilds("clips-on-every-build", [](Studio& studio) {
  const auto girth = [](const Outfit& outfit) { return outfit.physique.waist + outfit.physique.belly; };
  // Picks the civilians with the smallest and the largest sum of waist and belly. There must be at
  // least one, as minmax has no result for an empty range.
  const auto [thin, stout] = std::ranges::minmax(Civilians(), {}, girth);
  for (const Outfit& outfit : {stout, thin, CaptainOutfit()}) {
    for (const char* clip : {"Idle", "ProudIdle", "NervousIdle", "ArmsFolded", "SaluteIdle", "Walk", "Run",
                             "Sit", "Cuffed", "HandsUp"}) {
      // The string_view makes this compare the text; two plain char pointers would compare
      // addresses.
      const float yaw = clip == std::string_view("Cuffed") ? 140 : 10;
      studio.Photo(clip, [&](Node& stage) { AddActor(stage, outfit, Clips(), clip); },
                   {.width = 164, .height = 260, .yaw = yaw, .afterSeconds = 0.95f});
    }
  }
});

/// A sheet for every file, so a level's own clips are filmed without a line of code.
const std::vector<Sheet> kSheets = [] {
  std::vector<Sheet> sheets;
  for (const std::string& file : ClipFiles("library"))
    sheets.emplace_back("clips-" + file,
                        [=](Studio& studio) { FilmFile(studio, Clips(), "library/" + file); });
  // These clips are looked up in the book for their own file, while the library sheets above use
  // the one that Clips() gives. The file name is copied because the sheet outlives the loop.
  for (const std::string& file : ClipFiles())
    sheets.emplace_back("clips-" + file, [=](Studio& studio) { FilmFile(studio, Clips(file), file); });
  return sheets;
}();

}  // namespace
}  // namespace kestrow::gallery
