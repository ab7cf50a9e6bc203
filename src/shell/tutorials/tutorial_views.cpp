#include "shell/tutorials/tutorial_views.h"

#include "art/ui/kit.h"
#include "engine/ui/canvas.h"
#include "shell/home/home_slots.h"
#include "shell/layers.h"
#include "shell/tutorials/main_page_tutorials.h"

namespace kestrow {
namespace {

TutorialFocuser& BuildFocuser(Scene& scene) {
  Node& canvas = AddCanvas(scene, "TutorialFocus", layers::kTutorial);
  Node& overlay = AddRect(canvas, "Overlay").SetActive(false);
  auto& focuser = canvas.Add<TutorialFocuser>();
  focuser.parentObj = overlay;
  focuser.unmask = kit::AddDimmer(overlay);
  focuser.unmask->holeMargin = 24;
  focuser.hand = kit::AddHand(AddRect(overlay, "HandHolder", {}));
  focuser.infoTxt = kit::AddText(overlay, "Info", {.size = {200, 40}}, "");
  return focuser;
}

/// In the order of TutorialTypes. The captain stands clear of each button, and the hand comes from the side
/// on which there is room. The ladders give their tutorials' lines, which differ by scene set.
std::array<Tutorials, kTutorialCount> Steps() {
  const TutorialFocuser::Options fromRight{.offset = {-30, 20}};
  const TutorialFocuser::Options fromLeft{.rotation = -70, .offset = {-90, 20}};
  constexpr float kHigh = 60;
  return {{{.focus = {.localID = TutorialFocuser::kCrimeBoardText},
            .captainLocalID = TutorialFocuser::kCrimeBoardText,
            .captainPose = CaptainPose::Invest},
           {.focus = {.clickType = TutorialFocuser::ClickType::Double}},
           {.focus = fromRight, .captainLocalID = 11040, .captainPose = CaptainPose::FingerOk},
           {.focus = fromLeft, .captainLocalID = 11041, .captainPose = CaptainPose::Pointing},
           {.focus = fromLeft, .captainLocalID = 917, .captainPose = CaptainPose::Victory},
           {.focus = fromRight, .captainPose = CaptainPose::OnRadio, .captainYPos = kHigh},
           {.focus = fromRight, .captainPose = CaptainPose::Thinking, .captainYPos = kHigh}}};
}

}  // namespace

void BuildTutorials(HomeSlots& slots) {
  slots.tutorials = slots.managers->Add<MainPageTutorials>();
  slots.tutorials->focuser = BuildFocuser(*slots.scene);
  slots.tutorials->tutorials = Steps();
}

}  // namespace kestrow
