/*
 * Steps through a suspect's dialogue: shows a line, waits, offers the officer's replies, and acts
 * on the one pressed. SetConversationData loads the steps and must come before the holder is
 * opened, which reads the current step. A reply of type None leads to the next step, and the
 * others hand over to the rules or the camera.
 */
#include "minigames/border/street_patrol/suspects/npc_dialog_controller.h"

#include "core/localization/localized_text.h"
#include "core/util/sound/sound_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "minigames/border/street_patrol/cam_controller.h"
#include "minigames/border/street_patrol/patrol_rules.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CopPatrol {
namespace {

// The pause between the suspect's line and the replies.
constexpr float kListeningSeconds = 1.25f;

}  // namespace

void NpcDialogController::SetConversationData(NPCDialogs dialog) {
  currentDialogData_ = std::move(dialog);
  dialogIndexCounter_ = 0;
  SetCurrentConversation();
}

void NpcDialogController::SetCurrentConversation() {
  const QuestionAnswerDoubles& step = CurrentStep();
  // Without a line the old text stays in the label, unseen, because SetConversationHolder keeps
  // its holder hidden.
  if (step.answerID != kNoLine) BindText(*settings.conversText, step.answerID);
  for (std::size_t i = 0; i < settings.replies.size(); ++i) {
    BindText(*settings.replies[i].policeText, step.selectableDialog[i].dialogID);
    settings.replies[i].policeImg->sprite =
        settings.selectionSprites.at(step.selectableDialog[i].selectionType);
  }
}

void NpcDialogController::SetConversationHolder(bool isActive) {
  // A timer still running would bring up the replies after the dialogue had closed, or too early
  // for the next line.
  policeSelectionsRoutine_.Stop();
  settings.holderSuspectText->SetActive(false);
  // A step without a line offers its replies at once. Otherwise they stay hidden here and the
  // timer brings them up.
  settings.selectionsHolder->SetActive(isActive && CurrentStep().answerID == kNoLine);
  if (!isActive || settings.selectionsHolder->IsActiveSelf()) return;
  settings.holderSuspectText->SetActive(true);
  SoundManager::PlayRandom(WhichSound::Talk);
  policeSelectionsRoutine_ = After(kListeningSeconds, [this] { settings.selectionsHolder->SetActive(true); });
}

void NpcDialogController::NextStep() {
  // The last step repeats: of three steps, index 2 stays 2. Adding on the left avoids size() - 1,
  // which would wrap round on an empty list.
  if (dialogIndexCounter_ + 1 < currentDialogData_.size()) ++dialogIndexCounter_;
  SetCurrentConversation();
  SetConversationHolder(true);
}

void NpcDialogController::Button_OnPoliceSelectionPressed(int selectionID) {
  // Read before anything else runs, since NextStep changes the current step.
  const DialogSelectionType type = CurrentStep().selectableDialog.at(selectionID).selectionType;
  // Closed before the reply is acted on, because NextStep opens it again.
  SetConversationHolder(false);
  chosen.Fire(type);
  switch (type) {
    case DialogSelectionType::None: NextStep(); break;
    case DialogSelectionType::LETGO: settings.rules->OnLetGoPressed(); break;
    case DialogSelectionType::ARREST: settings.rules->Button_OnArrestPressed(); break;
    case DialogSelectionType::SEARCH: camController->SetToSearchSuspect(); break;
  }
  LevelSkeleton::ButtonClick();
}

}  // namespace kestrow::CopPatrol
