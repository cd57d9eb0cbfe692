/*
 * Checks the life of a weapon item: spawned with a drawn kind, moved and drawn by UpdateItems,
 * then collected by the ship or lost below the screen. Most tests place an item directly in a
 * slot, move the ship near it or leave it far off, and run single updates. Flags, ItemCount,
 * weapon levels and the panel are then read back from the shared game state. The spawn tests
 * control or compare the state of the game's random generator, and the last two let an explosion's
 * end lead to the drop.
 */
#include "combat/items.h"

#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat_fixture.h"
#include "combat/explosions.h"
#include "drawing/sound_effects.h"
#include "platform/ui/controls.h"
#include "support/sound_plays.h"

namespace {

using namespace combat;
using drawing::kSePu;

class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g.shell.FrameCount = 100;
    // The ship well away from everything unless a test moves it.
    c.PlayerX = 600;
    c.PlayerY = 460;
  }
  // The generator seeded so that its next draw gives r = floor(u * 3).
  void SeedForWeapon(int32_t r) {
    // Tries seeds from 1 upward on a separate generator, then seeds the game's own with the match,
    // so the wanted draw is still to come. r must be 0, 1 or 2, because the search ends only on a
    // match.
    for (uint32_t seed = 1;; ++seed) {
      game::UniformRandom probe;
      probe.Seed(seed);
      if (static_cast<int32_t>(std::floor(static_cast<double>(probe.Next()) * 3.0)) == r) {
        g.random.Seed(seed);
        return;
      }
    }
  }
  // BaseX takes the same x as X, since the sway is worked out from BaseX and not added to the last
  // X.
  void Place(size_t slot, int32_t x, int32_t y, int32_t kind) {
    c.ItemOn[slot] = true;
    c.Items[slot] = {x, y, x, 0.0f, kind};
    c.ItemCount += 1;
  }

  combattest::CombatWorld world;
  game::Game& g = world.g;
  CombatState& c = world.g.combat;
};

TEST_F(ItemsTest, SwaysRoundedDownAndFalls) {
  Place(0, 200, 100, 1);
  struct Sample {
    int32_t t;
    int32_t dx;
  };
  // floor(32 sin(0.025 t)): 0 at first, 31 near frame 63, -1 (not 0) at 126, -4 (not -3) at 130.
  const Sample samples[] = {{1, 0}, {2, 1}, {63, 31}, {126, -1}, {130, -4}, {189, -32}};
  int32_t t = 0;
  // t runs on from sample to sample, so the item has had exactly s.t updates at each check. The
  // sway uses T after it has advanced: at t = 2, 32 sin(0.05) is 1.6, floored to 1, where the old
  // T would give 0.
  for (const Sample& s : samples) {
    while (t < s.t) {
      UpdateItems(g);
      ++t;
    }
    EXPECT_EQ(c.Items[0].X, 200 + s.dx) << s.t;
    EXPECT_EQ(c.Items[0].Y, 100 + 2 * s.t) << s.t;
    EXPECT_EQ(c.Items[0].T, static_cast<float>(s.t));
  }
}

TEST_F(ItemsTest, DrawnFromItsCellCentredOnItsPlace) {
  Place(2, 300, 200, 2);
  UpdateItems(g);
  // The item falls 2 before it is drawn, so its 36 x 36 cell is centred on y 202 and covers x 282
  // to 317 and y 184 to 219.
  EXPECT_EQ(world.Pixel(300, 202), combattest::ItemCellColour(2));
  EXPECT_EQ(world.Pixel(282, 184), combattest::ItemCellColour(2));
  EXPECT_EQ(world.Pixel(317, 219), combattest::ItemCellColour(2));
  EXPECT_EQ(world.Pixel(318, 202), 0u);
}

TEST_F(ItemsTest, LeavesBelowTheBottomAfterItsLastDraw) {
  Place(0, 100, 493, 0);  // 495: not yet beyond 496
  UpdateItems(g);
  EXPECT_TRUE(c.ItemOn[0]);
  // Cleared so that the pixel checked below can only come from the frame of removal.
  world.ClearBackBuffer();
  UpdateItems(g);  // 497
  EXPECT_FALSE(c.ItemOn[0]);
  EXPECT_EQ(c.ItemCount, 0);
  // The cell's top row is 497 - 18 = 479, the last row of the screen.
  EXPECT_EQ(world.Pixel(100, 479), combattest::ItemCellColour(0));
}

