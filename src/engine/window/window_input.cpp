/*
 * Turns SDL's pointer, wheel, key and text events into entries on the current `InputQueue`, in the
 * order in which they are handed in. Positions are scaled from window points to pixels and then
 * mapped by `Screen::FromWindow`. Keys pass through a table that drops those without a `Key`,
 * while typed text travels apart from them, as its own kind of event.
 */
#include "engine/window/window_input.h"

#include <optional>

#include <SDL.h>

#include "engine/frame/screen.h"
#include "engine/input/input.h"

namespace kestrow {
namespace {

using Kind = InputEvent::Kind;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_SPACE: return Key::Space;
    // A letter's code is its lower-case character, so SDLK_a, 97, becomes the key 65, 'A'; digits
    // pass unchanged. Codes from 128 up are refused before SDL_isalnum is asked.
    default: return code < 128 && SDL_isalnum(code) ? std::optional(Key{SDL_toupper(code)}) : std::nullopt;
  }
}

void QueueKey(const SDL_KeyboardEvent& event) {
  // The test of repeats below goes by the order of `Key`: what sorts before Backspace is queued
  // once a press, so a new key's place decides whether it repeats.
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  // Holding a key repeats only the editing keys: a held Back must not close panel after panel.
  if (!key || (event.repeat && *key < Key::Backspace)) return;
  InputQueue::Current().Push({.kind = Kind::Key, .key = *key});
}

}  // namespace

void QueueInput(const SDL_Event& event, Vec2 pixelsPerPoint) {
  InputQueue& queue = InputQueue::Current();
  // SDL gives the mouse in points: at 2 pixels to a point, (100, 50) is pixel (200, 100).
  const auto at = [&](int x, int y) { return Screen::FromWindow(Vec2(x, y) * pixelsPerPoint); };
  switch (event.type) {
    case SDL_MOUSEMOTION: return queue.Push({Kind::Move, at(event.motion.x, event.motion.y)});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return queue.Push(
          {event.button.state == SDL_PRESSED ? Kind::Down : Kind::Up, at(event.button.x, event.button.y)});
    case SDL_MOUSEWHEEL: return queue.Push({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
    case SDL_KEYDOWN: return QueueKey(event.key);
    case SDL_TEXTINPUT: return queue.Push({.kind = Kind::Text, .text = event.text.text});
    default: return;
  }
}

}  // namespace kestrow
