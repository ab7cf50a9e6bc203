#pragma once

#include <array>
#include <map>

#include "engine/base/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/patrol_records.h"

namespace kestrow {
class Image;
class Label;
}  // namespace kestrow

namespace kestrow::CopPatrol {

class CamController;
class PatrolRules;

/// A suspect's lines and the officer's two replies to each. A reply that decides goes to the rules; a search,
/// to the camera.
class NpcDialogController final : public Component {
 public:
  struct Reply {
    Handle<Label> policeText;
    Handle<Image> policeImg;
  };

  Handle<PatrolRules> rules;
  Handle<CamController> camController;
  Handle<Node> holderSuspectText;
  Handle<Label> conversText;
  Handle<Node> selectionsHolder;
  std::array<Reply, 2> replies;
  std::map<DialogSelectionType, Sprite> selectionSprites;

  /// Before the choice takes effect.
  Event<DialogSelectionType> chosen;

  /// Goes to its first step, without showing it.
  void SetConversationData(NPCDialogs dialog);
  void SetConversationHolder(bool isActive);
  void Button_OnPoliceSelectionPressed(int selectionID);

  const QuestionAnswerDoubles& CurrentStep() const { return currentDialogData_.at(dialogIndexCounter_); }

 private:
  void SetCurrentConversation();
  void NextStep();

  NPCDialogs currentDialogData_;
  std::size_t dialogIndexCounter_ = 0;
  RoutineHandle policeSelectionsRoutine_;
};

}  // namespace kestrow::CopPatrol
