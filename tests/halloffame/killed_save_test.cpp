// kill -9 at any moment of a save: the picture is always a whole one that loads, and whatever
// copy the killed save left behind goes with the next save.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "halloffame/score_file.h"
#include "halloffame/score_test_support.h"

namespace {

namespace fs = std::filesystem;

size_t EntriesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), {}));
}

// Saves one table after another until it is killed.
[[noreturn]] void SaveForEver(halloffametest::ScoreFixture& f, pid_t parent) {
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (uint32_t i = 0; ::getppid() == parent; ++i) {
    f.services.tick = i;
    f.g.hallOfFame.ScoreData = {std::to_string(i), "killed", "at", "random"};
    halloffame::SaveScoreFile(f.g);
  }
  ::_exit(0);
}

TEST(KilledSaveTest, ThePictureAlwaysLoadsAndNoCopyOutlivesTheNextSave) {
  halloffametest::ScoreFixture f;
  testsupport::WriteFile(f.ScorePicture(),
                         halloffametest::EncodeBmp(halloffametest::MakePicture(240, 240, 9), 24));
  f.g.hallOfFame.ScoreData = {"1", "first", "", ""};
  // How long a save takes here, so that the kills below fall on every moment of one.
  const auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(halloffame::SaveScoreFile(f.g));
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - start);

  std::mt19937 random(14);
  std::uniform_int_distribution<int64_t> delay(0, 3 * saveTime.count() + 100);
  constexpr int kKills = 150;
  int killsThatLeftACopy = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForEver(f, parent);
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (EntriesIn(f.dir.Path()) > 1) ++killsThatLeftACopy;
    f.g.hallOfFame.ScoreData.clear();
    ASSERT_TRUE(halloffame::LoadScoreFile(f.g)) << "after kill " << kill;
  }
  // Else the kills never met a save between its copy and the rename, and proved nothing.
  EXPECT_GT(killsThatLeftACopy, 0);

  f.g.hallOfFame.ScoreData = {"99", "last", "", ""};
  ASSERT_TRUE(halloffame::SaveScoreFile(f.g));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(f.dir.Path())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"tokuten.bmp"});
  f.g.hallOfFame.ScoreData.clear();
  ASSERT_TRUE(halloffame::LoadScoreFile(f.g));
  EXPECT_EQ(f.g.hallOfFame.ScoreData, (std::vector<std::string>{"99", "last", "", ""}));
}

}  // namespace