TEST_F(ItemsTest, CollectedInTheFrameItLeavesCountsOffOnce) {
  Place(0, 100, 495, 1);
  c.PlayerX = 100;
  c.PlayerY = 470;  // 27 from the item's new centre at 497
  UpdateItems(g);
  EXPECT_FALSE(c.ItemOn[0]);
  // Leaving and being collected both free the slot, yet the count drops by one and does not reach
  // -1.
  EXPECT_EQ(c.ItemCount, 0);
  EXPECT_EQ(c.Weapons[1].Level, 1);
  EXPECT_EQ(world.Plays(drawing::kSePu), 1);
}

TEST_F(ItemsTest, PickupRaisesTheLevelAndShowsItOnThePanel) {
  c.Weapons[2].Level = 1;
  Place(3, 300, 300, 2);
  c.PlayerX = 300;
  c.PlayerY = 336;  // 34 from (300, 302): just out of reach
  UpdateItems(g);
  EXPECT_TRUE(c.ItemOn[3]);
  UpdateItems(g);  // (300, 304): 32 away
  EXPECT_FALSE(c.ItemOn[3]);
  EXPECT_EQ(c.Weapons[2].Level, 2);
  // The label shows the level plus one.
  EXPECT_EQ(g.shell.LevelLabel[2]->Caption(), "3");
  EXPECT_EQ(g.shell.GaugeBar[2]->Width(), 1440.0f);
  EXPECT_EQ(g.shell.Score, 0);
}

// Level 4 is the top. The item is used up all the same, for 300 points in place of a level.
TEST_F(ItemsTest, ItemOfAFullWeaponGivesPoints) {
  c.Weapons[0].Level = 4;
  Place(0, 300, 300, 0);
  c.PlayerX = 300;
  c.PlayerY = 302;
  UpdateItems(g);
  EXPECT_EQ(c.Weapons[0].Level, 4);
  EXPECT_EQ(g.shell.Score, 300);
  EXPECT_EQ(c.ItemCount, 0);
}

TEST_F(ItemsTest, TwoItemsInOneFrameOneSound) {
  Place(0, 300, 300, 1);
  Place(5, 310, 300, 1);
  c.PlayerX = 305;
  c.PlayerY = 302;
  UpdateItems(g);
  // Both items raise the level, although the sound is played once.
  EXPECT_EQ(c.Weapons[1].Level, 2);
  EXPECT_EQ(c.ItemCount, 0);
  EXPECT_EQ(world.Plays(drawing::kSePu), 1);
  EXPECT_EQ(g.shell.LevelLabel[1]->Caption(), "3");
}

// Collecting does not depend on PlayerAlive.
TEST_F(ItemsTest, CollectedWhileTheShipIsDestroyed) {
  c.PlayerAlive = false;
  Place(0, 300, 300, 0);
  c.PlayerX = 300;
  c.PlayerY = 302;
  UpdateItems(g);
  EXPECT_EQ(c.Weapons[0].Level, 1);
}

TEST_F(ItemsTest, NothingWithoutLiveItems) {
  c.ItemOn[0] = true;  // a flag without a count is not visited
  c.Items[0] = {300, 300, 300, 0.0f, 0};
  UpdateItems(g);
  EXPECT_EQ(c.Items[0].Y, 300);
}

