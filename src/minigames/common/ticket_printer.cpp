#include "minigames/common/ticket_printer.h"

#include "art/model/model_cache.h"
#include "art/model/palette.h"
#include "art/props/police_tools.h"
#include "core/util/sound/sound_manager.h"
#include "engine/tween/tweens.h"

namespace kestrow {
namespace {

constexpr float kPrinterPopAfter = 0.3f;
constexpr float kPrinterPopSeconds = 0.6f;
constexpr float kPrintsAfter = 1.3f;
constexpr float kTicketHandOverAfter = 1.5f;
constexpr float kTicketHandOverSeconds = 0.5f;
constexpr float kTicketHandOverReach = -0.4f;
/// How far the printed ticket stands out of the slot; before it is printed it hangs inside, its top edge at
/// the slot.
constexpr float kTicketOut = 0.19f;

/// The ticket feeds up out of the slot in jerks as each line is printed.
AnimationGraph TicketSlipGraph() {
  const Clip idle{.tracks = {Track::Move("Paper", {{0, {}}})}};
  std::vector<Keyframe<Vec3>> feed{{0, {}}};
  constexpr int kLines = 5;
  for (int line = 1; line <= kLines; ++line) {
    const float t = 0.25f * line;
    feed.push_back({t - 0.1f, {0, kTicketOut * (line - 0.6f) / kLines, 0}, Ease::OutQuad});
    feed.push_back({t, {0, kTicketOut * float(line) / kLines, 0}, Ease::OutQuad});
  }
  const Clip print{.length = 1.5f, .tracks = {Track::Move("Paper", feed)}};
  return AnimationGraph({{.name = "Idle", .clip = idle}, {.name = "SlipAnimation", .clip = print}});
}

/// The officer's hand in a black glove, round the printer's right side with its thumb on the face, and his
/// navy sleeve running down out of the view: a printer before the lens is held, not floating.
void HoldingHand(Model& m) {
  constexpr Color kGlove = palette::kInk;
  m.Box({0.05f, 0.14f, 0.09f}, kGlove).Round(0.022f).At(0.1f, -0.075f, 0.005f);
  m.Box({0.08f, 0.026f, 0.028f}, kGlove).Round(0.012f).At(0.065f, -0.035f, 0.045f).Repeat(3, {0, -0.033f, 0});
  m.Tube({{0.11f, -0.05f, -0.03f}, {0.072f, -0.03f, -0.046f}}, 0.017f, kGlove).Taper(0.014f);
  m.Tube({{0.12f, -0.14f, 0.01f}, {0.22f, -0.33f, -0.06f}, {0.3f, -0.6f, -0.14f}}, 0.045f, palette::kNavy)
      .Taper(0.06f);
}

}  // namespace

void PullOverSlipController::ResetSlip() {
  tween::Kill(*settings.slipChild);
  settings.slipChild->SetLocalPosition({});
  settings.slipChild->SetActive(false);
  settings.postMachine->SetActive(false);
}

void PullOverSlipController::ActivateSlip() {
  Node& printer = *settings.postMachine;
  tween::Kill(printer);
  const Vec3 target = builtScale_.value_or(printer.LocalScale());
  builtScale_ = target;
  printer.SetLocalScale(0).SetActive(true);
  tween::Scale(printer, target, kPrinterPopSeconds)
      .SetDelay(kPrinterPopAfter)
      .SetEase(Ease::OutBounce)
      .OnComplete([ticket = settings.slipChild] {
        if (ticket) ticket->SetActive(true);
      });
  if (!GetNode().IsActive()) return;
  After(kPrintsAfter, [this] {
    SoundManager::Play(WhichSound::Pos);
    SlipAnimation();
  });
}

void PullOverSlipController::SlipAnimation() {
  settings.slipAnimator->Play("SlipAnimation");
  tween::Move(*settings.slipChild, Axis::X, kTicketHandOverReach, kTicketHandOverSeconds)
      .SetRelative()
      .SetDelay(kTicketHandOverAfter)
      .OnComplete([self = Handle(this)] {
        if (self) self->CloseSlip();
      });
}

void PullOverSlipController::CloseSlip() {
  ResetSlip();
  closed.Fire();
}

PullOverSlipController& AddTicketPrinter(Node& parent, const Pose& pose) {
  Node& node = parent.AddChild("TicketPrinter", pose);
  auto& printer = node.Add<PullOverSlipController>();
  Node& machine = AddModel(node, "TicketPrinter", tools::TicketPrinter);
  AddModel(machine, "PrinterHand", HoldingHand);
  // The ticket rests at its parent's origin whenever it is put back, so its parent is the slot.
  Node& slip = machine.AddChild("Slot", {.position = tools::kTicketSlot}).AddChild("Slip");
  AddModel(slip, "Ticket", tools::Ticket).name = "Paper";
  static const AnimationGraph graph = TicketSlipGraph();
  printer.Configure({.postMachine = machine, .slipChild = slip, .slipAnimator = slip.Add<Animator>(graph)});
  printer.ResetSlip();
  return printer;
}

}  // namespace kestrow
