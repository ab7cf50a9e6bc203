#pragma once

namespace kestrow {

class Window;

/// Runs the current engine in real time and draws it in the window, until quitting is asked for.
void RunInWindow(Window& window);

}  // namespace kestrow
