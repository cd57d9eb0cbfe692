// The save at exit as an ordinary user sees the file system: folders and pictures that belong to
// someone else or are read-only. The save runs in a process of its own, as that user (through
// setpriv when the tests run as root).

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "halloffame/score_file.h"
#include "halloffame/score_test_support.h"
#include "support/ordinary_user.h"

namespace {

namespace fs = std::filesystem;
using testsupport::OrdinaryUser;

const std::vector<std::string> kOldTable = {"100", "old", "", ""};
const std::vector<std::string> kNewTable = {"777", "user", "b", "c"};

// Who a folder or a picture belongs to.
enum class Owner {
  kUser,            // the ordinary user and their group
  kRootUsersGroup,  // root, in the ordinary user's group
  kRoot,            // root and root's group
};

void Give(const fs::path& path, Owner owner, const OrdinaryUser& user, mode_t mode) {
  if (user.switched) {
    const uid_t uid = owner == Owner::kUser ? user.uid : 0;
    const gid_t gid = owner == Owner::kRoot ? 0 : user.gid;
    ASSERT_EQ(::chown(path.c_str(), uid, gid), 0) << path;
  }
  ASSERT_EQ(::chmod(path.c_str(), mode), 0) << path;
}

struct FileState {
  uid_t uid;
  gid_t gid;
  mode_t mode;
  ino_t inode;
};

FileState StateOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return {info.st_uid, info.st_gid, info.st_mode & 07777, info.st_ino};
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

// A bitmap folder holding a score picture with the old table, saved by the game.
struct OldPicture : halloffametest::ScoreFixture {
  OldPicture() {
    testsupport::WriteFile(
        ScorePicture(), halloffametest::EncodeBmp(halloffametest::MakePicture(240, 240, 31), 24));
    g.hallOfFame.ScoreData = kOldTable;
    EXPECT_TRUE(halloffame::SaveScoreFile(g));
  }
  std::vector<std::string> Load() {
    g.hallOfFame.ScoreData.clear();
    EXPECT_TRUE(halloffame::LoadScoreFile(g));
    return g.hallOfFame.ScoreData;
  }
  testsupport::ChildResult SaveAs(const OrdinaryUser& user) const {
    std::vector<std::string> argv = {QUILLON_SAVE_HELPER, dir.Folder()};
    argv.insert(argv.end(), kNewTable.begin(), kNewTable.end());
    return testsupport::RunAsOrdinaryUser(user, argv);
  }
};

void ExpectOneNotSavedLine(const std::string& said, const std::string& why) {
  EXPECT_NE(said.find(": the hall of fame was not saved: "), std::string::npos) << said;
  EXPECT_NE(said.find(why), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

struct UserCase {
  const char* what;
  Owner folderOwner;
  mode_t folderMode;
  Owner fileOwner;
  mode_t fileMode;
  bool saved;
  bool inPlace;     // through the old file itself, so its owner and every name stay
  const char* why;  // in the line of a save that was not made
};

void PrintTo(const UserCase& c, std::ostream* out) { *out << c.what; }

class SaveAsUserTest : public testing::TestWithParam<UserCase> {};

TEST_P(SaveAsUserTest, SavesWhereThePictureMayBeWrittenAndKeepsItsOwnerAndMode) {
  const UserCase& c = GetParam();
  OrdinaryUser user;
  std::string whyNot;
  if (!testsupport::FindOrdinaryUser(user, whyNot)) GTEST_SKIP() << whyNot;
  if ((c.folderOwner != Owner::kUser || c.fileOwner != Owner::kUser) && !user.switched) {
    GTEST_SKIP() << "only the superuser can give the folder or the picture to another user";
  }
  OldPicture f;
  const fs::path picture = f.ScorePicture();
  Give(picture, c.fileOwner, user, c.fileMode);
  Give(f.dir.Path(), c.folderOwner, user, c.folderMode);
  const FileState before = StateOf(picture);

  const testsupport::ChildResult result = f.SaveAs(user);

  const FileState after = StateOf(picture);
  EXPECT_EQ(after.uid, before.uid);
  EXPECT_EQ(after.gid, before.gid);
  EXPECT_EQ(after.mode, c.fileMode);
  EXPECT_EQ(after.inode == before.inode, c.inPlace || !c.saved);
  EXPECT_EQ(Names(f.dir.Path()), std::vector<std::string>{"tokuten.bmp"});
  EXPECT_EQ(f.Load(), c.saved ? kNewTable : kOldTable);
  EXPECT_EQ(result.exitStatus, c.saved ? 0 : 1) << result.stderrText;
  if (c.saved) {
    EXPECT_EQ(result.stderrText, "");
  } else {
    ExpectOneNotSavedLine(result.stderrText, c.why);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, SaveAsUserTest,
    testing::Values(UserCase{"own picture: replaced, mode kept", Owner::kUser, 0755, Owner::kUser,
                             0604, true, false, ""},
                    UserCase{"read-only folder: written in place", Owner::kUser, 0555, Owner::kUser,
                             0644, true, true, ""},
                    UserCase{"another owner's picture open to the group: written in place",
                             Owner::kRootUsersGroup, 0775, Owner::kRootUsersGroup, 0664, true, true,
                             ""},
                    UserCase{"another owner's picture in a sticky folder: written in place",
                             Owner::kRoot, 01777, Owner::kRoot, 0666, true, true, ""},
                    UserCase{"read-only picture", Owner::kUser, 0755, Owner::kUser, 0444, false,
                             false, "read-only"},
                    UserCase{"another owner's picture in the user's folder", Owner::kUser, 0755,
                             Owner::kRoot, 0644, false, false, "may not be written"},
                    UserCase{"read-only picture in a read-only folder", Owner::kUser, 0555,
                             Owner::kUser, 0444, false, false, "read-only"}),
    [](const testing::TestParamInfo<UserCase>& param) {
      std::string name;
      for (const char ch : std::string(param.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

// The fault of a run as root (through sudo, say): the new picture became root's, and every later
// save of its owner was refused.
TEST(SaveAsUserTest, TheSuperusersSaveLeavesThePictureToItsOwner) {
  OrdinaryUser user;
  std::string whyNot;
  if (!testsupport::FindOrdinaryUser(user, whyNot)) GTEST_SKIP() << whyNot;
  if (!user.switched) GTEST_SKIP() << "only the superuser's save could give the picture away";
  OldPicture f;
  const fs::path picture = f.ScorePicture();
  Give(picture, Owner::kUser, user, 0640);
  Give(f.dir.Path(), Owner::kUser, user, 0755);

  f.g.hallOfFame.ScoreData = {"500", "root", "", ""};
  ASSERT_TRUE(halloffame::SaveScoreFile(f.g));
  const FileState afterRoot = StateOf(picture);
  EXPECT_EQ(afterRoot.uid, user.uid);
  EXPECT_EQ(afterRoot.gid, user.gid);
  EXPECT_EQ(afterRoot.mode, 0640u);

  const testsupport::ChildResult result = f.SaveAs(user);
  EXPECT_EQ(result.exitStatus, 0) << result.stderrText;
  EXPECT_EQ(result.stderrText, "");
  EXPECT_EQ(f.Load(), kNewTable);
}

}  // namespace
