#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/record.h"
#include "services/notifications/notification_trigger.h"

namespace kestrow {

/// The authored messages, as ids in the text table.
struct NotiContentPool {
  static constexpr std::string_view kResourcesPath = "Notification/NotiContentPool.json";

  struct LocIdPair {
    int titleId = 0;
    int messageId = 0;
  };
  struct TriggerEntry {
    NotificationTrigger trigger{};
    bool shuffle = true;
    std::vector<LocIdPair> variants;
  };

  std::vector<TriggerEntry> entries;

  static NotiContentPool Read(const Record& file);
};

struct NotificationData {
  std::string title;
  std::string message;
};

/// Each trigger's messages, in the language and with the nickname of the moment when they were first needed.
class LocalNotiData {
 public:
  /// Reads the shipped pool, the first time only.
  void SetDatas();
  /// A trigger's first entry wins.
  void SetDatas(const NotiContentPool& pool);

  const std::vector<NotificationData>& Get(NotificationTrigger trigger) { return data_[trigger]; }

 private:
  std::map<NotificationTrigger, std::vector<NotificationData>> data_;
  bool datasSetted_ = false;
};

}  // namespace kestrow
