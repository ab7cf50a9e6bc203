#pragma once

#include <string_view>

namespace kestrow {

enum class PopupType {
  UnlockNewCharacter = 2,
  NotificationInfo = 3,
  Discord = 5,
  Instagram = 6,
  Tiktok = 9,
  BoostCoin = 12,
  BoostExp = 13,
  LuckySpinner = 14,
  None = 15,
};

std::string_view NameOf(PopupType type);

/// A popup of the home queue. It calls `PopupManager::OnActivePopupEnded` exactly once when it has closed,
/// or has decided not to open.
class IPopup {
 public:
  virtual ~IPopup() = default;
  virtual void ShowPopup() = 0;
  /// From its own close button or the Back key.
  virtual void OnCloseButtonEvent() = 0;
};

}  // namespace kestrow
