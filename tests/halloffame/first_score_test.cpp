// The first score picture of the build: written by the game's encoder when missing, and never
// over a player's hall of fame.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "halloffame/score_file.h"
#include "halloffame/score_test_support.h"

namespace {

// Returns what std::system reports, 0 when the generator ran and exited with 0. The quotes keep a
// path with spaces in one argument.
int RunGenerator(const std::filesystem::path& target) {
  const std::string command = std::string(QUILLON_SCOREGEN) + " '" + target.string() + "'";
  return std::system(command.c_str());
}

TEST(FirstScorePictureTest, IsWrittenWhenMissingAndLoadsAsAnEmptyHallOfFame) {
  halloffametest::ScoreFixture f;
  const auto path = f.dir.Path() / "bmp" / "tokuten.bmp";
  ASSERT_EQ(RunGenerator(path), 0);
  f.g.drawing.BmpDir = (f.dir.Path() / "bmp").string() + "/";
  ASSERT_TRUE(halloffame::LoadScoreFile(f.g));
  EXPECT_EQ(f.g.hallOfFame.ScoreData, (std::vector<std::string>{"0", "", "", ""}));
  // Headers of 14 and 40 bytes, then 240 rows of 240 * 3 = 720 bytes; 720 divides by 4, so the BMP
  // rows need no padding.
  EXPECT_EQ(std::filesystem::file_size(path), 14u + 40u + 240u * 720u);
}

TEST(FirstScorePictureTest, NeverOverwritesAPlayersHallOfFame) {
  halloffametest::ScoreFixture f;
  ASSERT_EQ(RunGenerator(f.ScorePicture()), 0);
  f.g.hallOfFame.ScoreData = {"31400", "Aoi", "", ""};
  ASSERT_TRUE(halloffame::SaveScoreFile(f.g));
  const auto saved = testsupport::ReadFile(f.ScorePicture());
  // The target exists now: the generator must still report success, yet leave the saved bytes as
  // they are.
  ASSERT_EQ(RunGenerator(f.ScorePicture()), 0);
  EXPECT_EQ(testsupport::ReadFile(f.ScorePicture()), saved);
}

}  // namespace
