/*
 * Parses the arguments over the program's defaults, so a seed or scene that the user leaves out
 * keeps its default, and calls `run` inside the same try block, so an exception from the game is
 * reported the way a bad option is.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "core/util/device/memory.h"

namespace kestrow {

int RunProgram(int argc, char** argv, Program program, const std::function<int(GameOptions)>& run) {
  GameOptions& options = program.defaults;
  std::string dataFolder, sceneSet;
  CLI::App parser(program.purpose, program.name);
  parser.add_option("--data-dir", dataFolder, "The folder that holds the save");
  parser.add_option("--scene", options.scene, "Opens this scene directly");
  parser.add_option("--seed", options.engine.seed, "Makes the random numbers repeat");
  parser
      .add_option(
          "--scene-set", sceneSet,
          "first or second. The second's ladders open the rescue shooter and the bomb defuse, and its "
          "chase offer the helicopter and the motorbike. Kept in the data folder for later runs; each "
          "set has a save of its own")
      ->check(CLI::IsMember({"first", "second"}));
  parser.set_version_flag("--version", program.name + " " KESTROW_VERSION);
  for (const ExtraArgument& extra : program.extras) parser.add_option(extra.name, *extra.value, extra.help);

  try {
    parser.parse(argc, argv);
    options.dataFolder = dataFolder;
    if (!sceneSet.empty()) options.sceneSet = SceneSetNamed(sceneSet);
    HandLargeBlocksBack();
    // Moves only the options out of `program`; its name is still needed below if this throws.
    return run(std::move(options));
  } catch (const CLI::Success& answered) {
    // `--help` and `--version` arrive as exceptions too, so this handler must precede the general
    // one, which would print them as errors and return 1.
    return parser.exit(answered);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return 1;
  }
}

}  // namespace kestrow
