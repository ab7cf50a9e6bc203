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

  /// What the screen gives it once, as it makes it; it owns none of it, and all is required.
  struct Settings {
    Handle<PatrolRules> rules;       ///< Hears a reply that decides.
    Handle<Node> holderSuspectText;  ///< The suspect's bubble,
    Handle<Label> conversText;       ///< and the line in it.
    Handle<Node> selectionsHolder;   ///< The two replies, shown once the suspect has been heard.
    std::array<Reply, 2> replies;    ///< Each a line and the picture of its kind, in the step's order.
    std::map<DialogSelectionType, Sprite> selectionSprites;  ///< The picture beside a reply of each kind.
  };

  void Configure(Settings given) { settings = std::move(given); }
  Settings settings;
  /// Hears a search; the scene wires it once the camera is made, after the screen.
  Handle<CamController> camController;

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
