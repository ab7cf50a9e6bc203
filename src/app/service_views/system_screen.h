#pragma once

namespace kestrow {

/// Every ad and prompt has a button of this name that turns it down. Nothing in the game itself does.
inline constexpr char kDismissButton[] = "DismissButton";

}  // namespace kestrow
