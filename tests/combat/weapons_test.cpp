/*
 * Checks firing, flight and removal of the Gatling's bullets, the Laser's beams and the bubbles.
 * FireWeapon passes control to the weapon in use, which fills free slots of a fixed pool, plays
 * one sound and sets its own lock. The update functions then move, draw and remove the live shots,
 * and PlayerWeaponHit marks or shrinks them between updates. Some tests run whole frames, where a
 * shot gets its first update in the frame it is fired. Others call single steps so that the state
 * between them can be seen.
 */
#include "combat/weapons.h"

#include <gtest/gtest.h>

#include <vector>

#include "combat/combat_fixture.h"
#include "combat/hit_tests.h"
#include "drawing/sound_effects.h"
#include "support/sound_plays.h"

namespace {

using namespace combat;
using drawing::kSeBab;
using drawing::kSeGat;
using drawing::kSeLas;

class WeaponsTest : public ::testing::Test {
 protected:
  // Counts the set flags of any of the pools. Comparing this with ShotCount shows whether the two
  // have drifted apart.
  int32_t Live(const auto& flags) const {
    int32_t n = 0;
    for (bool on : flags) {
      n += on ? 1 : 0;
    }
    return n;
  }
  // Runs a whole game step, which also moves FrameCount on. Calls to single functions leave it to
  // the test.
  void Frame() { world.RunFrame(); }

