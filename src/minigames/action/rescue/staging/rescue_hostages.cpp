#include "minigames/action/rescue/staging/rescue_hostages.h"

#include "art/clips/clip_book.h"
#include "art/people/cast.h"
#include "art/people/face.h"
#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "minigames/action/rescue/rescue_level_manager.h"

namespace kestrow::Rescue {
namespace {

constexpr std::array<std::string_view, 2> kHeld{"tourist", "banker"};
/// Behind the furthest gunman of the point, and either side of their middle.
constexpr float kBehindTheGunmen = 2.6f, kApart = 0.9f;

}  // namespace

void AddHostages(Node& env, const LevelData& level, const std::vector<PathPointRecord>& path,
                 RescueLevelManager& root) {
  const int last = static_cast<int>(path.size()) - 1;
  const Vec3 eyes = StandingPosition(path, last);
  const Vec3 ahead = FromEuler(path.at(last).lookRotation) * kForward;
  const Vec3 across = Cross(kUp, ahead);
  float depth = 0, middle = 0;
  int count = 0;
  for (const BotProfileScriptable& bot : level.botProfiles) {
    if (bot.pathID != last) continue;
    depth = std::max(depth, Dot(bot.toRunPosition - eyes, ahead));
    middle += Dot(bot.toRunPosition - eyes, across);
    ++count;
  }
  if (count > 0) middle /= static_cast<float>(count);
  const Vec3 centre = eyes + ahead * (depth + kBehindTheGunmen) + across * middle;
  for (int i = 0; i < std::ssize(kHeld); ++i) {
    const float side = i == 0 ? -1.0f : 1.0f;
    Vec3 at = centre + across * (side * kApart);
    at.y = 0;
    // Facing the player, as the figures face +z.
    Figure& figure =
        AddPerson(env, kHeld[i], {.position = at, .euler = {0, path.at(last).lookRotation.y + 180, 0}});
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
