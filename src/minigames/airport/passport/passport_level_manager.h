#pragma once

#include <vector>

#include "art/people/figure.h"
#include "core/util/scene/resetable.h"
#include "engine/render/camera.h"
#include "minigames/airport/passport/passport_records.h"
#include "minigames/airport/passport/passport_table.h"
#include "minigames/common/level/level_skeleton.h"
#include "minigames/common/talk_bubble.h"
#include "shell/flow/level.h"

namespace kestrow::Passport {

class CharacterManager;
class PassportGameManager;
class PassportManager;
class PassportUIManager;
class PaintReceiver;
class Painter;

/// What the scene gives the root, once, when it has made every part. The scene builds and owns them all; the
/// root drives them.
struct PassportLevelSettings {
  Handle<CharacterManager> charController;  ///< The level's passengers, by their ids in the records.
  Handle<PassportGameManager> gameManager;
  Handle<PassportUIManager> uiManager;
  Handle<Camera> cam;                ///< The level's; it shakes as a take-down lands.
  Handle<PassportManager> passport;  ///< The page, filled in with each passenger's lines and photo.
  Handle<Node> passportTra;          ///< The passport, which flies from the passenger's hand to the desk.
  Handle<Node> talkBubbleTra;        ///< The bubble's canvas, shown as the passenger speaks.
  Handle<PullOverTalkBubble> talkBubble;
  /// The pages that take the pen, wiped for each passenger, and the pens, off until Suspicious is pressed.
  std::vector<Handle<PaintReceiver>> paintReceivers;
  std::vector<Handle<Painter>> painters;
  /// In the world: [0] the desk, then a spot in the queue for each passenger of a level, front first.
  std::vector<Pose> waitPositions;
  float levelLoadDelay = 0.1f;  ///< Seconds from the level's start to the queue's filling up; 0 or more.
};

/// The passport check's root. Three passengers come to the desk in turn, hand their passport over and say a
/// line; the player approves them, or marks the passport and arrests or releases them. The second wrong
/// decision loses at once; after the third passenger, a win pays 1 - wrong / 3.
class PassportLevelManager final : public Component, public ILevel {
 public:
  void Configure(PassportLevelSettings given) { settings = std::move(given); }
  PassportLevelSettings settings;

  /// Takes the records and picks, once, the level that the saved counter stands at.
  void SetLevels(PassportRecords records);
  const PassportRecords& Records() const { return records_; }
  const PassportLevel& CurrentLevel() const { return currentLevel_; }

  Node& levelObj() override { return GetNode(); }
  void OnLevelInit() override;
  void OnLevelClose() override;
  Camera* GetLevelCamera() const { return settings.cam.Get(); }

  void ResetGame();
  void LoadLevel();
  void SendNewCharacter();
  void SendCharacterToExit();
  /// Tallies the decision on the passenger at the desk; a second wrong one fails the level.
  void CheckIsGuilty(bool isArrestSelected);
  void OnSuspiciousButtonPressed();
  void PlayAnimationOnCurrent(std::string_view name);
  void CloseCurrentCharacter();
  void ShakeCam();
  void SetPainting(bool can);

  /// The passenger at the desk, from 0; -1 before the first.
  int CharacterIndex() const { return characterIndex_; }
  int WrongDecisions() const { return level_.Wrong(); }
  const PassportLevelData& CurrentData() const;
  Figure& GetCurrentCharacter() const;
  int GetCurrentCharacterIndex() const;
  bool IsSusTutorial() const { return isSusTut_; }
  bool IsApproveTutorial() const { return isApproveTut_; }
  /// Whether this is the player's first passport check, whose first two passengers are a tutorial.
  bool IsFirstLevel() const;

  /// As a passenger reaches the desk and says their line.
  Event<const PassportLevelData&> spoke;
  /// With whether the passenger was arrested, and whether that was right.
  Event<const PassportLevelData&, bool, bool> judged;

 private:
  Routine SendNewCharacterCor();
  void FindAllResetables();

  LevelSkeleton level_{kPassportTable};
  PassportRecords records_;
  PassportLevel currentLevel_;
  std::vector<IResetable*> resetables_;
  Handle<Node> rigTarget_;
  Handle<Figure> currentChar_;
  int characterIndex_ = -1;
  bool isSusTut_ = false;
  bool isApproveTut_ = false;
};

}  // namespace kestrow::Passport