  combattest::CombatWorld world;
  game::Game& g = world.g;
  CombatState& c = world.g.combat;
};

// The first entry goes straight up, and the rest are mirrored pairs that open wider and wider, so
// any odd number taken from the front is symmetric. The tolerance is far below the gap between
// neighbouring floats of this size, so a value one step off would fail.
TEST_F(WeaponsTest, FanTableHoldsTheNearestSingles) {
  struct Row {
    double vx, vy;
  };
  const Row stored[] = {
      {0, -12},
      {1.2539999485, -11.9300003052},
      {-1.2539999485, -11.9300003052},
      {2.4949998856, -11.7299995422},
      {-2.4949998856, -11.7299995422},
      {3.7079999447, -11.4099998474},
      {-3.7079999447, -11.4099998474},
      {4.8810000420, -10.9600000381},
      {-4.8810000420, -10.9600000381},
      {6, -10.3900003433},
      {-6, -10.3900003433},
  };
  for (size_t n = 0; n < kGatlingFan.size(); ++n) {
    EXPECT_NEAR(static_cast<double>(kGatlingFan[n].VX), stored[n].vx, 1e-10) << n;
    EXPECT_NEAR(static_cast<double>(kGatlingFan[n].VY), stored[n].vy, 1e-10) << n;
  }
}

// The first shot comes at once because nothing is locked. It sets the lock, which is cleared when
// FrameCount is a multiple of 8, so the second gap is 5 frames and the later ones 8.
TEST_F(WeaponsTest, ZHeldFromFrameThreeFiresAtThreeEightSixteenAndTwentyFour) {
  g.shell.FrameCount = 3;
  world.services.Hold(platform::kVkZ);
  std::vector<int32_t> volleys;
  while (g.shell.FrameCount <= 30) {
    // A volley plays one sound whatever its size, so a changed play count marks the frame of a
    // volley.
    const int32_t before = world.Plays(drawing::kSeGat);
    const int32_t frame = g.shell.FrameCount;
    Frame();
    if (world.Plays(drawing::kSeGat) != before) {
      volleys.push_back(frame);
    }
  }
  EXPECT_EQ(volleys, (std::vector<int32_t>{3, 8, 16, 24}));
}

// A tap that is already over still fires, and it sets the lock like a held key.
TEST_F(WeaponsTest, AnyNonzeroZStateFires) {
  world.services.states[platform::kVkZ] = combattest::kKeyTapped;
  FireWeapon(g);
  EXPECT_EQ(world.Plays(drawing::kSeGat), 1);
  EXPECT_TRUE(c.GatlingLock);
}

TEST_F(WeaponsTest, LevelZeroVolleyIsThreeBulletsFromTheNose) {
  world.services.Hold(platform::kVkZ);
  // Called without an update, so the bullets are still where they start: on the ship's column at
  // 400 - 16 = 384.
  FireGatling(g);
  EXPECT_EQ(Live(c.GatlingOn), 3);
  EXPECT_EQ(c.Weapons[0].ShotCount, 3);
  EXPECT_EQ(world.Plays(drawing::kSeGat), 1);
  for (size_t n = 0; n < 3; ++n) {
    const TGatlingShot& s = c.GatlingShots[n];
    EXPECT_TRUE(c.GatlingOn[n]);
    EXPECT_EQ(s.X, 320.0f);
    EXPECT_EQ(s.Y, 384.0f);
    EXPECT_EQ(s.VX, kGatlingFan[n].VX);
    EXPECT_EQ(s.VY, kGatlingFan[n].VY);
  }
}

// Level 0 gives 3 bullets and level 4 gives 11, the whole fan table.
TEST_F(WeaponsTest, VolleySizeFollowsTheLevel) {
  world.services.Hold(platform::kVkZ);
  for (int32_t level = 0; level <= 4; ++level) {
    // Pool, count and lock are reset so that each level starts as if nothing had been fired.
    c.GatlingOn.fill(false);
    c.Weapons[0] = {level, 0};
    c.GatlingLock = false;
    FireGatling(g);
    EXPECT_EQ(Live(c.GatlingOn), 2 * level + 3) << level;
    EXPECT_EQ(c.Weapons[0].ShotCount, 2 * level + 3) << level;
  }
  EXPECT_EQ(world.Plays(drawing::kSeGat), 5);
}

// The volley wants 11 bullets and gets 4. The fan is used from its front and the slots are filled
// from the lowest up, so the centre shot and the narrow pair survive. A shortened volley still
// locks and sounds.
TEST_F(WeaponsTest, LevelFourVolleyCutShortByFourFreeSlots) {
  c.GatlingOn.fill(true);
  c.Weapons[0] = {4, 96};
  const size_t freeSlots[] = {10, 20, 30, 99};
  for (size_t slot : freeSlots) {
    c.GatlingOn[slot] = false;
  }
  world.services.Hold(platform::kVkZ);
  FireGatling(g);
  EXPECT_TRUE(c.GatlingLock);
  EXPECT_EQ(c.Weapons[0].ShotCount, 100);
  EXPECT_EQ(world.Plays(drawing::kSeGat), 1);
  for (size_t n = 0; n < 4; ++n) {
    const TGatlingShot& s = c.GatlingShots[freeSlots[n]];
    EXPECT_TRUE(c.GatlingOn[freeSlots[n]]);
    EXPECT_EQ(s.VX, kGatlingFan[n].VX) << n;
    EXPECT_EQ(s.VY, kGatlingFan[n].VY) << n;
  }
}

// The lock is set only when a bullet was really placed. A failed try therefore does not cost the
// player the wait for the next multiple of 8.
TEST_F(WeaponsTest, FullPoolFiresNothingAndTriesAgainNextFrame) {
  c.GatlingOn.fill(true);
  c.Weapons[0].ShotCount = 100;
  g.shell.FrameCount = 4;
  world.services.Hold(platform::kVkZ);
  FireGatling(g);
  EXPECT_FALSE(c.GatlingLock);
  EXPECT_EQ(world.Plays(drawing::kSeGat), 0);
  EXPECT_EQ(c.Weapons[0].ShotCount, 100);

  c.GatlingOn[50] = false;
  c.Weapons[0].ShotCount = 99;
  g.shell.FrameCount = 5;  // not a multiple of 8
  FireGatling(g);
  EXPECT_TRUE(c.GatlingOn[50]);
  EXPECT_TRUE(c.GatlingLock);
  EXPECT_EQ(world.Plays(drawing::kSeGat), 1);
}

// Each weapon has its own lock. The Gatling's, set at frame 3, is untouched while the Laser fires
// at frame 4, still holds in frames 5 to 7 and is cleared at 8.
TEST_F(WeaponsTest, LockLeftSetWhenSwitchedAwayHoldsUntilTheNextPeriod) {
  world.services.Hold(platform::kVkZ);
  g.shell.FrameCount = 3;
  FireWeapon(g);  // Gatling fires and locks
  c.CurrentWeapon = 1;
  g.shell.FrameCount = 4;
  FireWeapon(g);  // the Laser has its own lock
  EXPECT_EQ(world.Plays(drawing::kSeLas), 1);
  c.CurrentWeapon = 0;
  for (int32_t frame = 5; frame <= 8; ++frame) {
    g.shell.FrameCount = frame;
    FireWeapon(g);
    EXPECT_EQ(world.Plays(drawing::kSeGat), frame < 8 ? 1 : 2) << frame;
  }
}

TEST_F(WeaponsTest, OnlyTheWeaponInUseClearsItsLock) {
  c.GatlingLock = true;
  c.BubbleLock = true;
  c.CurrentWeapon = 2;
  g.shell.FrameCount = 8;
  FireWeapon(g);  // Z up: nothing fires, but the period starts for the bubble alone
  EXPECT_FALSE(c.BubbleLock);
  EXPECT_TRUE(c.GatlingLock);
  c.CurrentWeapon = 5;  // no such weapon: nothing runs
  c.BubbleLock = true;
  // Emptied so that the check below shows that Z is not even polled for an unknown weapon.
  world.services.queries.clear();
  FireWeapon(g);
  EXPECT_TRUE(c.BubbleLock);
  EXPECT_TRUE(world.services.queries.empty());
}

TEST_F(WeaponsTest, BulletDrawnOnceOutsideThenRemoved) {
  c.GatlingOn[0] = true;
  c.GatlingShots[0] = {100.0f, 5.0f, 0.0f, -11.93f};
  c.Weapons[0].ShotCount = 1;
  // The first update takes it to 5 - 11.93 = -6.93, above the screen, and leaves it live. Removal
  // waits for the next update.
  UpdatePlayerShots(g);
  EXPECT_TRUE(c.GatlingOn[0]);
  EXPECT_EQ(c.GatlingShots[0].Y, 5.0f + -11.93f);
  UpdatePlayerShots(g);
  EXPECT_FALSE(c.GatlingOn[0]);
  EXPECT_EQ(c.Weapons[0].ShotCount, 0);
}

TEST_F(WeaponsTest, BulletIsDrawnAsALightYellowDiscAfterItsMove) {
  c.GatlingOn[3] = true;
  c.GatlingShots[3] = {100.0f, 200.0f, 1.254f, -11.93f};
  c.Weapons[0].ShotCount = 1;
  UpdateGatlingShots(g);
  // Now at (101.254, 188.07), drawn at (101, 188) with radius 4.
  EXPECT_EQ(world.Pixel(101, 188), gdi::Rgb(255, 255, 150));
  // The place before the move is 12 rows lower, outside the disc, so drawing before moving would
  // show here.
  EXPECT_EQ(world.Pixel(100, 200), 0u);
}

// The tip rises 16 per update while the tail stays at the nose until the beam has its full length
// of 16 * level + 32. That is 32 at level 0 and 96 at level 4, reached after six updates.
TEST_F(WeaponsTest, BeamGrowsToTheLengthOfItsLevel) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 1;
  for (int32_t level = 0; level <= 4; ++level) {
    SCOPED_TRACE(level);
    c.PlayerLaserOn.fill(false);
    c.Weapons[1] = {level, 0};
    c.LaserLock = false;
    FirePlayerLaser(g);
    UpdatePlayerShots(g);
    const TPlayerLaser& beam = c.PlayerLasers[0];
    // The first update is in the frame of the shot.
    EXPECT_EQ(beam.Top, 368);
    EXPECT_EQ(beam.Bottom, 384);
    for (int i = 0; i < 10; ++i) {
      UpdatePlayerShots(g);
    }
    EXPECT_EQ(beam.Bottom - beam.Top, 16 * level + 32);
    EXPECT_EQ(beam.X, 320);
  }
}

