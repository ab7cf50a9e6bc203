#include "shell/toasts/toast_views.h"

#include "art/ui/kit.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kRingSize = 3;
constexpr float kToastSeconds = 2.6f;
const Vec2 kToastSize{940, 132};
constexpr float kFromTheTop = 28;

struct ToastLook {
  std::string name;
  kit::Tone tone;
  const char* emoji;
  Placement column;
  float alignY;  ///< The end of the column that stays put as toasts come and go.
};

InGameNotification& AddToast(Node& column, const ToastLook& look) {
  Node& node = kit::AddPlate(column, look.name, {.size = kToastSize},
                             {.tone = look.tone, .radius = 48, .lip = 10, .gloss = false})
                   .GetNode();
  kit::AddIcon(node, "Icon", {anchor::kLeft, {76, 6}, {84, 84}}, EmojiSprite(look.emoji));
  auto& toast = node.Add<InGameNotification>();
  toast.message = kit::AddText(node, "Message", Stretched({140, 18, 36, 8}), "", kit::Plain(46));
  toast.animator = AddToastAnimator(node, "play", kToastSeconds);
  toast.animator->On("OnComplete", toast, &InGameNotification::OnCompleteEvent);
  node.SetActive(false);
  return toast;
}

InGameNotiManager::Ring AddRing(Node& canvas, const ToastLook& look) {
  Node& column = AddElement<ColumnLayout>(canvas, look.name + "s", look.column,
                                          LineOptions{.spacing = 14, .align = {0.5f, look.alignY}})
                     .GetNode();
  InGameNotiManager::Ring ring;
  for (int i = 0; i < kRingSize; ++i) ring.emplace_back(AddToast(column, look));
  return ring;
}

}  // namespace

Animator& AddToastAnimator(Node& toast, std::string state, float seconds) {
  const Clip clip{.tracks = {Track::Scale("", {{0, Vec3(0.5f)}, {0.25f, Vec3(1), Ease::OutBack}}),
                             Track::Value("alpha", {{0, 0}, {0.1f, 1}, {seconds - 0.3f, 1}, {seconds, 0}})},
                  .events = {{seconds, "OnComplete"}}};
  auto& animator = toast.Add<Animator>(AnimationGraph({{.name = std::move(state), .clip = clip}}));
  animator.unscaledTime = true;
  animator.Bind("alpha", toast.Add<Group>(), &Group::alpha);
  return animator;
}

InGameNotiManager& BuildToasts(Scene& scene) {
  Node& canvas = AddCanvas(scene, "ToastCanvas", layers::kToasts);
  const Vec2 size(kToastSize.x, kRingSize * (kToastSize.y + 14));
  auto& manager = canvas.Add<InGameNotiManager>();
  // Over the top bar, whose balances can wait the toast's few seconds: just under it stand the popups'
  // titles, and lower down the pages keep their tab bars, cards and buttons, whose place from the middle
  // changes with the screen's shape.
  manager.notifications = AddRing(canvas, {"Toast",
                                           {palette::kCream, palette::kKhaki},
                                           "📢",
                                           {anchor::kTop, {0, -kFromTheTop}, size, {0.5f, 1}},
                                           1});
  // Below the radio's line, which answers the very deed that completes a quest.
  manager.questNotifications = AddRing(canvas, {"QuestToast",
                                                {palette::Lighter(palette::kLilac, 0.5f), palette::kPurple},
                                                "✅",
                                                {anchor::kTop, {0, -380}, size, {0.5f, 1}},
                                                1});
  return manager;
}

}  // namespace kestrow
