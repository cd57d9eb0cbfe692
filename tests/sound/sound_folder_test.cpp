// The eleven effects open and play from whatever folder the game was unpacked into: blanks,
// double quotes and bytes that are no UTF-8 in its name. Every folder that the open command can
// carry as it stands keeps the command's text exactly.

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "drawing/sound_effects.h"
#include "game/game.h"
#include "platform/null_services.h"
#include "platform/sound/mixer_command_service.h"
#include "platform/sound/sound_command.h"
#include "sound/wav_fixture.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The real sound service (on the driver of the test environment), with every command and its
// answer kept.
class MixerServices : public platform::NullServices {
 public:
  struct Sent {
    std::string command;
    uint32_t result;
  };
  uint32_t SendSoundCommand(const std::string& command) override {
    const uint32_t result = mixer.Send(command);
    sent.push_back({command, result});
    return result;
  }
  sound::MixerCommandService mixer;
  std::vector<Sent> sent;
};

size_t OpenDescriptors() {
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), {}));
}

struct FolderCase {
  const char* what;
  std::string name;
  bool keepsTheText;  // the open command names the folder as it stands
};

void PrintTo(const FolderCase& folder, std::ostream* out) { *out << folder.what; }

class SoundFolderTest : public testing::TestWithParam<FolderCase> {
 protected:
  void SetUp() override {
    fs::create_directories(seDir_);
    soundtest::WriteToneWav(seDir_ + "SE_Gat.wav", 2.0);
  }

  testsupport::TempFolder root_{"quillon_sound_folder_"};
  std::string seDir_ = root_.Folder() + GetParam().name + "/se/";
};

TEST_P(SoundFolderTest, OpensAndPlaysEveryChannel) {
  MixerServices services;
  game::Game g(services);
  g.sound.SeDir = seDir_;
  const size_t descriptorsBefore = OpenDescriptors();

  drawing::OpenSoundCopies(g, "SE_Gat.wav", 2, 2);
  ASSERT_EQ(services.sent.size(), 3u);
  for (size_t channel = 0; channel < 3; ++channel) {
    const MixerServices::Sent& open = services.sent[channel];
    const std::string alias = "2_" + std::to_string(channel);
    EXPECT_EQ(open.result, 0u) << open.command;
    if (GetParam().keepsTheText) {
      EXPECT_EQ(open.command, "Open \"" + seDir_ + "SE_Gat.wav\" alias " + alias);
    } else {
      const auto parsed = sound::ParseSoundCommand(open.command);
      ASSERT_TRUE(parsed.has_value()) << open.command;
      EXPECT_EQ(parsed->alias, alias);
    }
  }
  // Whatever stood in for the folder lasted no longer than its command.
  EXPECT_EQ(OpenDescriptors(), descriptorsBefore);

  services.sent.clear();
  for (int i = 0; i < 3; ++i) drawing::PlaySeGat(g);
  ASSERT_EQ(services.sent.size(), 3u);
  for (const MixerServices::Sent& play : services.sent) {
    EXPECT_EQ(play.result, 0u) << play.command;
  }
  EXPECT_EQ(Mix_Playing(-1), 3);
  drawing::CloseAllSounds(g);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, SoundFolderTest,
    testing::Values(FolderCase{"plain", "game", true},
                    FolderCase{"blanks", "my  games/Quillon 1.0", true},
                    FolderCase{"bytes that are no UTF-8", "ge\xff\xfem\xe9", true},
                    FolderCase{"a double quote", "the \"best\" game", false},
                    FolderCase{"only a quote", "\"", false},
                    FolderCase{"a quote, blanks and no UTF-8", "a \"b\" \xff c", false},
                    FolderCase{"a quote in a folder further up", "q\"/deeper/game", false}),
    [](const testing::TestParamInfo<FolderCase>& param) {
      std::string name;
      for (const char c : std::string(param.param.what)) {
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      }
      return name;
    });

}  // namespace
