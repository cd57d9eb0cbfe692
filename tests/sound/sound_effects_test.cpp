#include "drawing/sound_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/game.h"
#include "sound/recording_services.h"

namespace {

using game::Game;

struct EffectFile {
  const char* file;
  int32_t effect;
  int32_t lastChannel;
};

// The effects as start-up opens them.
constexpr EffectFile kEffects[] = {
    {"SE_Start.wav", drawing::kSeStart, 0}, {"SE_Cng.wav", drawing::kSeCng, 0},
    {"SE_Gat.wav", drawing::kSeGat, 2},     {"SE_Las.wav", drawing::kSeLas, 2},
    {"SE_Bab.wav", drawing::kSeBab, 2},     {"SE_Wh.wav", drawing::kSeWh, 2},
    {"SE_Bk1.wav", drawing::kSeBk1, 2},     {"SE_Bk2.wav", drawing::kSeBk2, 2},
    {"SE_Bk3.wav", drawing::kSeBk3, 2},     {"SE_Add.wav", drawing::kSeAdd, 2},
    {"SE_Pu.wav", drawing::kSePu, 2},
};

void OpenAll(Game& g) {
  for (const EffectFile& e : kEffects) {
    drawing::OpenSoundCopies(g, e.file, e.effect, e.lastChannel);
  }
}

class SoundEffectsTest : public testing::Test {
 protected:
  SoundEffectsTest() { g.sound.SeDir = "/game/se/"; }

