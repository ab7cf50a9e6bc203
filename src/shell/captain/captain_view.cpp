/*
 * Builds the captain's canvas: a shade over the screen, a bust, a message box and the animator
 * that moves them. Taps reach the controller through CaptainTouch, which sits on the shade, the
 * box area and the captain's body alike. The animator reports back through three clip events,
 * which tell the controller when he has arrived, when he is ducked and when he has gone. The
 * tracks find their targets by node name, so the names "Stage", "Slide" and "Bust" must agree
 * between CaptainGraph and the builders.
 */
#include "shell/captain/captain_view.h"

#include "art/ui/kit.h"
#include "engine/animation/animator.h"
#include "shell/captain/captain_pictures.h"
#include "shell/layers.h"

namespace kestrow {
namespace {

constexpr int kTextCaptainName = 910;
const Vec2 kBoxSize{1000, 330};

/// Passes the pointer on its rect to the captain.
class CaptainTouch final : public PointerHandler {
 public:
  explicit CaptainTouch(CaptainController& captain) : captain_(captain) {}

 private:
  void OnPress() override { captain_->OnPointerDown(); }
  void OnRelease() override { captain_->OnPointerUp(); }
  void OnClick() override { captain_->SkipCaptainMessage(); }

  Handle<CaptainController> captain_;
};

/// Shows its child only while a tap would move on rather than cut the captain short.
class TapCue final : public Component {
 public:
  explicit TapCue(CaptainController& captain) : captain_(captain) {}

 private:
  // Toggles the child and not its own node, so that this update goes on running while the cue is
  // hidden. The second test keeps the cue away when no text is showing, though nothing is being
  // typed.
  void OnLateUpdate() override {
    const bool written =
        !captain_->IsTyping() && captain_->captainReferences.messageBox->visibleCharacters > 0;
    GetNode().Child(0).SetActive(written);
  }