TEST_F(WeaponsTest, BeamFollowsLevelChangesInFlightAndKeepsItsColumn) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 1;
  // Starting low leaves room for the flight: 16 updates take the tip from 454 to 198, still on the
  // screen.
  c.PlayerY = 470;
  FirePlayerLaser(g);
  for (int i = 0; i < 5; ++i) {
    UpdatePlayerLasers(g);
  }
  TPlayerLaser& beam = c.PlayerLasers[0];
  EXPECT_EQ(beam.Bottom - beam.Top, 32);
  // The limit is read from the current level in each update, so a beam that had stopped growing
  // starts again and gains 64.
  c.Weapons[1].Level = 4;
  c.PlayerX = 100;  // the ship moves away; the beam stays in its column
  for (int i = 0; i < 8; ++i) {
    UpdatePlayerLasers(g);
  }
  EXPECT_EQ(beam.Bottom - beam.Top, 96);
  // A lower limit does not shorten the beam. Tip and tail both rise 16, so the length stays at 96.
  c.Weapons[1].Level = 0;
  for (int i = 0; i < 3; ++i) {
    UpdatePlayerLasers(g);
  }
  EXPECT_EQ(beam.Bottom - beam.Top, 96);
  EXPECT_EQ(beam.X, 320);
}

TEST_F(WeaponsTest, BeamIsDrawnCyanBetweenItsEnds) {
  c.PlayerLaserOn[0] = true;
  c.PlayerLasers[0] = {200, 300, 340, false};
  c.Weapons[1].ShotCount = 1;
  UpdatePlayerLasers(g);  // tip to 284
  // Longer than 32 px, so the tail rose 16 too.
  EXPECT_EQ(c.PlayerLasers[0].Bottom, 324);
  EXPECT_EQ(world.Pixel(200, 290), gdi::Rgb(150, 255, 255));
  EXPECT_EQ(world.Pixel(201, 310), gdi::Rgb(150, 255, 255));
  // The remaining points lie above the new tip, beside the beam and below the new tail. The last
  // was inside the beam before the update.
  EXPECT_EQ(world.Pixel(200, 270), 0u);
  EXPECT_EQ(world.Pixel(206, 310), 0u);
  EXPECT_EQ(world.Pixel(200, 332), 0u);
}

