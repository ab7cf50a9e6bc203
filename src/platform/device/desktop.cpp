/*
 * Fills a Desktop with functions that call SDL. The locale is read once, when Real is called,
 * while the browser, window and clipboard are reached only when their functions run.
 */
#include "platform/device/desktop.h"

#include <memory>

#include <SDL.h>

#include "engine/base/log.h"

namespace kestrow {
namespace {

SystemLocale PreferredLocale() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  // SDL may have no list to give, and a list ends with an entry without a language. Both give the
  // default, en and US.
  if (!locales || !locales->language) return {};
  // A language without a country gets an empty region, not the default US.
  return {.language = locales->language, .region = locales->country ? locales->country : ""};
}

void OpenBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void MinimiseWindow() {
  // Without a current OpenGL window nothing happens.
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) SDL_MinimizeWindow(window);
}

void SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

}  // namespace

Desktop Desktop::Real() {
  return {.locale = PreferredLocale(),
          .openBrowser = OpenBrowser,
          .minimiseWindow = MinimiseWindow,
          .setClipboard = SetClipboard};
}

}  // namespace kestrow
