// Replacing a file where the file system has more to it than one plain name: symbolic links,
// other names of the same file, and the copies that killed saves left behind.

#include "halloffame/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "halloffame/score_test_support.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

void Write(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so the tests compare against texts that
// are not empty.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, hence a set. Links are listed under their own names and not
// followed, so a copy left behind shows up as one name too many.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

mode_t ModeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // Drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100640 becomes
  // 0640. As stat follows links, a link gives the mode of the file it names.
  return info.st_mode & 07777;
}

// Tells the two ways of replacing apart: a file written in place keeps its inode, while a new copy
// renamed over it brings another.
ino_t InodeOf(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_ino;
}

struct LinkCase {
  const char* what;
  bool absolute;
  bool chain;  // the link names another link, which names the file
};

// Found by GoogleTest through its name, so that a failing case prints its description instead of
// its raw bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.what; }

class LinkedPictureTest : public testing::TestWithParam<LinkCase> {};

// Renaming a new copy over the name that was passed in would turn the link into a plain file and
// leave the real picture old. The replacement therefore has to take place at the end of the links.
TEST_P(LinkedPictureTest, TheLinkStaysAndTheFileItNamesTakesTheNewBytes) {
  const LinkCase& c = GetParam();
  testsupport::TempFolder root{"quillon-hof-"};
  const fs::path bmp = root.Path() / "bmp";
  const fs::path store = root.Path() / "store";
  fs::create_directories(bmp);
  fs::create_directories(store);
  const fs::path real = store / "picture.bmp";
  Write(real, "the old table");
  // A mode that a new file would not get under the common umask 022, so a mode that was not
  // carried over shows.
  ASSERT_EQ(::chmod(real.c_str(), 0640), 0);
  // A relative target counts from the folder that holds the link, here bmp, and not from the
  // working directory of the test.
  fs::path named = c.absolute ? real : fs::path("../store/picture.bmp");
  if (c.chain) {
    // This second link is relative to store while the first one is relative to bmp, so each step
    // must be resolved from its own folder.
    fs::create_symlink("picture.bmp", store / "link.bmp");
    named = c.absolute ? store / "link.bmp" : fs::path("../store/link.bmp");
  }
  const fs::path picture = bmp / "tokuten.bmp";
  fs::create_symlink(named, picture);
  // Taken after the chain link is made and before the save, so a temporary copy left beside the
  // real file would be a difference.
  const std::set<std::string> storeBefore = Names(store);

  std::string why;
  ASSERT_TRUE(halloffame::ReplaceFileContents(picture.string(), Bytes("the new table"), why))
      << why;
  EXPECT_TRUE(fs::is_symlink(picture));
  // read_symlink returns the target as it was written, so a relative link must still be relative.
  EXPECT_EQ(fs::read_symlink(picture), named);
  EXPECT_EQ(Read(real), "the new table");
  EXPECT_EQ(ModeOf(real), 0640u);
  if (c.chain) {
    EXPECT_TRUE(fs::is_symlink(store / "link.bmp"));
  }
  EXPECT_EQ(Names(bmp), std::set<std::string>{"tokuten.bmp"});
  EXPECT_EQ(Names(store), storeBefore);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkedPictureTest,
                         testing::Values(LinkCase{"relative", false, false},
                                         LinkCase{"absolute", true, false},
                                         LinkCase{"chain", false, true}),
                         [](const testing::TestParamInfo<LinkCase>& param) {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, which the three descriptions keep to.
                           return std::string(param.param.what);
                         });

TEST(ReplaceFileTest, ALinkToNothingMakesTheFileItNames) {
  testsupport::TempFolder root{"quillon-hof-"};
  const fs::path picture = root.Path() / "tokuten.bmp";
  // A link may be made before its target exists. By the time of the save the folder kept is there
  // but the file is not.
  fs::create_symlink("kept/elsewhere.bmp", picture);
  fs::create_directories(root.Path() / "kept");
  std::string why;
  ASSERT_TRUE(halloffame::ReplaceFileContents(picture.string(), Bytes("new"), why)) << why;
  EXPECT_TRUE(fs::is_symlink(picture));
  EXPECT_EQ(Read(root.Path() / "kept" / "elsewhere.bmp"), "new");
}

TEST(ReplaceFileTest, AFileOfSeveralNamesIsWrittenInPlaceSoThatEveryNameHasTheNewBytes) {
  testsupport::TempFolder root{"quillon-hof-"};
  const fs::path picture = root.Path() / "tokuten.bmp";
  const fs::path other = root.Path() / "backup.bmp";
  Write(picture, std::string(1000, 'o'));  // longer than the new bytes: cut to them
  fs::create_hard_link(picture, other);
  // A rename would give picture a new inode and leave backup.bmp with the old bytes, so the inode
  // has to stay the same.
  const ino_t inode = InodeOf(picture);
  std::string why;
  ASSERT_TRUE(halloffame::ReplaceFileContents(picture.string(), Bytes("new"), why)) << why;
  EXPECT_EQ(Read(picture), "new");
  EXPECT_EQ(Read(other), "new");
  EXPECT_EQ(InodeOf(picture), inode);
  EXPECT_EQ(fs::hard_link_count(picture), 2u);
  EXPECT_EQ(Names(root.Path()), (std::set<std::string>{"backup.bmp", "tokuten.bmp"}));
}

