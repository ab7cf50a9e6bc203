/*
 * Loads the authored notification messages and turns their text ids into finished titles and
 * bodies for each trigger. `NotiContentPool::Read` parses the ids, and `SetDatas` with a pool
 * localizes them, fills in the nickname and shuffles where asked. The overload without arguments
 * does both once, so a later change of language or nickname doesn't reach the stored texts.
 */
#include "services/notifications/local_noti_data.h"

#include <algorithm>
#include <utility>

#include "core/localization/localizator.h"
#include "core/persistence/data_model.h"
#include "core/util/math/arrays.h"
#include "core/util/quor_logger.h"
#include "core/util/text/text_helpers.h"
#include "engine/data/assets.h"

namespace kestrow {
namespace {

NotificationTrigger ReadTrigger(const Record& name) {
  const auto found = std::ranges::find(kNotificationTriggerNames, name.Text());
  // An unknown name must not get past this line, or the cast below would make a trigger one past
  // the last.
  if (found == kNotificationTriggerNames.end()) name.Fail("no such trigger");
  // The position in the table is the enum value, so the names have to stand in the enum's order.
  return static_cast<NotificationTrigger>(found - kNotificationTriggerNames.begin());
}

NotiContentPool::TriggerEntry ReadEntry(const Record& record) {
  NotiContentPool::TriggerEntry entry{ReadTrigger(record["trigger"]), record["shuffle"].Bool(true)};
  for (const Record& variant : record["variants"].Items()) {
    if (variant.Exists()) entry.variants.push_back({variant["titleId"].Int(), variant["messageId"].Int()});
  }
  return entry;
}

std::string Personal(int textId) {
  return Helper::Replace(Localizator::Localize(textId, ""), "XXX", DataModel::Nickname.Value());
}

}  // namespace

NotiContentPool NotiContentPool::Read(const Record& file) {
  NotiContentPool pool;
  for (const Record& entry : file["entries"].Items()) {
    if (entry.Exists()) pool.entries.push_back(ReadEntry(entry));
  }
  return pool;
}

void LocalNotiData::SetDatas() {
  // The flag is set before the loading, so a missing asset is reported once and not looked for
  // again.
  if (std::exchange(datasSetted_, true)) return;
  if (!assets::Exists(NotiContentPool::kResourcesPath)) {
    return QuorLogger::LogError("NotiContentPool asset not found at Resources/Notification/NotiContentPool");
  }
  SetDatas(NotiContentPool::Read(Record::Load(NotiContentPool::kResourcesPath)));
}

void LocalNotiData::SetDatas(const NotiContentPool& pool) {
  data_.clear();
  for (const NotiContentPool::TriggerEntry& entry : pool.entries) {
    std::vector<NotificationData>& messages = data_[entry.trigger];
    // An earlier entry wins only if it had variants. One without any leaves the list empty for the
    // next entry of that trigger.
    if (!messages.empty()) continue;
    for (const auto& [titleId, messageId] : entry.variants)
      messages.push_back({Personal(titleId), Personal(messageId)});
    // Shuffled once here and not at each use, so an index means the same message until the data is
    // set again.
    if (entry.shuffle) MHelper::ShuffleArray(messages);
  }
}

}  // namespace kestrow
