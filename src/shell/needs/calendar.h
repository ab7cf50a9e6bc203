#pragma once

#include "shell/needs/need.h"

namespace kestrow {

class ICalendar : public Need<ICalendar> {
 public:
  /// Opens when a new day is due. Either way it ends with `MainPageOrganizator::OnActivePopupEnded`.
  virtual void OnOpenDailyAttendance() = 0;
};

}  // namespace kestrow