TEST(ReplaceFileTest, ANewFileTakesTheModeTheUmaskGives) {
  testsupport::TempFolder root{"quillon-hof-"};
  const fs::path picture = root.Path() / "tokuten.bmp";
  // The umask belongs to the whole process. It is put back before the first ASSERT, since a failed
  // one would leave the test with the mask still set. 0666 under mask 027 gives 0640.
  const mode_t mask = ::umask(027);
  std::string why;
  const bool written = halloffame::ReplaceFileContents(picture.string(), Bytes("new"), why);
  ::umask(mask);
  ASSERT_TRUE(written) << why;
  EXPECT_EQ(ModeOf(picture), 0640u);
  EXPECT_EQ(Read(picture), "new");
}

TEST(ReplaceFileTest, WhatIsNoPlainFileOrIsMarkedReadOnlyIsRefusedAndSaysWhy) {
  struct Case {
    const char* what;
    bool folder;
    mode_t mode;
    const char* why;
  };
  // The folder has an ordinary mode, so it is refused for its type. For the superuser, opening a
  // file of mode 0444 or 0000 to write would succeed, so those refusals must come from the mode
  // bits and not from a failed open.
  const Case cases[] = {
      {"a folder at the name", true, 0755, "not a plain file"},
      {"a picture marked read-only", false, 0444, "marked read-only"},
      {"a picture no one may write", false, 0000, "marked read-only"},
  };
  for (const Case& c : cases) {
    testsupport::TempFolder root{"quillon-hof-"};
    const fs::path picture = root.Path() / "tokuten.bmp";
    if (c.folder) {
      fs::create_directory(picture);
    } else {
      Write(picture, "old");
    }
    // The mode is set last, because the old bytes could not be written to a read-only file.
    ASSERT_EQ(::chmod(picture.c_str(), c.mode), 0);
    std::string why;
    EXPECT_FALSE(halloffame::ReplaceFileContents(picture.string(), Bytes("new"), why)) << c.what;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(Names(root.Path()), std::set<std::string>{"tokuten.bmp"}) << c.what;
    ::chmod(picture.c_str(), 0644);
    // The mode was opened up just before, since an ordinary user could not read back a file of
    // mode 0000.
    if (!c.folder) {
      EXPECT_EQ(Read(picture), "old") << c.what;
    }
  }
}

TEST(ReplaceFileTest, CopiesLeftByKilledSavesGoAndEverythingElseStays) {
  testsupport::TempFolder root{"quillon-hof-"};
  const fs::path& folder = root.Path();
  Write(folder / "tokuten.bmp", "old");
  const std::vector<std::string> leftovers = {"tokuten.bmp.A1b2C3", "tokuten.bmp.zzzzzz",
                                              "tokuten.bmp.000000"};
  // These fit the pattern of a copy: the picture's name, a dot and six letters or digits, in a
  // plain file that nobody has locked.
  for (const std::string& name : leftovers) Write(folder / name, std::string(500, 'x'));
  // A copy that a live save is still writing: its writer holds the lock.
  Write(folder / "tokuten.bmp.Live01", "being written");
  const int writer = ::open((folder / "tokuten.bmp.Live01").c_str(), O_RDONLY);
  ASSERT_GE(writer, 0);
  // An flock lock belongs to the open file description, so an attempt through another open of the
  // same file conflicts with it even within this one process.
  ASSERT_EQ(::flock(writer, LOCK_EX | LOCK_NB), 0);
  // Names that are not our copies, and things that are no plain files.
  const std::set<std::string> others = {
      "tokuten.bmp.bak",  "tokuten.bmp.ABCDEFG", "tokuten.bmp.AB-DEF", "tokuten.bmpXA1b2C3",
      "other.bmp.A1b2C3", "tokuten.bmp.Folder",  "tokuten.bmp.Link00"};
  // Each name misses by one thing: three characters after the dot, seven, a hyphen, no dot,
  // another picture's name. The last two have a fitting name but are a folder and a link.
  for (const std::string& name : others) {
    if (name == "tokuten.bmp.Folder") {
      fs::create_directory(folder / name);
    } else if (name == "tokuten.bmp.Link00") {
      fs::create_symlink("other.bmp.A1b2C3", folder / name);
    } else {
      Write(folder / name, "keep");
    }
  }

  std::string why;
  ASSERT_TRUE(halloffame::ReplaceFileContents((folder / "tokuten.bmp").string(), Bytes("new"), why))
      << why;
  ::close(writer);

  std::set<std::string> expected = others;
  expected.insert("tokuten.bmp");
  expected.insert("tokuten.bmp.Live01");
  EXPECT_EQ(Names(folder), expected);
  EXPECT_EQ(Read(folder / "tokuten.bmp"), "new");
  // Link00 points at this file, so its bytes also show that the link was not followed.
  EXPECT_EQ(Read(folder / "other.bmp.A1b2C3"), "keep");
  // Once its writer is gone, the next save takes it for the leftover it is.
  ASSERT_TRUE(
      halloffame::ReplaceFileContents((folder / "tokuten.bmp").string(), Bytes("newer"), why))
      << why;
  // Closing the descriptor released the lock, so Live01 now counts as a leftover like the first
  // three.
  expected.erase("tokuten.bmp.Live01");
  EXPECT_EQ(Names(folder), expected);
}

}  // namespace
