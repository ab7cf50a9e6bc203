#pragma once

namespace kestrow {

/// Makes the writes of one action of the player's (a purchase, a claim, a payment, a gift) reach the save
/// file together, so that a kill between two of them can leave neither half:
///
///     void RaceEventManager::OnClaimBtnClick() {
///       const SaveTransaction claim;
///       GiveReward();  // The gold,
///       CloseRace();   // and the race that it came from.
///     }
///
/// Reads see the writes at once. The outermost scope commits them in one flush when it ends, so they are on
/// disk before the action returns, as every write is outside a transaction. If that commit fails, it throws
/// StoreError; if an exception leaves the scope, it writes nothing. Either way the saved values, in memory as
/// in the file, are then what they were when it began. Scopes nest: only the outermost commits, and an
/// exception that leaves an inner one undoes all of the outermost, even if something between catches it.
class SaveTransaction {
 public:
  SaveTransaction();
  /// Commits, unless an exception is passing.
  ~SaveTransaction() noexcept(false);

  SaveTransaction(const SaveTransaction&) = delete;
  SaveTransaction& operator=(const SaveTransaction&) = delete;

 private:
  int exceptionsAtStart_;
};

}  // namespace kestrow
