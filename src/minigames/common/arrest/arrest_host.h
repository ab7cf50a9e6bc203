#pragma once

namespace kestrow {

/// A level that ends an arrest with a fight against a suspect who pulls a knife: the body scanner, and later
/// the border check and the hijack. The arrest tools tell it how the fight ended, and it does the rest: the
/// tools never end a level or move a counter themselves.
class IArrestHost {
 public:
  /// The suspect is subdued, by the baton's last blow, the spray's last moment or 3 s after the taser.
  virtual void OnArrestFinish() = 0;
  /// The knife has landed its last hit. The host ends its level as lost; its table, or the end's own
  /// `EndOptions::advance`, says which counter the fail panel's Continue moves on. Without a host the suspect
  /// ends the level itself, lost, with no counter.
  virtual void OnFightLost() = 0;

 protected:
  ~IArrestHost() = default;
};

}  // namespace kestrow
