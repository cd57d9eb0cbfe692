/*
 * Takes the boss through set-up, fade-in, lowering, fight and destruction. The tests write frame
 * counts and BossState by hand, run the whole stage script or a single update routine, then read
 * back state and back-buffer pixels. BossState[kBossHidden] links the phases: it is the height
 * still above the screen while the boss comes down, and the height cut from its bottom once it is
 * defeated. The grid has to be filled before an update, through SetUpBoss, Lowered or the script's
 * run at frame 10100.
 */
#include "stage/boss.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "drawing/sound_effects.h"
#include "stage/stage_script.h"
#include "stage/stage_world.h"
#include "support/sound_plays.h"

namespace {

using stagetest::StageWorld;

constexpr int32_t kWidth = 1147;  // odd: L = 317.5 rounded to 318
constexpr int32_t kLeft = 318;
constexpr int32_t kCoreX = 574;

bool IsTile(gdi::ColorRef c) { return c == stagetest::kPartColour || c == stagetest::kBlinkColour; }

class Boss : public ::testing::Test {
 protected:
  Boss() : w(kWidth, 1080) {
    w.LoadSheets();
    w.g.combat.PlayerX = 100;  // clear of the boss and its core
    w.g.combat.PlayerY = 1040;
  }

  // Fully lowered, as the fight's last lowering step leaves it.
  void Lowered() {
    // SetUpBoss has to come first: it writes 256 and 8 into these two entries, so a 0 and 15 set
    // before it would be lost.
    stage::SetUpBoss(w.g);
    w.g.stage.BossState[stage::kBossHidden] = 0;
    w.g.stage.BossState[stage::kBossLastRow] = 15;
  }

