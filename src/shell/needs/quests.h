#pragma once

#include "shell/needs/need.h"

namespace kestrow {

/// An action that a quest may count. It means what the code that reports it does; 0 counts nothing.
enum class QuestEnum {
  QuestID_0,
  QuestID_1,
  QuestID_2,
  QuestID_3,
  QuestID_4,
  QuestID_5,
  QuestID_6,
  QuestID_7,
  QuestID_8,
  QuestID_9,
  QuestID_10,
  QuestID_11,
  QuestID_12,
  QuestID_13,
  QuestID_14,
  QuestID_15,
  QuestID_16,
  QuestID_17,
  QuestID_18,
  QuestID_19,
  QuestID_20,
  QuestID_21,
  QuestID_22,
  QuestID_23,
  QuestID_24,
  QuestID_25,
  QuestID_26,
  QuestID_27,
  QuestID_28,
  QuestID_29,
};

class IQuests : public Need<IQuests> {
 public:
  virtual void Init() = 0;
  virtual void LogQuest(QuestEnum id) = 0;
  virtual void Button_OnQuestPanel(bool active) = 0;
};

/// How levels report an action.
inline void LogQuest(QuestEnum id) {
  if (IQuests::current) IQuests::current->LogQuest(id);
}

}  // namespace kestrow