// The nose is at 0 or -6 here, so the update in the frame of the shot already takes the tip off
// the screen and the beam goes before it is drawn.
TEST_F(WeaponsTest, LaserFiredAtTheTopIsHeardButRemovedUnseen) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 1;
  for (int32_t y : {16, 10}) {
    SCOPED_TRACE(y);
    world.ClearBackBuffer();
    world.ClearSounds();
    c.PlayerY = y;
    c.LaserLock = false;
    Frame();
    EXPECT_EQ(world.Plays(drawing::kSeLas), 1);
    EXPECT_FALSE(c.PlayerLaserOn[0]);
    EXPECT_EQ(c.Weapons[1].ShotCount, 0);
    for (int32_t py = 0; py < 8; ++py) {
      for (int32_t px = 314; px < 327; ++px) {
        // Compared with the beam's colour and not with 0, because the ship itself is drawn over
        // these pixels.
        EXPECT_NE(world.Pixel(px, py), gdi::Rgb(150, 255, 255)) << px << "," << py;
      }
    }
  }
}

// As with the Gatling, a full pool means no sound and no lock.
TEST_F(WeaponsTest, FullLaserPoolFiresNothing) {
  c.PlayerLaserOn.fill(true);
  c.Weapons[1].ShotCount = 10;
  c.CurrentWeapon = 1;
  world.services.Hold(platform::kVkZ);
  FireWeapon(g);
  EXPECT_EQ(world.Plays(drawing::kSeLas), 0);
  EXPECT_FALSE(c.LaserLock);
  EXPECT_EQ(c.Weapons[1].ShotCount, 10);
}