  StageWorld w;
};

TEST_F(Boss, LeftEdgeAndCoreCentreOnAnOddWidth) {
  EXPECT_EQ(stage::BossLeft(w.g), kLeft);
  EXPECT_EQ(stage::BossLeft(w.g) + 256, kCoreX);
}

TEST_F(Boss, SetUpFillsTheGridAndDrawsRowsBelow10) {
  stage::StageState& s = w.g.stage;
  // Blink and BossState[1] get unusual values beforehand because set-up is expected to leave both
  // alone; they are checked unchanged below.
  s.BossParts[2][3].Blink = true;
  s.BossState[1] = 5;  // whatever the last emptying left
  stage::SetUpBoss(w.g);
  for (int32_t c = 0; c < 16; ++c) {
    for (int32_t r = 0; r < 16; ++r) {
      const stage::TBossPart& p = s.BossParts[static_cast<size_t>(c)][static_cast<size_t>(r)];
      ASSERT_EQ(p.X, 32 * c + 16);
      ASSERT_EQ(p.Y, 496 - 32 * r);
      ASSERT_EQ(p.HP, 32);
      // The 4 x 4 inactive cells make room for the core: columns 6 to 9 and rows 12 to 15 cover x
      // 192 to 319 and y 0 to 127 of the picture, centred on (256, 64).
      const bool core = c >= 6 && c <= 9 && r >= 12;
      ASSERT_EQ(p.Active, !core) << c << "," << r;
    }
  }
  EXPECT_TRUE(s.BossParts[2][3].Blink);
  EXPECT_EQ(s.BossState, (std::array<int32_t, 4>{256, 5, 0, 8}));
  const gdi::Hdc work = w.g.shell.BossWorkDC;
  EXPECT_EQ(gdi::GetPixel(work, 16, 496), stagetest::kPartColour);         // row 0
  EXPECT_EQ(gdi::GetPixel(work, 500, 496 - 288), stagetest::kPartColour);  // row 9
  EXPECT_EQ(gdi::GetPixel(work, 16, 496 - 320), 0u);                       // row 10: untouched
}

TEST_F(Boss, FadesInWithTheFramesConstantAlpha) {
  stage::SetUpBoss(w.g);
  // The part colour (30, 60, 90) over black: alpha 0 leaves it black, alpha 100 gives 100 / 255.
  for (const int32_t frame : {10300, 10400, 10524}) {
    w.FillBack(0);
    w.g.shell.FrameCount = frame;
    stage::RunStageScript(w.g);
    const int32_t alpha = frame - 10300;
    // The centre of row 0 is at 496 - 256 = 240 on screen. Red is the lowest byte and blue the
    // third, so frame 10400 gives 30 x 100 / 255 = 11.8 and 90 x 100 / 255 = 35.3, within 1.
    const gdi::ColorRef c = w.Back(kLeft + 16, 496 - 256);
    EXPECT_NEAR(c & 0xFF, 30 * alpha / 255.0, 1.0) << frame;
    EXPECT_NEAR((c >> 16) & 0xFF, 90 * alpha / 255.0, 1.0) << frame;
    // Only the 256 rows of the picture's lower half reach the play area.
    EXPECT_EQ(w.Back(kLeft + 16, 256), 0u);
  }
}

TEST_F(Boss, FightStartsAt10525FullyOpaqueWithTheLowerHalfShowing) {
  stage::SetUpBoss(w.g);
  w.FillBack(stagetest::kGround);
  w.g.shell.FrameCount = 10525;
  stage::RunStageScript(w.g);
  // Rows 0 to 7 on screen; row 8 is tested at y = -16.
  for (int32_t r = 0; r < 8; ++r) {
    for (int32_t c = 0; c < 16; ++c) {
      ASSERT_TRUE(IsTile(w.Back(kLeft + 32 * c + 16, 240 - 32 * r))) << c << "," << r;
    }
  }
  EXPECT_EQ(w.Back(kLeft - 1, 100), stagetest::kGround);
  EXPECT_EQ(w.Back(kLeft + 512, 100), stagetest::kGround);
  EXPECT_EQ(w.Back(kLeft + 16, 256), stagetest::kGround);
}

TEST_F(Boss, NotDrawnWhileTheShipIsDestroyed) {
  stage::SetUpBoss(w.g);
  w.g.combat.PlayerAlive = false;
  w.FillBack(stagetest::kGround);
  // 11008 is 43 x 256, a frame on which the boss would come down by 4 if the ship were alive.
  w.g.shell.FrameCount = 11008;
  stage::RunStageScript(w.g);
  EXPECT_EQ(w.Back(kLeft + 16, 240), stagetest::kGround);
  EXPECT_EQ(w.g.stage.BossState[stage::kBossHidden], 256);  // no lowering either
}

TEST_F(Boss, LowersFrom43Times256In8StepsOf4Px) {
  // Set-up is left to the script here: its run at 10100 has to leave 256 px hidden for the loop's
  // first frame to pass.
  w.g.shell.FrameCount = 10100;
  stage::RunStageScript(w.g);
  struct Seen {
    int32_t frame;
    int32_t h;
    int32_t lastRow;
  };
  // A window lowers the boss by 8 x 4 = 32 px, one row, so the eight windows from 43 x 256 to 50 x
  // 256 use up the 256. The last row goes up by one as a window opens, from 8 to 9 at 11008, and
  // stops at 15, the top of the grid, although 12800 opens one more window. At 13056 nothing is
  // hidden, so nothing moves. The loop meets the entries in turn, so they must stay sorted by
  // frame.
  const Seen seen[] = {{11007, 256, 8}, {11008, 252, 9},  {11015, 224, 9},  {11016, 224, 9},
                       {11263, 224, 9}, {11264, 220, 10}, {11271, 192, 10}, {12288, 92, 14},
                       {12295, 64, 14}, {12544, 60, 15},  {12551, 32, 15},  {12799, 32, 15},
                       {12800, 28, 15}, {12807, 0, 15},   {13056, 0, 15},   {13063, 0, 15}};
  size_t next = 0;
  int32_t h = 256;
  for (int32_t frame = 10525; frame <= 13063; ++frame) {
    w.g.shell.FrameCount = frame;
    // A bullet that destroyed the ship would also stop the lowering, which is why the ship's
    // survival is asserted after the loop.
    w.g.stage.EnemyBulletOn.fill(false);  // the parts' bullets are not under test
    stage::RunStageScript(w.g);
    const int32_t now = w.g.stage.BossState[stage::kBossHidden];
    const int32_t m = frame % 256;
    // The comparison is with the previous frame's height, so a skipped or doubled step fails at
    // once. Frame 10752 is 42 x 256 but comes before 11008, so it must leave h at 256.
    ASSERT_EQ(now, (frame >= 11008 && m <= 7 && h > 0) ? h - 4 : h) << frame;
    h = now;
    if (next < std::size(seen) && seen[next].frame == frame) {
      EXPECT_EQ(now, seen[next].h) << frame;
      EXPECT_EQ(w.g.stage.BossState[stage::kBossLastRow], seen[next].lastRow) << frame;
      ++next;
    }
  }
  EXPECT_EQ(next, std::size(seen));
  ASSERT_TRUE(w.g.combat.PlayerAlive);
}

TEST_F(Boss, CoreCountsHitsOnlyWhenLoweredAndOpen) {
  Lowered();
  // 12816 is 24 x 534, so the loop starts on an open frame, and its 48 frames are two cycles with
  // 14 open frames in each: 28 hits.
  for (int32_t frame = 12816; frame < 12816 + 48; ++frame) {
    w.g.shell.FrameCount = frame;
    w.g.combat.GatlingOn.fill(false);
    w.g.combat.Weapons[0].ShotCount = 0;
    w.AddGatlingShot(kCoreX, 64);
    const int32_t before = w.g.stage.BossState[stage::kBossCoreHits];
    w.FillBack(stagetest::kGround);
    stage::UpdateBoss(w.g);
    const bool open = frame % 24 < 14;
    ASSERT_EQ(w.g.stage.BossState[stage::kBossCoreHits], before + (open ? 1 : 0)) << frame;
    // Closed, the body picture shows where the core was.
    ASSERT_EQ(w.Back(kCoreX, 64), open ? stagetest::kCoreColour : stagetest::kBodyColour) << frame;
  }
  EXPECT_EQ(w.g.stage.BossState[stage::kBossCoreHits], 28);
}

TEST_F(Boss, CoreIsOutOfPlayUntilFullyLowered) {
  stage::SetUpBoss(w.g);
  w.g.stage.BossState[stage::kBossHidden] = 32;
  w.g.shell.FrameCount = 15600;  // open by the frame, a core firing frame too
  w.AddGatlingShot(kCoreX, 64);
  stage::UpdateBoss(w.g);
  EXPECT_EQ(w.g.stage.BossState[stage::kBossCoreHits], 0);
  EXPECT_EQ(w.g.stage.EnemyShotCount[1], 0);
}

TEST_F(Boss, Hit121DefeatsTheBoss) {
  Lowered();
  w.g.shell.FrameCount = 12816;
  // The limit has to be passed, not just reached: the hit that makes 120 leaves the boss standing
  // and the next one ends it. Frames 12816 and 12817 leave 0 and 1 modulo 24, both open.
  w.g.stage.BossState[stage::kBossCoreHits] = 119;
  w.AddGatlingShot(kCoreX, 64);
  stage::UpdateBoss(w.g);
  EXPECT_FALSE(w.g.stage.BossDefeated);
  w.g.shell.FrameCount += 1;
  w.AddGatlingShot(kCoreX, 64);
  stage::UpdateBoss(w.g);
  EXPECT_EQ(w.g.stage.BossState[stage::kBossCoreHits], 121);
  EXPECT_TRUE(w.g.stage.BossDefeated);
}

TEST_F(Boss, CoreBodyTestHasRadius64) {
  Lowered();
  for (auto& column : w.g.stage.BossParts) {
    for (auto& part : column) {
      part.Active = false;  // the parts round the core would touch the ship first
    }
  }
  w.g.shell.FrameCount = 12816;
  w.g.combat.PlayerX = kCoreX;
  w.g.combat.PlayerY = 64 + 80;  // 80 = 64 + 16: just apart
  stage::UpdateBoss(w.g);
  EXPECT_TRUE(w.g.combat.PlayerAlive);
  // One pixel less than the sum of the two radii counts as contact, while the exact sum does not.
  w.g.combat.PlayerY = 64 + 79;
  stage::UpdateBoss(w.g);
  EXPECT_FALSE(w.g.combat.PlayerAlive);
}

TEST_F(Boss, PartTakes32HitsFlashingPinkUntilTheLast) {
  stage::SetUpBoss(w.g);
  const int32_t h = 256;
  const int32_t sx = kLeft + 16;  // part (0, 0) on screen
  const int32_t sy = 496 - h;
  for (int32_t hit = 1; hit <= 32; ++hit) {
    w.g.shell.FrameCount = 10600 + hit;
    w.AddGatlingShot(sx, sy);
    w.FillBack(stagetest::kGround);
    stage::UpdateBoss(w.g);
    if (hit < 32) {
      ASSERT_EQ(w.Back(sx, sy), stagetest::kPink) << hit;
      ASSERT_EQ(w.Back(sx - 16, sy - 16), stagetest::kPink) << hit;
    }
  }
  const stage::TBossPart& p = w.g.stage.BossParts[0][0];
  EXPECT_FALSE(p.Active);
  EXPECT_EQ(w.g.shell.Score, 100);
  EXPECT_EQ(w.Back(sx, sy), stagetest::kBodyColour);
  EXPECT_EQ(w.Plays(drawing::kSeWh), 31);
  EXPECT_EQ(w.Plays(drawing::kSeBk1), 1);
  ASSERT_TRUE(w.g.combat.ExplosionOn[0]);
  EXPECT_EQ(w.g.combat.Explosions[0].Kind, 5);
  EXPECT_EQ(w.g.combat.Explosions[0].DropChance, 8);
  EXPECT_EQ(w.g.combat.Explosions[0].X, sx);
  EXPECT_EQ(w.g.combat.Explosions[0].Y, sy);
}

TEST_F(Boss, DestructionBlowsARowEvery16FramesThenBlacksOutAndClears) {
  Lowered();
  w.g.stage.BossDefeated = true;
  w.g.stage.BossParts[3][0].Active = false;  // shot away before: explodes with its row all the same
  const int32_t first = 12816;
  for (int32_t frame = first; frame <= first + 240; ++frame) {
    w.g.shell.FrameCount = frame;
    // Emptying the slots puts a row's sixteen explosions into slots 0 to 15, and lets slot 0 show
    // that the frames in between start none.
    w.g.combat.ExplosionOn.fill(false);
    w.FillBack(stagetest::kGround);
    stage::UpdateBossDestruction(w.g);
    ASSERT_FALSE(w.g.shell.IsCleared) << frame;
    const int32_t rows = (frame - first) / 16 + 1;
    ASSERT_EQ(w.g.stage.BossState[stage::kBossRowsGone], rows) << frame;
    ASSERT_EQ(w.g.stage.BossState[stage::kBossHidden], 32 * rows) << frame;
    if (frame % 16 == 0) {
      // Sixteen explosions along the row just cut off.
      const int32_t row = rows - 1;
      for (int32_t c = 0; c < 16; ++c) {
        const combat::TExplosion& e = w.g.combat.Explosions[static_cast<size_t>(c)];
        ASSERT_TRUE(w.g.combat.ExplosionOn[static_cast<size_t>(c)]);
        ASSERT_EQ(e.X, kLeft + 32 * c + 16);
        ASSERT_EQ(e.Y, 496 - 32 * row);
        ASSERT_EQ(e.Kind, 2);
        ASSERT_EQ(e.DropChance, 1000);
      }
    } else {
      ASSERT_FALSE(w.g.combat.ExplosionOn[0]) << frame;
    }
  }
  EXPECT_EQ(w.Plays(drawing::kSeBk2), 16);
  // Row 15 goes at first + 240, when 16 x 32 = 512 px are cut; the clear follows one frame later
  // and blackens the play area.
  w.g.shell.FrameCount = first + 241;
  w.FillBack(stagetest::kGround);
  stage::UpdateBossDestruction(w.g);
  EXPECT_TRUE(w.g.shell.IsCleared);
  EXPECT_EQ(w.Back(0, 0), 0u);
  EXPECT_EQ(w.Back(kWidth - 1, 1079), 0u);
  EXPECT_EQ(w.Back(kLeft + 16, 16), 0u);
}

TEST_F(Boss, DestructionCutsThePictureFromTheBottom) {
  Lowered();
  w.g.stage.BossDefeated = true;
  w.g.shell.FrameCount = 12816;
  w.FillBack(stagetest::kGround);
  stage::UpdateBossDestruction(w.g);
  EXPECT_EQ(w.g.stage.BossState[stage::kBossHidden], 32);
  // Row 0 covers y 480 to 511 and row 1 y 448 to 479, so cutting 32 px removes row 0 and leaves
  // row 1 where it was.
  EXPECT_TRUE(IsTile(w.Back(kLeft + 16, 479)));  // row 1, kept
  EXPECT_EQ(w.Back(kLeft + 16, 480), stagetest::kGround);
  // Parts are drawn with the normal tile only.
  w.g.stage.BossParts[0][1].Blink = true;
  w.g.shell.FrameCount += 1;
  stage::UpdateBossDestruction(w.g);
  EXPECT_EQ(w.Back(kLeft + 16, 464), stagetest::kPartColour);
}

TEST_F(Boss, LoweringDuringTheDestructionStillEndsAfter16Rows) {
  Lowered();
  w.g.stage.BossDefeated = true;
  // The first row goes in a lowering window's first frame; the window then takes 4 a frame.
  const int32_t first = 13056;  // 51 x 256
  int32_t frame = first;
  for (; !w.g.shell.IsCleared && frame < first + 400; ++frame) {
    w.g.shell.FrameCount = frame;
    w.g.combat.ExplosionOn.fill(false);
    stage::RunStageScript(w.g);
    if (frame == first) {
      // 28 and not 32 because the row goes first and the lowering follows in the same run. The
      // other way round, the lowering would find nothing hidden and skip its step.
      EXPECT_EQ(w.g.stage.BossState[stage::kBossHidden], 32 - 4);
    }
    ASSERT_GE(w.g.stage.BossState[stage::kBossHidden], 0) << frame;
  }
  EXPECT_TRUE(w.g.shell.IsCleared);
  // The loop's ++frame still runs after the clearing frame, hence frame - 1. The end comes on the
  // same frame as without a lowering, since it depends on the 16 rows gone and not on the hidden
  // height, which the window has left 32 short of 512.
  EXPECT_EQ(frame - 1, first + 241);
  EXPECT_EQ(w.g.stage.BossState[stage::kBossRowsGone], 16);
}

}  // namespace
