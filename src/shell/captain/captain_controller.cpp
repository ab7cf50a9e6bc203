/*
 * Queues the captain's messages and shows them one at a time, revealing the text letter by letter.
 * Control goes back and forth with the animator: Play starts a state, and the events of that state
 * start the writing, bring in the next message or release the captain. captainInUse holds from the
 * moment a message leaves the queue until he is hidden or dismissed, and messages sent meanwhile
 * wait. canWriteMessage_ holds while letters are still being revealed, and it decides what a skip
 * does.
 */
#include "shell/captain/captain_controller.h"

#include <map>
#include <ranges>

#include "core/localization/localizator.h"
#include "core/localization/right_to_left.h"
#include "core/localization/shared_texts.h"
#include "core/persistence/data_model.h"
#include "core/persistence/side_models.h"
#include "core/util/sound/sound_manager.h"
#include "core/util/text/text_helpers.h"
#include "engine/animation/animator.h"
#include "engine/frame/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/analytics/first_time.h"

namespace kestrow {
namespace {

constexpr int kLastFtueLevel = 13;
constexpr float kPanelLift = 50;
constexpr float kFadeSeconds = 0.1f;
constexpr float kPressSeconds = 0.4f;

/// By the level's slot in the scene table.
const std::multimap<int, CaptainData> kIntros{
    {0, {.localID = 888, .pose = CaptainPose::Default, .posY = -475}},
    {1, {.localID = 891, .pose = CaptainPose::FoldArms, .posY = -475}},
    {2, {.localID = 892, .pose = CaptainPose::FoldArms, .posY = -450}},
    {2, {.localID = 893, .pose = CaptainPose::Invest, .posY = -450}},
    {3, {.localID = 894, .pose = CaptainPose::Default}},
    {4, {.localID = 895, .pose = CaptainPose::OnRadio}},
    {5, {.localID = 896, .pose = CaptainPose::Invest}},
    {6, {.localID = 897, .pose = CaptainPose::Thinking}},
    {7, {.localID = 898, .pose = CaptainPose::AngyrWithHand}},
    {7, {.localID = 899, .pose = CaptainPose::CircleOk}},
};

// From level 14 on nothing is reported, and the flag is left as it is.
void ReportIfNew(QuorBool& reported, report::FtueStep step) {
  if (DataModel::CurrentLevel <= kLastFtueLevel) ReportOnce(reported, step);
}

void ReportSkip() { ReportIfNew(DataModel::FtueStreetCopCaptainSkip, report::FtueStep::CaptainSkipped); }

/// Broken into lines in the order in which it is read, and only then each line turned into the order in
/// which it is seen: breaking a right-to-left line that was already turned would put its end first.
std::string MessageText(int localID, int charLimit) {
  std::string text = Localizator::InReadingOrder(localID);
  // Filled in before the lines are broken, so that the number is counted at its real length.
  if (localID == kTextRaceGoal) {
    text = Helper::Replace(text, "XX", std::to_string(RaceEventDataModel::AimedLevelCount.Value()));
  }
  const auto language = static_cast<QuorLanguages>(DataModel::Language.Value());
  // A line feed is how a right-to-left text marks where one line that turns by itself ends.
  const std::string lines = BreakCaptainLines(text, charLimit, IsRightToLeft(language) ? "\n" : "<br>");
  return ToVisualOrder(lines, language);
}

// In UTF-8 every byte of a character after its first has the top bits 10. Leaving those out counts
// characters and not bytes: a two-byte letter counts as one.
int CountCharacters(std::string_view utf8) {
  return static_cast<int>(std::ranges::count_if(utf8, [](char byte) { return (byte & 0xc0) != 0x80; }));
}

}  // namespace

std::string BreakCaptainLines(std::string_view text, int charLimit, std::string_view lineBreak) {
  std::string broken;
  int onLine = 0;
  for (const auto piece : std::views::split(text, ' ')) {
    const std::string word = std::string(piece.begin(), piece.end()) + ' ';
    // A line feed of the text's own ends a line inside the word: what follows it starts the next.
    const size_t firstFeed = word.find('\n'), lastFeed = word.rfind('\n');
    // Only what stands before the first line feed goes on the current line. Without a feed, substr
    // takes the whole word, including the space added above.
    const int length = CountCharacters(std::string_view(word).substr(0, firstFeed));
    // With a limit of 10, "stop the car now" breaks before "car": "stop " and "the " make 9, and 4
    // more would make 13. A word longer than the limit is not split, and at the start of a line it
    // gets no break before it.
    if (onLine > 0 && onLine + length >= charLimit) {
      broken += lineBreak;
      onLine = 0;
    }
    broken += word;
    // After a line feed the count starts again with what follows the last one: "a\nbc " leaves 3.
    onLine = lastFeed == std::string::npos ? onLine + length : CountCharacters(word.substr(lastFeed + 1));
  }
  return broken;
}

bool CaptainController::IsSpeaking() { return Exists() && Instance()->captainInUse; }

void CaptainController::SendCaptainMessage(const CaptainData& message) {
  captainQueue_.push_back(message);
  if (!captainInUse) AppearWithNext();
}

void CaptainController::LoadCaptainCaptainFromLevel(int level) {
  auto& shown = DataModel::IsCaptainShowedLevels;
  // A level beyond the end of the saved list has no flag to set, so it is ignored like one already
  // shown. ApplyCaptainPlaces sets these flags too.
  if (level >= std::ssize(shown.Value()) || shown[level]) return;
  ReportIfNew(DataModel::FtueStreetCopCaptainStart, report::FtueStep::CaptainStart);
  // A multimap keeps equal keys in the order of insertion, so level 2 sends 892 and then 893. A
  // level without an intro gives an empty range, and is still marked as shown.
  const auto [first, last] = kIntros.equal_range(level);
  for (auto intro = first; intro != last; ++intro) SendCaptainMessage(intro->second);
  shown.Set(level, true);
}

// While letters are appearing, a skip drops the message at once. Otherwise a waiting message is
// brought in through Transition, whose event takes it from the queue, and with none waiting he
// leaves.
void CaptainController::SkipCaptainMessage() {
  if (canWriteMessage_) {
    Dismiss();
  } else if (!captainQueue_.empty()) {
    ClearText();
    Play("Transition");
    SoundManager::Play(WhichSound::CaptainPop);
  } else {
    ReportSkip();
    Play("Hide");
  }
}

void CaptainController::SkipCaptainWhenTutorial() {
  if (captainInUse) Dismiss();
}

void CaptainController::Silence() {
  // Emptied first, because Dismiss brings up whatever is still waiting.
  captainQueue_.clear();
  SkipCaptainWhenTutorial();
}

void CaptainController::OnPointerDown() { tween::Scale(controlPanel->GetNode(), 0.97f, kPressSeconds); }

void CaptainController::OnPointerUp() { tween::Scale(controlPanel->GetNode(), 1, kPressSeconds); }

// A state that is fading out still fires its events, so each of these asks whether its own is current.

void CaptainController::OnCaptainQueueStartedEvent() {
  if (IsIn("Show")) canWriteMessage_ = true;
}

void CaptainController::OnCaptainTransition() {
  if (!IsIn("Transition")) return;
  Dequeue();
  canWriteMessage_ = true;
}

void CaptainController::OnCaptainQueueEndedEvent() {
  if (!IsIn("Hide")) return;
  captainInUse = false;
  AppearWithNext();  // One may have been sent while he was leaving.
}

void CaptainController::OnUpdate() {
  if (!canWriteMessage_) return;
  nextCharTimer_ += Time::Delta();
  if (nextCharTimer_ < delayTimeBetweenChar) return;
  nextCharTimer_ = 0;
  Label& box = *captainReferences.messageBox;
  // At most one letter appears per frame. Writing ends one tick after the last letter: a text of 5
  // turns this off on the sixth tick, and until then a skip still counts as a dismissal.
  canWriteMessage_ = box.visibleCharacters < box.CharacterCount();
  if (canWriteMessage_) ++box.visibleCharacters;
}

void CaptainController::Dequeue() {
  if (captainQueue_.empty()) return;
  const CaptainData message = captainQueue_.front();
  captainQueue_.pop_front();
  captainReferences.captainSprite->sprite = captainPoses.at(static_cast<std::size_t>(message.pose));
  bgPanel->SetActive(message.useBackground);
  controlPanel->SetAnchoredPosition({0, message.posY + kPanelLift});
  captainInUse = true;
  // Hides all characters before the new text is set, so that it does not flash up whole.
  ClearText();
  Label& box = *captainReferences.messageBox;
  // His lines start where the language's lines start.
  const auto language = static_cast<QuorLanguages>(DataModel::Language.Value());
  box.format.align = IsRightToLeft(language) ? TextAlign::Right : TextAlign::Left;
  box.SetText(MessageText(message.localID, charLimit));
}

void CaptainController::AppearWithNext() {
  if (captainQueue_.empty()) return;
  // Read before Dequeue takes the message off the queue. Dequeue also marks the captain as in use,
  // so messages sent during the delay wait their turn.
  const float delay = captainQueue_.front().delay;
  Dequeue();
  appearing_ = After(delay, [this] {
    Play("Show");
    SoundManager::Play(WhichSound::CaptainPop);
  });
}

void CaptainController::Play(std::string_view state) {
  captainReferences.animator->CrossFade(state, kFadeSeconds);
}

bool CaptainController::IsIn(std::string_view state) const {
  return captainReferences.animator->CurrentState() == state;
}

void CaptainController::Dismiss() {
  ReportSkip();
  // Without this, a captain dismissed during his delay would still appear when it ran out.
  appearing_.Stop();
  ClearText();
  captainInUse = false;
  Play("Default");
  // Has to come last: it may mark the captain as in use again and fill in the next text, which the
  // lines above would wipe out.
  AppearWithNext();
}

void CaptainController::ClearText() {
  canWriteMessage_ = false;
  nextCharTimer_ = 0;
  captainReferences.messageBox->SetText("");
  captainReferences.messageBox->visibleCharacters = 0;
}

}  // namespace kestrow
