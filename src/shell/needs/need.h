#pragma once

#include "engine/base/handle.h"

namespace kestrow {

/// Base of what the shell and the levels need of a feature above them. The feature's staging registers its
/// component, and callers do without when there is none:
///
///     IQuests::current = questSystem;
///     if (IQuests::current) IQuests::current->LogQuest(QuestEnum::QuestID_2);
template <class Interface>
class Need {
 public:
  static inline Handle<Interface> current;

  virtual ~Need() = default;
};

}  // namespace kestrow
