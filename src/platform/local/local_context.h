#pragma once

#include "platform/calls/call_log.h"
#include "platform/device/device.h"
#include "platform/files/data_folder.h"
#include "platform/local/answer_queue.h"

namespace kestrow {

/// What every local service borrows.
struct LocalContext {
  CallLog& calls;
  AnswerQueue& answers;
  Device& device;
  DataFolder& files;
};

}  // namespace kestrow
