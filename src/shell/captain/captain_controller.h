#pragma once

#include <deque>
#include <string>

#include "core/events/singleton.h"
#include "engine/render/texture.h"

namespace kestrow {

class Animator;
class Image;
class Label;
class RectTransform;

enum class CaptainPose {
  Invest,  ///< Investigating, with a magnifying glass.
  FoldArms,
  FingerOk,
  Thinking,
  TakePhoto,
  CircleOk,
  Pointing,
  Angry,
  Victory,
  WithGun,
  Pointing2,
  Pointing3,
  ChadFace,
  Default,
  OnRadio,
  AngyrWithHand,  ///< Angry, with a raised fist.
};
inline constexpr int kCaptainPoseCount = static_cast<int>(CaptainPose::AngyrWithHand) + 1;

struct CaptainData {
  int localID = 0;
  CaptainPose pose = CaptainPose::Default;
  bool useBackground = true;  ///< Dims the screen, and takes a tap anywhere.
  float posY = -460;          ///< From the middle of the screen.
  float delay = 0;            ///< Seconds before he shows.
};

struct CaptainReferences {
  Handle<Image> captainSprite;
  Handle<Label> messageBox;
  Handle<Animator> animator;  ///< "Default", "Show", "Transition" and "Hide".
};

/// The guide who pops up and types his messages, one for each tap.
class CaptainController : public Singleton<CaptainController> {
 public:
  int charLimit = 30;
  float delayTimeBetweenChar = 0.02f;
  std::vector<Sprite> captainPoses;
  CaptainReferences captainReferences;
  Handle<RectTransform> controlPanel;
  Handle<Node> bgPanel;

  /// A message is on screen or about to be. Levels hold their input meanwhile.
  bool captainInUse = false;
  /// The same, and false where there is no captain.
  static bool IsSpeaking();

  void SendCaptainMessage(const CaptainData& message);
  /// Introduces the level in that slot of the scene table, once in a save.
  void LoadCaptainCaptainFromLevel(int level);
  /// The tap on him.
  void SkipCaptainMessage();
  /// Closes the present message at once.
  void SkipCaptainWhenTutorial();
  /// Closes the present message and forgets those waiting: the level that he was speaking about has ended.
  void Silence();

  void OnPointerDown();
  void OnPointerUp();

  // The animator's events.
  void OnCaptainQueueStartedEvent();
  void OnCaptainTransition();
  void OnCaptainQueueEndedEvent();

  bool IsTyping() const { return canWriteMessage_; }

 private:
  void OnUpdate() override;

  void Dequeue();
  void AppearWithNext();
  void Play(std::string_view state);
  bool IsIn(std::string_view state) const;
  void Dismiss();
  void ClearText();

  std::deque<CaptainData> captainQueue_;
  RoutineHandle appearing_;
  float nextCharTimer_ = 0;
  bool canWriteMessage_ = false;
};

/// Ends each word with a space, and puts `lineBreak` before a word that would bring its line to `charLimit`.
std::string BreakCaptainLines(std::string_view text, int charLimit, std::string_view lineBreak = "<br>");

}  // namespace kestrow