  Handle<CaptainController> captain_;
};

// The captain ducks behind his box to come, to go and to change his pose.
AnimationGraph CaptainGraph() {
  // Ducked is zero height at full width. The bust's pivot is on its bottom edge, so he sinks
  // towards the box instead of shrinking to his middle.
  const Vec3 ducked(1, 0, 1), full(1), below(0, -900, 0);
  const Track shown = Track::Show("Stage", {{0, true}});
  const Clip away{.tracks = {Track::Show("Stage", {{0, false}}), Track::Value("shade", {{0, 0}}),
                             Track::Move("Slide", {{0, below}})}};
  // "Started" fires at 0.45 s, as the bust reaches full height.
  const Clip show{.tracks = {shown, Track::Value("shade", {{0, 0}, {0.25f, 1}}),
                             Track::Move("Slide", {{0, below}, {0.3f, {}, Ease::OutBack}}),
                             Track::Scale("Bust", {{0.15f, ducked}, {0.45f, full, Ease::OutBack}})},
                  .events = {{0.45f, "Started"}}};
  // "Changed" fires at 0.18 s, the moment the bust has no height, so a picture swapped in its
  // handler is not seen to jump.
  const Clip change{.tracks = {shown, Track::Scale("Bust", {{0, full},
                                                            {0.18f, ducked, Ease::InBack},
                                                            {0.42f, full, Ease::OutBack}})},
                    .events = {{0.18f, "Changed"}}};
  // The slide drops 1350 units while the shade fades. The stage goes off and "Ended" fires at the
  // same 0.3 s.
  const Clip hide{
      .tracks = {Track::Show("Stage", {{0, true}, {0.3f, false}}), Track::Value("shade", {{0, 1}, {0.3f, 0}}),
                 Track::Move("Slide", {{0, {}}, {0.3f, below * 1.5f, Ease::InBack}})},
      .events = {{0.3f, "Ended"}}};
  return AnimationGraph({{.name = "Default", .clip = away},
                         {.name = "Show", .clip = show},
                         {.name = "Transition", .clip = change},
                         {.name = "Hide", .clip = hide}});
}

Image& AddBust(Node& slide, CaptainController& captain) {
  // The bottom edge lies 50 units below the top of the box, which hides the join.
  Node& bust = AddRect(slide, "Bust", {anchor::kTopLeft, {270, -50}, {620, 620}, {0.5f, 0}});
  Image& picture = kit::AddIcon(bust, "Picture", {anchor::kBottom, {}, {620, 620}, {0.5f, 0}});
  picture.GetNode().Add<kit::PlayWhenShown>(kit::Sway);
  // Narrower than the picture, so that its empty corners keep no touch from what he points at.
  AddElement<CaptainTouch>(bust, "Body", {.size = {320, 540}}, captain);
  return picture;
}

Label& AddMessageBox(Node& slide, CaptainController& captain) {
  Node& box = kit::AddPlate(slide, "Box", Stretched(),
                            {.tone = kit::kPaper, .radius = 56, .outline = 8, .gloss = false})
                  .GetNode();
  Node& tag =
      kit::AddPlate(box, "NameTag", {anchor::kTopRight, {-240, 6}, {400, 100}}, {.radius = 34, .lip = 10})
          .GetNode();
  kit::AddText(tag, "CaptainName", Stretched({24, 14, 24, 6}), kTextCaptainName, kit::Outlined(46));

  Node& cue = AddRect(box, "TapCue", {anchor::kBottomRight, {-70, 10}, {96, 96}});
  cue.Add<TapCue>(captain);
  Node& dot =
      kit::AddPlate(cue, "Dot", Stretched(), {.tone = kit::kGold, .radius = kFullyRound, .lip = 8}).GetNode();
  kit::AddIcon(dot, "Arrow", Stretched({24, 26, 20, 18}), kit::Icon::Play);
  dot.Add<kit::PlayWhenShown>(kit::Pulse);
  return kit::AddText(box, "CaptainMessage", Stretched({48, 40, 48, 52}), "",
                      kit::Plain(52, palette::kInk, TextAlign::Left));
}

Animator& AddCaptainAnimator(Node& canvas, CaptainController& captain) {
  auto& animator = canvas.Add<Animator>(CaptainGraph());
  // The track drives the group's alpha from 0 to 1, on top of the shade colour's own 0.55.
  animator.Bind("shade", captain.bgPanel->Add<Group>(), &Group::alpha);
  animator.On("Started", captain, &CaptainController::OnCaptainQueueStartedEvent);
  animator.On("Changed", captain, &CaptainController::OnCaptainTransition);
  animator.On("Ended", captain, &CaptainController::OnCaptainQueueEndedEvent);
  return animator;
}

}  // namespace

CaptainController& BuildCaptain(Scene& scene) {
  Node& canvas = AddCanvas(scene, "Captain", layers::kCaptain);
  auto& captain = canvas.Add<CaptainController>();
  // Replaces the default of 30. The limit counts characters, not width, so it has to be judged
  // again if the box, its margins or the text size change.
  captain.charLimit = 34;
  captain.captainPoses = CaptainPictures();

  // Only the stage starts hidden. The controller and the animator sit on the canvas above it,
  // which stays active so that they can bring the stage back.
  Node& stage = AddRect(canvas, "Stage").SetActive(false);
  captain.bgPanel =
      AddElement<Dimmer>(stage, "CaptainShade", Stretched(), palette::kInk.WithAlpha(0.55f)).GetNode();
  captain.bgPanel->Add<CaptainTouch>(captain);
  captain.controlPanel =
      AddElement<CaptainTouch>(stage, "CaptainButton", {.size = kBoxSize}, captain).GetRect();
  Node& slide = AddRect(captain.controlPanel->GetNode(), "Slide");
  // Braced initializers run in order, so the bust is added before the box and lies behind it. The
  // animator step also needs bgPanel, which is set above.
  captain.captainReferences = {.captainSprite = AddBust(slide, captain),
                               .messageBox = AddMessageBox(slide, captain),
                               .animator = AddCaptainAnimator(canvas, captain)};
  return captain;
}

}  // namespace kestrow