// The beam spans both rows. The first hit marks it, and the mark turns the second target away
// until UpdatePlayerLasers clears it.
TEST_F(WeaponsTest, BeamAcrossAColumnOfTargetsHitsOnePerFrame) {
  c.PlayerLaserOn[0] = true;
  c.PlayerLasers[0] = {200, 100, 196, false};
  c.Weapons[1].ShotCount = 1;
  EXPECT_TRUE(PlayerWeaponHit(g, 200, 120, 8));
  EXPECT_FALSE(PlayerWeaponHit(g, 200, 160, 8));
  UpdatePlayerLasers(g);
  EXPECT_TRUE(PlayerWeaponHit(g, 200, 160, 8));
  EXPECT_TRUE(c.PlayerLaserOn[0]);
}

TEST_F(WeaponsTest, LevelZeroBubbleGrowsOnTheNoseThenRises) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 2;
  struct Step {
    int32_t radius, y;
  };
  // It rests on the nose (y 384) while it grows; the update that completes it already rises.
  const Step steps[] = {{4, 380}, {8, 376}, {12, 360}, {12, 348}, {12, 336}};
  for (const Step& s : steps) {
    world.ClearBackBuffer();
    Frame();
    const TBubble& b = c.Bubbles[0];
    EXPECT_EQ(b.Radius, s.radius);
    EXPECT_EQ(b.Y, s.y);
    EXPECT_EQ(b.X, 320);
    EXPECT_EQ(world.Pixel(320, s.y), gdi::Rgb(255, 255, 255));
    EXPECT_EQ(world.Pixel(320 + s.radius, s.y), 0u);
  }
  EXPECT_EQ(world.Plays(drawing::kSeBab), 1);  // the next period starts at frame 8
}

// At level 4 the bubble grows for 11 updates, to radius 44. Even the update that completes it
// still takes the ship's X, after which the column is its own.
TEST_F(WeaponsTest, GrowingBubbleFollowsTheShip) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 2;
  c.Weapons[2].Level = 4;
  FireBubble(g);
  for (int i = 1; i <= 11; ++i) {
    c.PlayerX = 100 + i;
    UpdateBubbles(g);
    EXPECT_EQ(c.Bubbles[0].Radius, 4 * i);
    EXPECT_EQ(c.Bubbles[0].X, 100 + i);
    EXPECT_EQ(c.Bubbles[0].Growing, i < 11);
  }
}

TEST_F(WeaponsTest, BubbleBurstsAtTheThirdHitStandingStillInEachHitFrame) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 2;
  FireBubble(g);
  // Three updates bring it to full size and the fourth is a plain rise.
  for (int i = 0; i < 4; ++i) {
    UpdateBubbles(g);
  }
  TBubble& b = c.Bubbles[0];
  ASSERT_FALSE(b.Growing);
  // Each hit takes one size, or 4 pixels of radius: 12 to 8, then to 4. The third leaves nothing
  // and frees the slot.
  const int32_t radii[] = {8, 4};
  for (int32_t radius : radii) {
    const int32_t y = b.Y;
    EXPECT_TRUE(PlayerWeaponHit(g, b.X, b.Y, 2));
    EXPECT_FALSE(PlayerWeaponHit(g, b.X, b.Y, 2));  // once per frame
    // This update finds the mark and clears it in place of rising, so a hit costs the bubble one
    // frame of movement.
    UpdateBubbles(g);
    EXPECT_EQ(b.Radius, radius);
    EXPECT_EQ(b.Y, y);
    UpdateBubbles(g);  // a frame without a hit: it rises again
    EXPECT_EQ(b.Y, y - 12);
  }
  EXPECT_TRUE(PlayerWeaponHit(g, b.X, b.Y, 2));
  EXPECT_FALSE(c.BubbleOn[0]);
  EXPECT_EQ(c.Weapons[2].ShotCount, 0);
}

