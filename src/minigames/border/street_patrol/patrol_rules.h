#pragma once

#include <optional>
#include <vector>

#include "core/util/sound/which_sound.h"
#include "engine/scene/component.h"
#include "minigames/border/street_patrol/patrol_table.h"
#include "minigames/common/level/level_skeleton.h"

namespace kestrow::CopPatrol {

class NpcControllerBase;

/// That many failed dodges let the runner escape.
inline constexpr int kDodgesToLose = 3;

/// What the screen offers once the camera has reached a suspect.
enum class Offer {
  Video,    ///< A rewarded ad first; declining it lets the suspect go.
  Talk,     ///< Caught in the act: the dialogue opens at once.
  Verdict,  ///< The panel of talk, let go and arrest.
};

/// What the patrol's rules announce. The camera, the finder, the officer, the screen and the showmanship
/// each stage their part of it; they hear in the order in which the scene added them.
class IPatrolListener {
 public:
  /// The finder's bar is full: the officer stops and the camera flies to the suspect.
  virtual void OnFound(NpcControllerBase& /*npc*/) {}
  /// The camera sets off towards whoever was found: at once, or for a car whose check costs a video, once
  /// the video is watched.
  virtual void OnApproaching(NpcControllerBase& /*npc*/) {}
  virtual void OnOffered(Offer /*offer*/) {}
  /// Before the let-go is recorded. Pressed: by a let-go button or choice, where a car let go after its
  /// ticket, its bribe or its tow clicked at its own button, seconds before.
  virtual void OnLettingGo(bool /*pressed*/) {}
  /// Before the arrest is recorded.
  virtual void OnArresting() {}
  /// After it is recorded: the handcuffs, or a runner who sprints off.
  virtual void OnArrested(bool /*runs*/) {}
  /// With the decision's slot, and whether it was right.
  virtual void OnDecided(int /*slot*/, bool /*right*/) {}
  /// With the suspect who is left behind still in hand.
  virtual void OnWalkingOn() {}
  virtual void OnChaseContinued() {}
  /// With the failed dodges so far.
  virtual void OnStumbled(int /*failed*/) {}
  /// The officer's leap at the end of a chase, before the level ends.
  virtual void OnLeapt(bool /*catches*/) {}
  /// After the shell has been told.
  virtual void OnEnded() {}

 protected:
  ~IPatrolListener() = default;
};

/// The rules of a patrol: who is in hand, what was decided about each suspect, the score, and when and how
/// the level ends. It never moves anything: the staging tells it what has happened, and does what it says.
/// It lives on the level's root, and keeps the level's skeleton; each variant that is built listens afresh.
///
/// Each suspect found takes the next decision slot as their check opens; a check ends in a let-go or an
/// arrest, or for a car in a let-go, a ticket, a bribe taken or a tow. Once the camera is back, the officer
/// walks on, the level ends after the last suspect, or a runner sets off the chase offer, whose chase is paid
/// by its failed dodges alone.
class PatrolRules final : public Component {
 public:
  enum class Step {
    Patrolling,      ///< Walking, and looking for somebody.
    Approaching,     ///< The camera is on its way to whoever was found.
    Deciding,        ///< A panel or the dialogue is open.
    Ticketing,       ///< A car's ticket is being written, or its driver offers a bribe.
    Towing,          ///< The tow truck has been called.
    LettingGo,       ///< The camera is coming back from somebody let go,
    TakingAway,      ///< or from somebody handcuffed,
    RunnerArrested,  ///< or from a runner who sprinted off.
    ChaseOffered,
    Chasing,
    Ended,
    Escaped,  ///< Ended, with the runner gone.
  };

  /// In the order in which they hear; one that has gone is forgotten, and one that listens already stays
  /// where it is.
  void Listen(IPatrolListener& listener);

  /// The street's people, or with `isCarTicket` a row of parked cars; each mode has its own saved counter.
  explicit PatrolRules(bool isCarTicket = false)
      : isCarTicket_(isCarTicket), level_(isCarTicket ? kCarTicketTable : kStreetPatrolTable) {}

  bool IsCarTicket() const { return isCarTicket_; }
  const LevelTable& Table() const { return isCarTicket_ ? kCarTicketTable : kStreetPatrolTable; }
  /// Picks the variant, and puts the tutorial's arrow out on the first play, in this mode.
  int Counter() const { return Table().counter.counter->Value(); }

  /// A new play, with a decision slot for each suspect.
  void Begin(int suspects);
  /// As the shell unloads the level.
  void Close() { level_.Close(); }

  // ---- What the staging reports
  /// The finder's bar is full over the suspect.
  void OnFillBarFilled(NpcControllerBase& npc);
  /// The camera has reached the suspect.
  void Arrived();
  void VideoWatched();
  void VideoDeclined();
  /// The let-go of the panel, the dialogue or a declined video.
  void OnLetGoPressed();
  /// The arrest of the panel or the dialogue.
  void Button_OnArrestPressed();
  /// The camera is back from a let-go or an arrest.
  void Returned();
  // ---- A car's check
  /// The ticket button: a driver may offer a bribe first, else the ticket is printed.
  void TicketPressed();
  /// The printer has begun on the ticket.
  void OnTicketPrinting();
  /// The ticket has been handed over, or the bribe declined and the ticket handed over.
  void OnGiveTicketPressed();
  /// The bribe is taken: the car drives off, let go.
  void OnAcceptMoneyPressed();
  /// The tow button. A tow that the player would not pay for leaves the same check open.
  void TowPressed();
  void TowRefused();
  /// The truck is on its way to the car.
  void OnCanTruckTow();
  /// It has driven off with the car.
  void OnCarTowed();

  /// The officer has walked past the point where the last suspect stands.
  void WalkedPast();
  /// The player took the chase offer.
  void ContinueChase();
  void FailDodge();
  /// The officer has reached the end of the chase.
  void Leap();

  Step CurrentStep() const { return step_; }
  /// Empty between checks.
  Handle<NpcControllerBase> Suspect() const { return suspect_; }
  bool IsGuilty() const;
  /// The slot of the decision in hand; -1 before the first check opens.
  int ConversCount() const { return conversCount_; }
  /// The share of the rewards that the decisions so far earn: the table's, which the patrol's own ends pay.
  float GetSuccessAmount() const;

 private:
  template <class... Params, class... Args>
  void Tell(void (IPatrolListener::*heard)(Params...), Args&&... args) const;

  void TakeSlot();
  void Record(bool right, WhichSound soundWhenWrong);
  /// Records the let-go of the suspect in hand.
  void OnLetGO();
  /// After the in-level interstitial: the camera comes back from a car, whose decision is then recorded.
  void CloseCarCheck(bool ticketed);
  void ReportWanted() const;
  void WalkOn();
  void OfferChase();
  /// Won, with the tally's share, once the last suspect is decided or walked past.
  void EndPatrol(float showDelay);
  /// After the chase, with the share that its dodges leave.
  void EndChase(float share, float showDelay, Step ending = Step::Ended);

  bool isCarTicket_;
  LevelSkeleton level_;
  std::vector<Handle<IPatrolListener>> listeners_;
  Step step_ = Step::Patrolling;
  Handle<NpcControllerBase> suspect_;
  int conversCount_ = -1;
  int dodgeFailCounter_ = 0;
  /// A car's decision, for the radio to answer once the camera is back with the officer.
  std::optional<bool> radioOnReturn_;
};

}  // namespace kestrow::CopPatrol