// A drawn weapon at level 4 passes the item to the next one, wrapping after the last. With levels
// 4, 2, 4 and r = 2, weapon 2 is full, then weapon 0 is full, so the kind is 1.
TEST_F(ItemsTest, SpawnDrawsTheWeaponAndPassesAFullOneOn) {
  struct Case {
    int32_t levels[3];
    int32_t r;
    int32_t kind;
  };
  const Case cases[] = {
      {{0, 0, 0}, 0, 0}, {{0, 0, 0}, 1, 1}, {{0, 0, 0}, 2, 2}, {{4, 0, 0}, 0, 1},
      {{4, 4, 0}, 0, 2}, {{0, 1, 4}, 2, 0}, {{4, 2, 4}, 2, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.r);
    c.ItemOn.fill(false);
    c.ItemCount = 0;
    for (size_t w = 0; w < 3; ++w) {
      c.Weapons[w].Level = k.levels[w];
    }
    // Done anew for each case, since a spawn moves the generator on.
    SeedForWeapon(k.r);
    SpawnItem(g, 40, 50);
    ASSERT_TRUE(c.ItemOn[0]);
    EXPECT_EQ(c.ItemCount, 1);
    EXPECT_EQ(c.Items[0].Kind, k.kind);
    EXPECT_EQ(c.Items[0].X, 40);
    EXPECT_EQ(c.Items[0].BaseX, 40);
    EXPECT_EQ(c.Items[0].Y, 50);
  }
}

TEST_F(ItemsTest, NoSpawnWhenFullOrEveryWeaponIsAtTheTop) {
  for (int i = 0; i < kItemSlots; ++i) {
    SpawnItem(g, i, 0);
  }
  EXPECT_EQ(c.ItemCount, 8);
  const uint32_t state = g.random.State();
  SpawnItem(g, 99, 0);
  EXPECT_EQ(c.ItemCount, 8);
  EXPECT_EQ(g.random.State(), state);  // no draw for an item that cannot come

  // Now the pool is empty and the levels alone stop the spawn, again before any draw.
  c.ItemOn.fill(false);
  c.ItemCount = 0;
  for (TWeapon& w : c.Weapons) {
    w.Level = 4;
  }
  SpawnItem(g, 99, 0);
  EXPECT_EQ(c.ItemCount, 0);
  EXPECT_EQ(g.random.State(), state);
}

TEST_F(ItemsTest, SpawnKeepsTheOldKindOfTheSlotOnlyUntilItsDraw) {
  // A freed slot keeps its old fields; the spawn writes X, BaseX, Y, T and Kind only.
  c.Items[0] = {1, 2, 3, 44.0f, 2};
  SeedForWeapon(0);
  SpawnItem(g, 10, 20);
  EXPECT_EQ(c.Items[0].T, 0.0f);
  EXPECT_EQ(c.Items[0].Kind, 0);
}

TEST_F(ItemsTest, ExplosionEndingWithEightItemsDropsNothing) {
  world.PaintBlastSheets();
  for (int i = 0; i < kItemSlots; ++i) {
    Place(static_cast<size_t>(i), 10 + 40 * i, 10, 0);
  }
  SpawnExplosion(g, 300, 300, 4, 1);
  const uint32_t state = g.random.State();
  for (int i = 0; i < 27; ++i) {
    // Only explosions are updated, so the items stay put and the pool is still full when the blast
    // ends.
    UpdateExplosions(g);
  }
  EXPECT_FALSE(c.ExplosionOn[0]);
  EXPECT_EQ(c.ItemCount, 8);
  EXPECT_NE(g.random.State(), state);  // the ending's draw was taken
}

TEST_F(ItemsTest, DroppedItemFallsOntoTheShipAndIsCollected) {
  world.PaintBlastSheets();
  c.PlayerX = 300;
  c.PlayerY = 400;
  SpawnExplosion(g, 320, 340, 4, 1);  // the item appears at (300, 320)
  int32_t frames = 0;
  // The drawn weapon is not fixed, so a rise in any of the three levels ends the loop. The limit
  // of 100 keeps a missed item from looping for ever.
  while (c.Weapons[0].Level + c.Weapons[1].Level + c.Weapons[2].Level == 0 && frames < 100) {
    world.RunFrame();
    ++frames;
  }
  // The blast needs 27 updates to end, so no item can have been collected by then.
  EXPECT_GT(frames, 27);
  EXPECT_LT(frames, 100);
  EXPECT_EQ(c.ItemCount, 0);
  EXPECT_EQ(world.Plays(drawing::kSePu), 1);
}

}  // namespace
