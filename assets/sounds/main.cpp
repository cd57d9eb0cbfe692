// quillon_soundgen <se-dir>: synthesises the game's sound effects into <se-dir>.

#include <cstdio>
#include <filesystem>
#include <string>

#include "sounds/effects.h"
#include "sounds/loudness.h"
#include "sounds/wav_file.h"

// Returns 2 for wrong usage and 1 when the folder or a file cannot be written.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon_soundgen <se-dir>\n");
    return 2;
  }
  const std::filesystem::path dir(argv[1]);
  std::error_code error;
  // A folder that already exists is not an error here, so a rerun overwrites its files.
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "quillon_soundgen: cannot create %s: %s\n", dir.c_str(),
                 error.message().c_str());
    return 1;
  }
  for (const soundgen::EffectRecipe& recipe : soundgen::EffectRecipes()) {
    soundgen::Samples samples = recipe.make();
    // Levels the samples before WriteWav rounds them to 16 bits.
    soundgen::Finish(samples, recipe.trimDb);
    const std::string path = (dir / recipe.fileName).string();
    if (!soundgen::WriteWav(path, samples)) {
      std::fprintf(stderr, "quillon_soundgen: cannot write %s\n", path.c_str());
      // Stops at the first failure; files written earlier stay.
      return 1;
    }
  }
  return 0;
}
