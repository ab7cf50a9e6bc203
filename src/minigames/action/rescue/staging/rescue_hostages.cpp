#include "minigames/action/rescue/staging/rescue_hostages.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/people/face.h"
#include "art/people/figure.h"
#include "art/people/outfit.h"
#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "minigames/action/rescue/rescue_level_manager.h"

namespace kestrow::Rescue {
namespace {

constexpr std::array<std::string_view, 2> kHeld{"tourist", "banker"};
/// Behind the furthest gunman of the point, and either side of the gunmen's middle, clear of the line from
/// the player to any of them, so that a shot at a gunman is never a shot at them.
constexpr float kBehindTheGunmen = 3.2f, kClearOfAGunman = 0.85f;
constexpr std::array<float, 4> kAside{0.9f, 1.5f, 2.1f, 2.7f};

}  // namespace

void AddHostages(Node& env, const LevelData& level, const std::vector<PathPointRecord>& path,
                 RescueLevelManager& root) {
  const int last = static_cast<int>(path.size()) - 1;
  const Vec3 eyes = StandingPosition(path, last);
  const Vec3 ahead = FromEuler(path.at(last).lookRotation) * kForward;
  const Vec3 across = Cross(kUp, ahead);
  float depth = 0, middle = 0;
  std::vector<float> gunmen;  ///< The line from the eyes to each gunman: across per unit ahead.
  for (const BotProfileScriptable& bot : level.botProfiles) {
    if (bot.pathID != last) continue;
    depth = std::max(depth, Dot(bot.toRunPosition - eyes, ahead));
    gunmen.push_back(Dot(bot.toRunPosition - eyes, across) /
                     std::max(Dot(bot.toRunPosition - eyes, ahead), 1.0f));
    middle += Dot(bot.toRunPosition - eyes, across);
  }
  if (!gunmen.empty()) middle /= static_cast<float>(gunmen.size());
  depth += kBehindTheGunmen;
  const auto clear = [&](float x) {
    return std::ranges::none_of(gunmen,
                                [&](float seen) { return std::abs(seen * depth - x) < kClearOfAGunman; });
  };
  for (int i = 0; i < std::ssize(kHeld); ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    float x = middle + side * kAside.front();
    for (const float aside : kAside) {
      if (clear(middle + side * aside)) {
        x = middle + side * aside;
        break;
      }
    }
    Vec3 at = eyes + ahead * depth + across * x;
    at.y = 0;
    // Facing the player, as the figures face +z.
    Figure& figure =
        AddPerson(env, kHeld[i], {.position = at, .euler = {0, path.at(last).lookRotation.y + 180, 0}});
    // Seen across the room, as the gunmen are: in about half the triangles.
    figure.Wear(figure.GetOutfit().SeenSmall());
    figure.BodyAnimator().SetGraph(Clips().Graph({{"Idle", "HandsUp"}, {"Win", "Win"}}));
    figure.FaceAnimator().SetGraph(FaceGraph({{"Idle", Expression::Shock}, {"Win", Expression::Laugh}}));
    root.Completed().Add(
        figure, [body = Handle(figure.BodyAnimator()), face = Handle(figure.FaceAnimator())](bool won) {
          if (!won) return;
          body->CrossFade("Win", 0.15f);
          face->Play("Win");
        });
    root.OnReset.Add(figure, [body = Handle(figure.BodyAnimator()), face = Handle(figure.FaceAnimator())] {
      body->Play("Idle");
      face->Play("Idle");
    });
  }
}

}  // namespace kestrow::Rescue
