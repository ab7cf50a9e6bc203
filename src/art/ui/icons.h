#pragma once

#include "engine/text/emoji.h"
#include "engine/ui/image.h"

namespace kestrow::kit {

/// The signs that recur on many screens. For other small goods use `EmojiSprite`.
enum class Icon {
  Gold,
  Diamond,
  Xp,
  Ticket,
  Video,
  Star,
  Check,
  Tick,
  Cross,
  Plus,
  Play,
  Chevron,
  Lock,
  Gear,
  Clock,
  Hand
};
inline constexpr int kIconCount = static_cast<int>(Icon::Hand) + 1;

/// Square, and painted when first asked for. Tick, Cross, Play, Chevron and Gear are white, to be tinted;
/// Play and Chevron point right.
Sprite IconSprite(Icon icon);
/// Paints them all without packing any, which any thread may do: the first `IconSprite` then only packs.
void PaintIcons();

/// Where the hand's fingertip is, as a pivot.
inline const Vec2 kFingertip{0.4f, 0.93f};

// White light to tint and to put behind a reward.
Sprite GlowSprite();
Sprite SunburstSprite();

inline Image& AddIcon(Node& parent, std::string name, const Placement& placement, Sprite sprite = {}) {
  return AddElement<Image>(parent, std::move(name), placement, std::move(sprite));
}
inline Image& AddIcon(Node& parent, std::string name, const Placement& placement, Icon icon) {
  return AddIcon(parent, std::move(name), placement, IconSprite(icon));
}

}  // namespace kestrow::kit
