/*
 * Drives the mixer service with text commands and checks the outcome twice: by the code Send
 * returns, where 0 means success, and by asking SDL and SDL_mixer what is really open or playing.
 * The fixture gives each test a tone file in a folder of its own, and each test makes its own
 * service. SDL's audio state belongs to the whole process, so several tests also check that the
 * device is gone once the service closes everything or is destroyed.
 */
#include "platform/sound/mixer_command_service.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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
  int opened = 0;
  for (int effect = 0; effect <= 10; ++effect) {
    // Effects 0 and 1 have one channel and effects 2 to 10 have three, so the loops open 2 + 9 * 3
    // = 29 aliases.
    const int lastChannel = effect < 2 ? 0 : 2;
    for (int channel = 0; channel <= lastChannel; ++channel) {
      const std::string alias = std::to_string(effect) + "_" + std::to_string(channel);
      ASSERT_EQ(service.Send(OpenText(tone_, alias)), 0u);
      ASSERT_EQ(service.Send("Play " + alias + " from 0"), 0u);
      ++opened;
    }
  }
  // Ties the loops above to the service's constant: changing one without the other fails here.
  EXPECT_EQ(opened, MixerCommandService::kInitialChannels);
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

// Restores the audio driver the test environment chose.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Remembers whether the variable was set at all, since unset and set to empty are restored
    // differently.
    had_ = old != nullptr;
    if (had_) {
      // Copied at once, because the setenv below may invalidate the pointer getenv returned.
      old_ = old;
    }
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (had_) {
      setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    } else {
      unsetenv("SDL_AUDIODRIVER");
    }
  }
  // A copy would restore the variable a second time, at the wrong moment.
  ScopedAudioDriver(const ScopedAudioDriver&) = delete;
  ScopedAudioDriver& operator=(const ScopedAudioDriver&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

TEST_F(MixerCommandServiceTest, WithoutADeviceEveryCommandFailsQuietly) {
  // Made before the service and so destroyed after it: the unusable driver name stays in force for
  // the service's whole life.
  ScopedAudioDriver noDevice("no_such_audio_driver");
  MixerCommandService service;
  EXPECT_NE(service.Send(OpenText(tone_, "0_0")), 0u);
  // A second Open after the first failure must fail the same way, not act as if a device were
  // there.
  EXPECT_NE(service.Send(OpenText(tone_, "0_1")), 0u);
  EXPECT_NE(service.Send("Play 0_0 from 0"), 0u);
  // With no device there is nothing to close, and the service reports that as a failure too.
  EXPECT_NE(service.Send("close all"), 0u);
  EXPECT_EQ(service.OpenCount(), 0u);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

}  // namespace
