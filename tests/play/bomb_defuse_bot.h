#pragma once

namespace kestrow::playtest {

/// How the bomb's bot moves its plugs: by turns, or all by taps (a plug, then a socket), or all by drags.
enum class PlugMoves { Alternate, Taps, Drags };
inline PlugMoves bombDefuseMoves = PlugMoves::Alternate;

}  // namespace kestrow::playtest
