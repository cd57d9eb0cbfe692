/*
 * Puts shots by hand into the three player pools and checks which one takes a hit, then checks
 * what destroys the ship. The add helpers set a slot's flag and fields and raise that weapon's
 * ShotCount, because PlayerWeaponHit goes by both. A hit changes the shared combat state, so
 * repeated calls on one target walk from shot to shot and the order of calls within a test
 * matters.
 */
#include "combat/hit_tests.h"

#include <gtest/gtest.h>

#include "combat/combat_fixture.h"
#include "drawing/sound_effects.h"
#include "support/sound_plays.h"

namespace {

using namespace combat;

class PlayerWeaponHitTest : public ::testing::Test {
 protected:
  void AddBullet(size_t slot, float x, float y) {
    c.GatlingOn[slot] = true;
    c.GatlingShots[slot] = {x, y, 0.0f, -12.0f};
    c.Weapons[0].ShotCount += 1;
  }
  void AddLaser(size_t slot, int32_t x, int32_t top, int32_t bottom) {
    c.PlayerLaserOn[slot] = true;
    c.PlayerLasers[slot] = {x, top, bottom, false};
    c.Weapons[1].ShotCount += 1;
  }
  // Radius is 4 times Size, so size 3 gives radius 12. The bubble starts full grown and unmarked.
  void AddBubble(size_t slot, int32_t x, int32_t y, int32_t size) {
    c.BubbleOn[slot] = true;
    c.Bubbles[slot] = {x, y, size, 4 * size, false, false};
    c.Weapons[2].ShotCount += 1;
  }

  combattest::CombatWorld world;
  game::Game& g = world.g;
  CombatState& c = world.g.combat;
};

// The shots are added against the order in which they are found, so the result cannot come from
// the order of insertion. All four overlap the target.
TEST_F(PlayerWeaponHitTest, GatlingBeforeLaserBeforeBubbleOneShotPerCall) {
  AddBubble(0, 100, 100, 3);
  AddLaser(0, 100, 80, 120);
  AddBullet(7, 101.0f, 100.0f);
  AddBullet(3, 99.0f, 100.0f);

  // Lower bullet slots are found first; the laser is not marked while a bullet takes the hit.
  ASSERT_TRUE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_FALSE(c.GatlingOn[3]);
  EXPECT_TRUE(c.GatlingOn[7]);
  EXPECT_EQ(c.Weapons[0].ShotCount, 1);
  EXPECT_FALSE(c.PlayerLasers[0].HitThisFrame);

  ASSERT_TRUE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_FALSE(c.GatlingOn[7]);
  EXPECT_EQ(c.Weapons[0].ShotCount, 0);
  EXPECT_FALSE(c.PlayerLasers[0].HitThisFrame);

  // With no bullets counted, the search moves on to the beam. A hit marks a beam but does not use
  // it up, so its flag and count stay.
  ASSERT_TRUE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_TRUE(c.PlayerLasers[0].HitThisFrame);
  EXPECT_TRUE(c.PlayerLaserOn[0]);
  EXPECT_EQ(c.Weapons[1].ShotCount, 1);
  EXPECT_FALSE(c.Bubbles[0].HitThisFrame);

  ASSERT_TRUE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_TRUE(c.Bubbles[0].HitThisFrame);
  EXPECT_EQ(c.Bubbles[0].Size, 2);
  EXPECT_EQ(c.Bubbles[0].Radius, 8);

  // Every shot is marked or used: nothing more hits in this frame.
  EXPECT_FALSE(PlayerWeaponHit(g, 100, 100, 10));
}

TEST_F(PlayerWeaponHitTest, BulletCentreRoundedHalfToEven) {
  // 110.5 rounds to 110, which is exactly r away: no hit. 109.5 rounds to 110 too.
  AddBullet(0, 110.5f, 100.0f);
  // Truncation would give 109, which is 9 away and a hit.
  AddBullet(1, 109.5f, 100.0f);
  EXPECT_FALSE(PlayerWeaponHit(g, 100, 100, 10));
  c.GatlingShots[1].X = 108.5f;  // 108: inside
  EXPECT_TRUE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_FALSE(c.GatlingOn[1]);
  EXPECT_TRUE(c.GatlingOn[0]);
}

TEST_F(PlayerWeaponHitTest, PoolWithNoLiveCountIsNotSearched) {
  AddBullet(0, 100.0f, 100.0f);
  AddLaser(0, 100, 80, 120);
  AddBubble(0, 100, 100, 3);
  c.Weapons[0].ShotCount = 0;
  c.Weapons[1].ShotCount = 0;
  // A negative count closes the pool just as 0 does, even though the slot's flag is set.
  c.Weapons[2].ShotCount = -1;
  EXPECT_FALSE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_TRUE(c.GatlingOn[0]);
  EXPECT_FALSE(c.PlayerLasers[0].HitThisFrame);
  EXPECT_EQ(c.Bubbles[0].Size, 3);
}

// The hit takes Size from 1 to 0 and frees the slot. Radius is not recomputed from the new size,
// and the mark stays behind in the freed slot.
TEST_F(PlayerWeaponHitTest, BubbleOfSizeOneIsUsedUpKeepingItsRadius) {
  AddBubble(4, 50, 60, 1);
  ASSERT_TRUE(PlayerWeaponHit(g, 50, 60, 5));
  EXPECT_FALSE(c.BubbleOn[4]);
  EXPECT_EQ(c.Weapons[2].ShotCount, 0);
  EXPECT_EQ(c.Bubbles[4].Size, 0);
  EXPECT_EQ(c.Bubbles[4].Radius, 4);
  EXPECT_TRUE(c.Bubbles[4].HitThisFrame);
}

TEST_F(PlayerWeaponHitTest, MarkedLaserIsPassedOverForTheNextOne) {
  AddLaser(0, 100, 80, 120);
  AddLaser(1, 100, 60, 120);
  c.PlayerLasers[0].HitThisFrame = true;
  ASSERT_TRUE(PlayerWeaponHit(g, 100, 100, 10));
  EXPECT_TRUE(c.PlayerLasers[1].HitThisFrame);
}

class PlayerHitTestTest : public ::testing::Test {
 protected:
  // Counts slot flags, so a second explosion in any slot would show up.
  int32_t LiveExplosions() const {
    int32_t n = 0;
    for (bool on : world.g.combat.ExplosionOn) {
      n += on ? 1 : 0;
    }
    return n;
  }

