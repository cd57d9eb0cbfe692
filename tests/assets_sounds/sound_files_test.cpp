/*
 * Checks the sound files in the runtime folder against what the game and the sound generator
 * expect. One table of file names drives the parameterised tests, which decode a file straight
 * from its bytes, compare its format, peak, length and loudness with its recipe, and then load it
 * through SDL_mixer. The remaining tests compare files with one another and with a second run of
 * the generator. The files must therefore have been generated before these tests run.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "sounds/effects.h"
#include "sounds/loudness.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

struct SoundFile {
  const char* name;
  bool frequent;  // heard many times a second: must stay short
};

// The files the game opens, by the names it opens them with.
const SoundFile kFiles[] = {
    {"SE_Start.wav", false}, {"SE_Cng.wav", false}, {"SE_Gat.wav", true}, {"SE_Las.wav", true},
    {"SE_Bab.wav", true},    {"SE_Wh.wav", true},   {"SE_Bk1.wav", true}, {"SE_Bk2.wav", false},
    {"SE_Bk3.wav", false},   {"SE_Add.wav", false}, {"SE_Pu.wav", false},
};

void PrintTo(const SoundFile& f, std::ostream* os) { *os << f.name; }

// Searches the recipes in order and returns the first whose file name matches, or null when none
// does. The result points into the container that EffectRecipes() yields, so callers must not keep
// it longer than that container lives.
const soundgen::EffectRecipe* RecipeFor(const std::string& name) {
  for (const soundgen::EffectRecipe& r : soundgen::EffectRecipes()) {
    if (name == r.fileName) {
      return &r;
    }
  }
  return nullptr;
}

fs::path SeDir() { return fs::path(testsupport::RuntimeDir()) / "se"; }

// The default values double as the result of a failed load: ok is false, mono is empty, and peak
// and seconds are 0.
struct Decoded {
  bool ok = false;
  SDL_AudioSpec spec{};
  soundgen::Samples mono;  // first channel, scaled to [-1, 1]
  int peak = 0;            // largest absolute 16-bit value
  double seconds = 0.0;
};

Decoded Decode(const fs::path& path) {
  Decoded d;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path.c_str(), &d.spec, &buffer, &length) == nullptr) {
    return d;
  }
  d.ok = true;
  // A wave in another format still returns with ok true but with no samples, so the caller's check
  // on spec.format is what reports it.
  if (d.spec.format == AUDIO_S16LSB && d.spec.channels > 0) {
    // A frame holds one 16-bit sample per channel. For example, 88200 bytes of mono make 44100
    // frames, which is 1 second at 44100 Hz.
    const size_t frames = length / (2u * d.spec.channels);
    d.mono.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
      const size_t at = i * 2u * d.spec.channels;
      // Joins the low byte and the high byte, then reinterprets the 16 bits as signed: bytes FF FF
      // give 65535, which becomes -1.
      const auto v =
          static_cast<int16_t>(static_cast<uint16_t>(buffer[at] | (buffer[at + 1] << 8)));
      // Widening to int before taking the absolute value matters for -32768, whose magnitude of
      // 32768 does not fit in 16 bits.
      d.peak = std::max(d.peak, std::abs(static_cast<int>(v)));
      d.mono[i] = static_cast<float>(v / 32768.0);
    }
    d.seconds = static_cast<double>(frames) / d.spec.freq;
  }
  SDL_FreeWAV(buffer);
  return d;
}

class SoundFileTest : public testing::TestWithParam<SoundFile> {};

TEST_P(SoundFileTest, IsAShortClean16BitWave) {
  const SoundFile f = GetParam();
  const fs::path path = SeDir() / f.name;
  ASSERT_TRUE(fs::exists(path)) << path;
  const Decoded d = Decode(path);
  ASSERT_TRUE(d.ok) << SDL_GetError();
  EXPECT_EQ(d.spec.format, AUDIO_S16LSB);
  EXPECT_EQ(d.spec.channels, 1);
  EXPECT_EQ(d.spec.freq, 44100);
  // Below full scale with a little room (about -0.5 dBFS), so nothing ever clips.
  EXPECT_LT(d.peak, 31000) << f.name;
  EXPECT_GT(d.seconds, 0.04) << f.name;
  EXPECT_LT(d.seconds, f.frequent ? 0.3 : 1.5) << f.name;
  // As loud as it was mixed to be, and so in balance with the others; the limiter on the peaks
  // may take off a little.
  const soundgen::EffectRecipe* recipe = RecipeFor(f.name);
  // This must be an ASSERT, since the lines below dereference the recipe.
  ASSERT_NE(recipe, nullptr) << "the generator has no recipe for " << f.name;
  EXPECT_LE(std::abs(recipe->trimDb), 4.0) << f.name;
  const double loudness = soundgen::MomentaryLoudnessDb(d.mono);
  // The expected level is the common target shifted by the recipe's own trim. With a trim of -2 dB
  // the file must measure within 1 dB of 2 dB below the target.
  EXPECT_NEAR(loudness, soundgen::kTargetLoudnessDb + recipe->trimDb, 1.0) << f.name;
}

TEST_P(SoundFileTest, LoadsIntoTheMixer) {
  const fs::path path = SeDir() / GetParam().name;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  EXPECT_NE(chunk, nullptr) << Mix_GetError();
  if (chunk != nullptr) {
    EXPECT_GT(chunk->alen, 0u);
    // The chunk is freed while the mixer is still open; the mixer and then the audio subsystem are
    // closed after it, in the reverse order of opening.
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundFileTest, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<SoundFile>& p) {
                           std::string name = p.param.name;
                           // Drops the 3 characters of the prefix and the 4 of the extension, 7 in
                           // all, because GoogleTest does not accept a dot in a test name. A file
                           // name shorter than 7 characters would make the length wrap round.
                           return name.substr(3, name.size() - 7);  // "SE_Gat.wav" -> "Gat"
                         });

TEST(SoundFilesTest, EveryEffectSoundsDifferent) {
  std::map<std::string, std::vector<uint8_t>> seen;
  for (const SoundFile& f : kFiles) {
    const std::vector<uint8_t> bytes = testsupport::ReadFile(SeDir() / f.name);
    // Compares a file only with those already stored, so each pair is looked at once: 11 files
    // give 55 comparisons.
    for (const auto& [other, otherBytes] : seen) {
      EXPECT_NE(bytes, otherBytes) << f.name << " is a copy of " << other;
    }
    seen[f.name] = bytes;
  }
}

TEST(SoundFilesTest, ExplosionsGrowHeavier) {
  const Decoded small = Decode(SeDir() / "SE_Bk1.wav");
  const Decoded medium = Decode(SeDir() / "SE_Bk2.wav");
  const Decoded large = Decode(SeDir() / "SE_Bk3.wav");
  EXPECT_LT(small.seconds, medium.seconds);
  EXPECT_LT(medium.seconds, large.seconds);
}

// The generator takes no seed from the clock: a second run writes the very same bytes.
TEST(SoundFilesTest, GeneratorWritesTheSameBytesEveryRun) {
  const testsupport::TempFolder scratch("quillon_soundgen_again_");
  const fs::path dir = scratch.Path() / "se";
  // The quotes keep a program or folder path that contains spaces together as one shell argument.
  const std::string command = std::string("\"") + QUILLON_SOUNDGEN + "\" \"" + dir.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const SoundFile& f : kFiles) {
    EXPECT_EQ(testsupport::ReadFile(dir / f.name), testsupport::ReadFile(SeDir() / f.name))
        << f.name;
  }
}

}  // namespace
