#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "shell/needs/wanted_posters.h"

namespace kestrow {
class Record;
}

namespace kestrow::CopPatrol {

enum class DialogSelectionType { None, LETGO, ARREST, SEARCH };

struct SelectableDialog {
  int dialogID = 0;
  DialogSelectionType selectionType = DialogSelectionType::None;  ///< None goes on to the next step.
};

inline constexpr int kNoLine = -1;

/// One step of a dialogue: what the suspect says, and the officer's two replies.
struct QuestionAnswerDoubles {
  int answerID = kNoLine;
  std::array<SelectableDialog, 2> selectableDialog;
};

using NPCDialogs = std::vector<QuestionAnswerDoubles>;

/// What a suspect's ID card ("cart") says.
struct NPCIDCartData {
  std::string npcCrime_1;  ///< The name, the same in every language.
  int crimeID_1 = 0;
  int crimeID_2 = 0;
  bool isCriminal = false;
};

struct ContrabandRecord {
  std::string model;
  int itemLocalId = 0;
  std::string place;  ///< On the body.
};

struct SuspectRecord {
  std::string person;
  std::string idle;       ///< The clip that they pass the time with.
  std::string beside;     ///< What stands on the pavement next to them.
  std::string companion;  ///< A person, or empty.
  Vec3 position;
  NPCIDCartData card;
  NPCDialogs dialog;
  std::vector<ContrabandRecord> contraband;
  bool isrunner = false;
  bool isVIDEO = false;
  bool isRemaining = false;
  std::optional<WantedPersonEnum> wantedID;
};

struct RoadRecord {
  int seed = 1;
  std::string trees;
  bool bunting = false;
};

struct VariantRecord {
  int roadID = 0;
  bool isUnderCoverTutorial = false;
  std::vector<SuspectRecord> suspects;  ///< In the order in which the officer meets them.
};

struct PatrolRecords {
  std::vector<RoadRecord> roads;
  std::vector<VariantRecord> variants;
};

/// Refuses a suspect whose check could leave the player with no way on.
SuspectRecord ReadSuspect(const Record& suspect);
PatrolRecords LoadPatrolRecords();

}  // namespace kestrow::CopPatrol
