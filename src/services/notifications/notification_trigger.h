#pragma once

#include <array>
#include <string_view>

namespace kestrow {

/// What a reminder is about. The Rnd ones use all their messages or a random one; the Seq ones take the next
/// in turn. The last two are scheduled by the boosts themselves.
enum class NotificationTrigger {
  Rnd_24H_At_19_00,
  Rnd_24H_At_Last_Session_Hour,
  Rnd_If_No_Login_3_Days,
  Rnd_If_No_Login_5_Days,
  Rnd_If_No_Login_7_Days,
  Seq_On_Daily_Reward_Available,
  Seq_On_Promoted_On_Session,
  Seq_Played_Seat_Mission_Less_Than_3,
  Seq_Played_Passenger_Mission_Less_Than_3,
  Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus,
  BoostCoinExpiresIn10Min,
  BoostExpExpiresIn10Min,
};

/// By the trigger's number. A name is part of every notification's id.
inline constexpr std::array<std::string_view, 12> kNotificationTriggerNames = {
    "Rnd_24H_At_19_00",
    "Rnd_24H_At_Last_Session_Hour",
    "Rnd_If_No_Login_3_Days",
    "Rnd_If_No_Login_5_Days",
    "Rnd_If_No_Login_7_Days",
    "Seq_On_Daily_Reward_Available",
    "Seq_On_Promoted_On_Session",
    "Seq_Played_Seat_Mission_Less_Than_3",
    "Seq_Played_Passenger_Mission_Less_Than_3",
    "Seq_NoSkinBuyed_Or_3000GoldPlus_Or_20GemPlus",
    "BoostCoinExpiresIn10Min",
    "BoostExpExpiresIn10Min",
};

}  // namespace kestrow
