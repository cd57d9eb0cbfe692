#include "platform/sound/mixer_command_service.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/stderr_line.h"
#include "sound/wav_fixture.h"

namespace {

using sound::MixerCommandService;

class MixerCommandServiceTest : public testing::Test {
 protected:
  // Runs after the test body, whose local service is destroyed by then, so the folder goes only
  // once the service is done with it.
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void SetUp() override {
    // CTest runs each test in its own process, in parallel: every test needs its own folder.
    dir_ = std::filesystem::path(testing::TempDir()) /
           ("quillon_mixer_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    tone_ = (dir_ / "tone.wav").string();
    soundtest::WriteToneWav(tone_, 2.0);
  }

  // Only builds the text; the caller sends it. The quotes let a temporary folder with blanks in
  // its path work.
  std::string OpenText(const std::string& path, const std::string& alias) const {
    return "Open \"" + path + "\" alias " + alias;
  }

  std::filesystem::path dir_;
  std::string tone_;
};

TEST_F(MixerCommandServiceTest, OpensPlaysAndClosesAll) {
  MixerCommandService service;
  ASSERT_EQ(service.Send(OpenText(tone_, "0_0")), 0u);
  EXPECT_EQ(service.OpenCount(), 1u);
  EXPECT_EQ(service.Send("Play 0_0 from 0"), 0u);
  // Channel -1 asks SDL_mixer for the number of channels playing, not for the state of one.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(service.Send("close all"), 0u);
  // Mix_QuerySpec returns 0 when no audio device is open.
  EXPECT_EQ(service.OpenCount(), 0u);
  // The device went with everything else; it is no longer there to play on.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  EXPECT_NE(service.Send("Play 0_0 from 0"), 0u);
}

TEST_F(MixerCommandServiceTest, EveryAliasPlaysOnItsOwnChannel) {
  MixerCommandService service;
  const std::string aliases[] = {"0_0", "1_0", "2_0", "2_1", "2_2", "10_2"};
  for (const std::string& alias : aliases) {
    ASSERT_EQ(service.Send(OpenText(tone_, alias)), 0u) << alias;
  }
  for (const std::string& alias : aliases) {
    ASSERT_EQ(service.Send("Play " + alias + " from 0"), 0u) << alias;
  }
  EXPECT_EQ(Mix_Playing(-1), 6);
  // Playing a busy alias again restarts its channel instead of taking another.
  EXPECT_EQ(service.Send("Play 2_1 from 0"), 0u);
  EXPECT_EQ(Mix_Playing(-1), 6);
}

TEST_F(MixerCommandServiceTest, TheGamesTwentyNineChannelsAllSoundTogether) {
  MixerCommandService service;
  // What the game opens: its first two effects on one channel, the other nine on three.
  const std::vector<std::string> aliases = {
      "0_0", "1_0", "2_0", "2_1", "2_2", "3_0", "3_1",  "3_2",  "4_0", "4_1",
      "4_2", "5_0", "5_1", "5_2", "6_0", "6_1", "6_2",  "7_0",  "7_1", "7_2",
      "8_0", "8_1", "8_2", "9_0", "9_1", "9_2", "10_0", "10_1", "10_2"};
  for (const std::string& alias : aliases) {
    ASSERT_EQ(service.Send(OpenText(tone_, alias)), 0u);
    ASSERT_EQ(service.Send("Play " + alias + " from 0"), 0u);
  }
  EXPECT_EQ(aliases.size(), static_cast<size_t>(MixerCommandService::kInitialChannels));
  EXPECT_EQ(Mix_Playing(-1), MixerCommandService::kInitialChannels);
  // One more alias still gets a channel of its own.
  ASSERT_EQ(service.Send(OpenText(tone_, "extra")), 0u);
  EXPECT_EQ(service.Send("Play extra from 0"), 0u);
  EXPECT_EQ(Mix_Playing(-1), MixerCommandService::kInitialChannels + 1);
}

TEST_F(MixerCommandServiceTest, AliasesIgnoreLetterCase) {
  MixerCommandService service;
  ASSERT_EQ(service.Send(OpenText(tone_, "Hit")), 0u);
  EXPECT_EQ(service.Send("play HIT from 0"), 0u);
  // Refused because "Hit" already holds the alias; only the case differs.
  EXPECT_NE(service.Send(OpenText(tone_, "hit")), 0u);
}

TEST_F(MixerCommandServiceTest, MissingOrUnplayableFilesFailAndTheRestGoesOn) {
  const std::string garbage = (dir_ / "garbage.wav").string();
  // The length is given because the text holds zero bytes: without the 30, the string would end
  // after the first five. The result starts like a WAV file but has no usable sound in it.
  soundtest::WriteBytes(garbage, std::string("RIFF\x10\0\0\0WAVEnot really a sound", 30));
  const std::string empty = (dir_ / "empty.wav").string();
  soundtest::WriteBytes(empty, "");

  MixerCommandService service;
  ASSERT_EQ(service.Send(OpenText(tone_, "good")), 0u);
  EXPECT_NE(service.Send(OpenText((dir_ / "no_such.wav").string(), "missing")), 0u);
  EXPECT_NE(service.Send(OpenText(garbage, "garbage")), 0u);
  EXPECT_NE(service.Send(OpenText(empty, "empty")), 0u);
  // A path that exists but is a folder must fail like a missing file.
  EXPECT_NE(service.Send(OpenText(dir_.string(), "folder")), 0u);
  EXPECT_EQ(service.OpenCount(), 1u);

  // A failed Open must not leave its alias behind, or this Play would find it.
  EXPECT_NE(service.Send("Play missing from 0"), 0u);
  EXPECT_NE(service.Send("Play garbage from 0"), 0u);
  EXPECT_EQ(service.Send("Play good from 0"), 0u);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerCommandServiceTest, RefusesWhatItDoesNotKnow) {
  MixerCommandService service;
  EXPECT_NE(service.Send("Play 0_0 from 0"), 0u);  // nothing open, no device yet
  ASSERT_EQ(service.Send(OpenText(tone_, "0_0")), 0u);
  EXPECT_NE(service.Send(OpenText(tone_, "0_0")), 0u);  // alias already taken
  EXPECT_NE(service.Send("Play 9_9 from 0"), 0u);
  // Playing is accepted from position 0 only, even for an open alias.
  EXPECT_NE(service.Send("Play 0_0 from 500"), 0u);
  EXPECT_NE(service.Send("Play  from 0"), 0u);
  EXPECT_NE(service.Send("Stop 0_0"), 0u);
  EXPECT_NE(service.Send(""), 0u);
  EXPECT_EQ(Mix_Playing(-1), 0);
  // The refused commands left the open alias alone.
  EXPECT_EQ(service.Send("Play 0_0 from 0"), 0u);
}

// Close all must free the alias as well as the device, since the same name is opened again here.
TEST_F(MixerCommandServiceTest, ReopensTheDeviceAfterCloseAll) {
  MixerCommandService service;
  ASSERT_EQ(service.Send(OpenText(tone_, "a")), 0u);
  ASSERT_EQ(service.Send("close all"), 0u);
  ASSERT_EQ(service.Send(OpenText(tone_, "a")), 0u);
  EXPECT_EQ(service.Send("Play a from 0"), 0u);
  EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(MixerCommandServiceTest, DestructorFreesTheDevice) {
  {
    // The inner block ends the service's life before the checks below, while its sound has been
    // started and not stopped.
    MixerCommandService service;
    ASSERT_EQ(service.Send(OpenText(tone_, "a")), 0u);
    ASSERT_EQ(service.Send("Play a from 0"), 0u);
  }
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
  // A result of 0 means the audio subsystem itself was shut down, not just the mixer's device.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// Sets an environment variable for one test and restores what the test environment chose.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    if (had_) {
      old_ = old;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnvironment() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// Everything written on standard error while `run` ran, from our code and from the libraries.
template <class Run>
std::string StderrOf(Run run) {
  testing::internal::CaptureStderr();
  run();
  return testing::internal::GetCapturedStderr();
}

// The service's one line: "<program>: sound is off: <why>".
void ExpectOneSoundIsOffLine(const std::string& said, const std::string& why) {
  const std::string head = std::string(platform::ProgramName()) + ": sound is off: ";
  EXPECT_EQ(said.rfind(head, 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(said.back(), '\n');
  EXPECT_NE(said.find(why), std::string::npos) << said;
}

TEST_F(MixerCommandServiceTest, WithoutADeviceEveryCommandFailsAndOneLineSaysWhy) {
  ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no_such_audio_driver");
  const std::string said = StderrOf([this] {
    MixerCommandService service;
    EXPECT_NE(service.Send(OpenText(tone_, "0_0")), 0u);
    EXPECT_NE(service.Send(OpenText(tone_, "0_1")), 0u);
    EXPECT_NE(service.Send("Play 0_0 from 0"), 0u);
    EXPECT_NE(service.Send("close all"), 0u);
    EXPECT_EQ(service.OpenCount(), 0u);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    // The next open tries the device again, and says nothing new.
    EXPECT_NE(service.Send(OpenText(tone_, "0_0")), 0u);
  });
  ExpectOneSoundIsOffLine(said, "no_such_audio_driver");
}

TEST_F(MixerCommandServiceTest, AlsaWithoutADeviceAddsNoLinesOfItsOwn) {
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa == nullptr) {
    GTEST_SKIP() << "no ALSA library (libasound.so.2) here for SDL to try";
  }
  dlclose(alsa);
  // An ALSA set-up that knows no device at all, whatever sound card the machine has: ALSA then
  // prints its "ALSA lib ..." lines unless it is kept quiet.
  const std::string config = (dir_ / "asound.conf").string();
  soundtest::WriteBytes(config, "");
  ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
  ScopedEnvironment alsaConfig("ALSA_CONFIG_PATH", config);
  const std::string said = StderrOf([this] {
    MixerCommandService service;
    EXPECT_NE(service.Send(OpenText(tone_, "0_0")), 0u);
    EXPECT_NE(service.Send("Play 0_0 from 0"), 0u);
  });
  ExpectOneSoundIsOffLine(said, "ALSA");
}

TEST_F(MixerCommandServiceTest, WithADeviceNothingIsSaid) {
  ScopedEnvironment dummy("SDL_AUDIODRIVER", "dummy");
  const std::string said = StderrOf([this] {
    MixerCommandService service;
    EXPECT_EQ(service.Send(OpenText(tone_, "0_0")), 0u);
    EXPECT_EQ(service.Send("Play 0_0 from 0"), 0u);
    EXPECT_EQ(service.Send("close all"), 0u);
  });
  EXPECT_EQ(said, "");
}

}  // namespace