// The hit takes size 2 back to 1, so full size 3 comes at the fourth update and not the third. A
// growing bubble keeps its mark, so it can be hit once before it is full grown.
TEST_F(WeaponsTest, GrowingBubbleHitLosesAStepAndGrowsOneFrameLonger) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 2;
  FireBubble(g);
  UpdateBubbles(g);
  UpdateBubbles(g);
  TBubble& b = c.Bubbles[0];
  ASSERT_EQ(b.Size, 2);
  ASSERT_TRUE(PlayerWeaponHit(g, b.X, b.Y, 2));
  EXPECT_EQ(b.Size, 1);
  EXPECT_EQ(b.Radius, 4);
  UpdateBubbles(g);
  EXPECT_TRUE(b.Growing);
  EXPECT_EQ(b.Radius, 8);
  EXPECT_FALSE(PlayerWeaponHit(g, b.X, b.Y, 2));  // still marked while it grows
  UpdateBubbles(g);
  EXPECT_FALSE(b.Growing);
  EXPECT_EQ(b.Radius, 12);
  EXPECT_EQ(b.Y, 384 - 12);  // its first rising update clears the mark and it stands still
  EXPECT_FALSE(b.HitThisFrame);
}

TEST_F(WeaponsTest, GrowingBubbleOfSizeOneBurstsWhenHit) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 2;
  FireBubble(g);
  // One update gives size 1, so a single hit uses it up before it has left the nose.
  UpdateBubbles(g);
  ASSERT_TRUE(PlayerWeaponHit(g, c.Bubbles[0].X, c.Bubbles[0].Y, 2));
  EXPECT_FALSE(c.BubbleOn[0]);
  EXPECT_EQ(c.Weapons[2].ShotCount, 0);
}

TEST_F(WeaponsTest, BubbleInTheSlotOfABurstOneStartsMarked) {
  world.services.Hold(platform::kVkZ);
  c.CurrentWeapon = 2;
  // A bubble of size 1 bursts at its first hit, the shortest way to a free slot with the mark
  // still set.
  c.Bubbles[0] = {0, 0, 1, 4, false, false};
  c.BubbleOn[0] = true;
  c.Weapons[2].ShotCount = 1;
  ASSERT_TRUE(PlayerWeaponHit(g, 0, 0, 2));  // bursts, leaving its mark in the slot
  ASSERT_FALSE(c.BubbleOn[0]);
  // Firing into slot 0 leaves the old mark in place. The new bubble takes no hits while it grows,
  // and its completing update clears the mark in place of rising.
  FireBubble(g);
  UpdateBubbles(g);
  TBubble& b = c.Bubbles[0];
  EXPECT_TRUE(b.HitThisFrame);
  EXPECT_FALSE(PlayerWeaponHit(g, b.X, b.Y, 2));
  UpdateBubbles(g);
  UpdateBubbles(g);  // full size: the mark is cleared and it stands still
  EXPECT_FALSE(b.HitThisFrame);
  EXPECT_EQ(b.Y, 384 - 12);
}

// A bubble goes when its centre is more than its radius above the top: -13 is beyond -12.
TEST_F(WeaponsTest, BubbleLeavesAboveTheTopAndIsDrawnOnceMore) {
  c.BubbleOn[0] = true;
  c.Bubbles[0] = {100, -1, 3, 12, false, false};
  c.Weapons[2].ShotCount = 1;
  UpdateBubbles(g);
  EXPECT_EQ(c.Bubbles[0].Y, -13);
  EXPECT_FALSE(c.BubbleOn[0]);
  EXPECT_EQ(c.Weapons[2].ShotCount, 0);

  c.BubbleOn[1] = true;
  c.Bubbles[1] = {200, 0, 3, 12, false, false};
  c.Weapons[2].ShotCount = 1;
  UpdateBubbles(g);
  EXPECT_EQ(c.Bubbles[1].Y, -12);  // exactly its radius above: still in play
  EXPECT_TRUE(c.BubbleOn[1]);
}

// Firing does not look at PlayerAlive. The shots start from the ship's last place, 16 above its
// centre: 300 - 16 = 284.
TEST_F(WeaponsTest, ZHeldWhileTheShipIsDestroyedFiresFromTheWreck) {
  c.PlayerAlive = false;
  c.PlayerX = 77;
  c.PlayerY = 300;
  world.services.Hold(platform::kVkZ);
  FireWeapon(g);
  EXPECT_EQ(c.GatlingShots[0].X, 77.0f);
  EXPECT_EQ(c.GatlingShots[0].Y, 284.0f);
}

}  // namespace
