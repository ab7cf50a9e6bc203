/*
 * Feeds a script to one Driver line by line and prints a line of JSON for each line that yields a
 * reply. The window size and the script file are checked before the Driver is built, so bad
 * arguments throw first.
 */
#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "playtest/command.h"

namespace kestrow::playtest {
namespace {

void ReadSize(const std::string& size, EngineOptions& options) {
  char extra = 0;
  // The last field catches leftovers: "540x960" fills two fields and passes, "540x960p" fills
  // three and is refused.
  const bool read =
      std::sscanf(size.c_str(), "%4dx%4d%c", &options.windowWidth, &options.windowHeight, &extra) == 2;
  if (!read || options.windowWidth < 16 || options.windowHeight < 16) {
    throw std::invalid_argument("--size takes pixels, such as 540x960");
  }
}

/// Returns whether every command succeeded.
bool RunScript(Driver& driver, std::istream& script) {
  bool allDone = true;
  for (std::string line; std::getline(script, line);) {
    const std::optional<Reply> reply = RunLine(driver, line);
    if (!reply) continue;
    // A failed command does not stop the script; it only turns the final result to false.
    allDone &= (*reply)["ok"].get<bool>();
    // Invalid UTF-8 is replaced, not thrown on, and std::endl flushes so that a program at the
    // other end of a pipe gets each reply at once.
    std::cout << reply->dump(-1, ' ', false, Reply::error_handler_t::replace) << std::endl;
  }
  return allDone;
}

int Playtest(GameOptions options, const std::string& size, const std::string& scriptFile) {
  ReadSize(size, options.engine);
  std::ifstream file(scriptFile);
  if (!scriptFile.empty() && !file) throw std::invalid_argument("cannot read " + scriptFile);

  Driver driver(std::move(options));
  const bool allDone = RunScript(driver, scriptFile.empty() ? std::cin : file);
  driver.Quit();
  // Counted after Quit, so exceptions reported while quitting also make the exit code 1.
  return allDone && ReportedExceptionCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace kestrow::playtest

int main(int argc, char** argv) {
  std::string size = "540x960", script;
  const kestrow::Program program{
      .name = "kestrow-playtest",
      .purpose = "Plays the real game off screen, one command a line. See docs/playtest.md.",
      .extras = {{"--size", "The window in pixels, WxH", &size},
                 {"SCRIPT", "A file of commands; by default, standard input", &script}}};
  return kestrow::RunProgram(argc, argv, program, [&](kestrow::GameOptions options) {
    return kestrow::playtest::Playtest(std::move(options), size, script);
  });
}