  soundtest::RecordingServices services;
  Game g{services};
};

TEST_F(SoundEffectsTest, StartUpOpensTwentyNineChannelsInEffectOrder) {
  OpenAll(g);
  ASSERT_EQ(services.commands.size(), 29u);
  EXPECT_EQ(services.commands[0], "Open \"/game/se/SE_Start.wav\" alias 0_0");
  EXPECT_EQ(services.commands[1], "Open \"/game/se/SE_Cng.wav\" alias 1_0");
  EXPECT_EQ(services.commands[2], "Open \"/game/se/SE_Gat.wav\" alias 2_0");
  EXPECT_EQ(services.commands[3], "Open \"/game/se/SE_Gat.wav\" alias 2_1");
  EXPECT_EQ(services.commands[4], "Open \"/game/se/SE_Gat.wav\" alias 2_2");
  EXPECT_EQ(services.commands[28], "Open \"/game/se/SE_Pu.wav\" alias 10_2");

  for (int e = 0; e < drawing::kSoundEffects; ++e) {
    const int lastChannel = e < 2 ? 0 : 2;
    for (int c = 0; c < drawing::kSoundChannelColumns; ++c) {
      const std::string expected = c <= lastChannel ? drawing::SoundAliasName(e, c) : "";
      EXPECT_EQ(g.sound.SoundAlias[static_cast<size_t>(e)][static_cast<size_t>(c)], expected)
          << e << "_" << c;
    }
  }
}

TEST_F(SoundEffectsTest, AliasIsRecordedEvenWhenTheOpenFails) {
  services.soundResult = 263;  // the service could not open it
  drawing::OpenSoundAlias(g, "SE_Bk3.wav", 8, 4);
  EXPECT_EQ(g.sound.SoundAlias[8][4], "8_4");
  drawing::OpenSoundCopies(g, "SE_Wh.wav", 5, -1);
  EXPECT_EQ(services.commands.size(), 1u);
}

TEST_F(SoundEffectsTest, CloseAllIsOneCommand) {
  drawing::CloseAllSounds(g);
  EXPECT_EQ(services.commands, std::vector<std::string>{"close all"});
}

// One request to a play routine: the routine and the frame it is given.
struct Request {
  void (*play)(Game&, int32_t);
  int32_t frame;
};

void Start(Game& g, int32_t) { drawing::PlaySeStart(g); }
void Cng(Game& g, int32_t) { drawing::PlaySeCng(g); }
void Gat(Game& g, int32_t) { drawing::PlaySeGat(g); }
void Las(Game& g, int32_t) { drawing::PlaySeLas(g); }
void Bab(Game& g, int32_t) { drawing::PlaySeBab(g); }
constexpr auto* Wh = &drawing::PlaySeWh;
constexpr auto* Bk1 = &drawing::PlaySeBk1;
constexpr auto* Bk2 = &drawing::PlaySeBk2;
constexpr auto* Bk3 = &drawing::PlaySeBk3;
constexpr auto* Add = &drawing::PlaySeAdd;
constexpr auto* Pu = &drawing::PlaySePu;

struct PlayCase {
  const char* name;
  std::vector<Request> requests;  // from program start, all 29 channels open
  std::vector<std::string> played;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PlayRoutinesTest : public SoundEffectsTest, public testing::WithParamInterface<PlayCase> {};

TEST_P(PlayRoutinesTest, SendsThesePlays) {
  OpenAll(g);
  services.commands.clear();
  for (const Request& r : GetParam().requests) {
    r.play(g, r.frame);
  }
  std::vector<std::string> expected;
  for (const std::string& alias : GetParam().played) {
    expected.push_back("Play " + alias + " from 0");
  }
  EXPECT_EQ(services.commands, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlayRoutinesTest,
    testing::Values(
        PlayCase{"GatlingVolleysRunOverChannels1_2_0",
                 {{Gat, 0}, {Gat, 0}, {Gat, 0}, {Gat, 0}},
                 {"2_1", "2_2", "2_0", "2_1"}},
        // The fourth laser restarts the first one's channel; the second and third play on.
        PlayCase{"FourthLaserTakesTheFirstsChannel",
                 {{Las, 0}, {Las, 0}, {Las, 0}, {Las, 0}},
                 {"3_1", "3_2", "3_0", "3_1"}},
        PlayCase{"StartAndChangeUseTheirOnlyChannel",
                 {{Start, 0}, {Start, 0}, {Cng, 0}, {Cng, 0}},
                 {"0_0", "0_0", "1_0", "1_0"}},
        PlayCase{"FirstHitPlaysChannel1", {{Wh, 37}}, {"5_1"}},
        // Only the first hit of a frame sounds, and the cursor moves once: the next frame's hit
        // takes channel 2.
        PlayCase{"TwoHitsInOneFrame", {{Wh, 12}, {Wh, 12}, {Wh, 13}}, {"5_1", "5_2"}},
        // The stamp starts at 0, so frame 0 looks like a frame that already had its hit.
        PlayCase{"HitInFrame0BeforeAnyHit", {{Wh, 0}, {Wh, 0}, {Wh, 1}}, {"5_1"}},
        // A respawn set the counter back to the frame of the last hit: dropped. A lower frame
        // number than the stamp is a different frame and plays.
        PlayCase{"CounterSetBack",
                 {{Wh, 2000}, {Wh, 2000}, {Wh, 1999}, {Wh, 2000}},
                 {"5_1", "5_2", "5_0"}},
        // A new game starts again from frame 0, which now plays once.
        PlayCase{"NewGameBackToFrame0", {{Wh, 5}, {Wh, 0}, {Wh, 0}}, {"5_1", "5_2"}},
        PlayCase{"ItemsOncePerFrameToo", {{Pu, 0}, {Pu, 3}, {Pu, 3}, {Pu, 0}}, {"10_1", "10_2"}},
        PlayCase{"HitAndItemStampsAreTheirOwn", {{Wh, 4}, {Pu, 4}, {Wh, 4}}, {"5_1", "10_1"}},
        PlayCase{"TwoExplosionsInOneFrame", {{Bk1, 7}, {Bk1, 7}}, {"6_1", "6_2"}},
        // The frame number does not hold back the other effects that take one.
        PlayCase{"BigExplosionsAndExtraLifeIgnoreTheFrame",
                 {{Bk2, 0}, {Bk2, 0}, {Bk3, 5}, {Bk3, 5}, {Bk3, 5}, {Bk3, 5}, {Add, 9}, {Add, 9}},
                 {"7_1", "7_2", "8_1", "8_2", "8_0", "8_1", "9_1", "9_2"}},
        PlayCase{"EachEffectHasItsOwnCursor",
                 {{Gat, 0}, {Las, 0}, {Bab, 0}, {Gat, 0}, {Bab, 0}, {Bk1, 1}, {Gat, 0}},
                 {"2_1", "3_1", "4_1", "2_2", "4_2", "6_1", "2_0"}}),
    [](const testing::TestParamInfo<PlayCase>& p) { return std::string(p.param.name); });

// Cursors and stamps last for the whole run; nothing in these routines resets them.
TEST_F(SoundEffectsTest, CursorsKeepTurningWhenPlaysFail) {
  OpenAll(g);
  services.soundResult = 1;
  drawing::PlaySeGat(g);
  drawing::PlaySeWh(g, 8);
  EXPECT_EQ(g.sound.GatChannel, 1);
  EXPECT_EQ(g.sound.WhChannel, 1);
  EXPECT_EQ(g.sound.WhLastFrame, 8);
}

}  // namespace