  combattest::CombatWorld world;
  game::Game& g = world.g;
};

TEST_F(PlayerHitTestTest, TwoBulletsInOneFrameDestroyTheShipOnce) {
  g.shell.FrameCount = 77;
  PlayerHitTest(g, 320.0, 395.0, 4);
  // Also well within reach, but the first call cleared PlayerAlive and the ship cannot be
  // destroyed again. The explosion sits on the ship's centre, not on the bullet's.
  PlayerHitTest(g, 322.0, 402.0, 4);
  EXPECT_FALSE(g.combat.PlayerAlive);
  EXPECT_EQ(LiveExplosions(), 1);
  EXPECT_EQ(world.Plays(drawing::kSeBk2), 1);
  const TExplosion& e = g.combat.Explosions[0];
  EXPECT_EQ(e.Kind, 2);
  EXPECT_EQ(e.X, 320);
  EXPECT_EQ(e.Y, 400);
  EXPECT_EQ(e.HalfSize, 64);
  EXPECT_EQ(e.DropChance, 1000);
}

TEST_F(PlayerHitTestTest, NothingWhileTheShipIsDestroyed) {
  g.combat.PlayerAlive = false;
  PlayerHitTest(g, 320.0, 400.0, 10);
  EXPECT_EQ(LiveExplosions(), 0);
  EXPECT_EQ(world.Plays(drawing::kSeBk2), 0);
}

TEST_F(PlayerHitTestTest, PositionRoundedHalfToEvenBeforeTheTest) {
  // Ship at (320, 400), radius 16; with r = 17 the centres must be closer than 33.
  PlayerHitTest(g, 353.5, 400.0, 17);  // 354: 34 away
  EXPECT_TRUE(g.combat.PlayerAlive);
  PlayerHitTest(g, 320.0, 433.0, 17);  // exactly 33 away
  EXPECT_TRUE(g.combat.PlayerAlive);
  // Rounding half up would give 353, exactly 33 away and no hit, so this call tells the two
  // roundings apart.
  PlayerHitTest(g, 352.5, 400.0, 17);  // 352: 32 away
  EXPECT_FALSE(g.combat.PlayerAlive);
}

}  // namespace
