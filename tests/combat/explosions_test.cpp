/*
 * Exercises the explosion pool from spawning to the item an explosion may leave. A test spawns
 * explosions into the fixture's world, calls UpdateExplosions once per game frame, and then reads
 * the slots, the back buffer or the random generator. As no other combat routine runs in between,
 * each change seen comes from the explosion code and the item spawning it triggers.
 */
#include "combat/explosions.h"

#include <gtest/gtest.h>

#include "combat/combat_fixture.h"
#include "combat/items.h"

namespace {

using namespace combat;

class ExplosionsTest : public ::testing::Test {
 protected:
  void SetUp() override { world.PaintBlastSheets(); }

  int32_t LiveExplosions() const {
    int32_t n = 0;
    for (bool on : c.ExplosionOn) {
      n += on ? 1 : 0;
    }
    return n;
  }

  combattest::CombatWorld world;
  // These references are bound to the world, so it must stay declared above them.
  game::Game& g = world.g;
  CombatState& c = world.g.combat;
};

TEST_F(ExplosionsTest, TemplatesFromTheTable) {
  struct Row {
    int32_t halfSize, lastFrame;
  };
  // Indexed by kind, and tied to the fixture's blast sheets: half the cell side and the frame
  // count less one. Kind 1, with 10 cells of 36 pixels, gives 18 and 9.
  const Row rows[] = {{0, 0}, {18, 9}, {64, 9}, {32, 14}, {20, 8}, {32, 15}};
  for (int32_t kind = 0; kind <= 5; ++kind) {
    const TExplosion& t = c.ExplosionType[static_cast<size_t>(kind)];
    EXPECT_EQ(t.Kind, kind);
    EXPECT_EQ(t.HalfSize, rows[kind].halfSize);
    EXPECT_EQ(t.LastFrame, rows[kind].lastFrame);
    EXPECT_EQ(t.X, 0);
    EXPECT_EQ(t.Y, 0);
    EXPECT_EQ(t.Tick, 0);
    EXPECT_EQ(t.DropChance, 0);
  }
}

TEST_F(ExplosionsTest, EachKindShowsItsFramesThreeGameFramesEachThenEnds) {
  struct Case {
    int32_t kind;
    int32_t lifetime;
  };
  // A lifetime is three game frames per picture: kind 4 has pictures 0 to 8, so 9 * 3 = 27.
  const Case cases[] = {{1, 30}, {2, 30}, {3, 45}, {4, 27}, {5, 48}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.kind);
    const int32_t half = c.ExplosionType[static_cast<size_t>(k.kind)].HalfSize;
    // Every pass finds slot 0 free again, because the explosion before it has ended.
    SpawnExplosion(g, 300, 200, k.kind, 1 << 30);
    for (int32_t frame = 0; frame < k.lifetime; ++frame) {
      ASSERT_TRUE(c.ExplosionOn[0]) << frame;
      world.ClearBackBuffer();
      UpdateExplosions(g);
      const gdi::ColorRef shown = combattest::BlastFrameColour(k.kind, frame / 3);
      EXPECT_EQ(world.Pixel(300, 200), shown) << frame;
      EXPECT_EQ(world.Pixel(300 - half, 200 - half), shown) << frame;
      // The picture covers the centre less half up to, but not including, the centre plus half.
      // For kind 1 that is x 282 to 317, and the pixel at 318 must stay black.
      EXPECT_EQ(world.Pixel(300 + half - 1, 200 + half - 1), shown) << frame;
      EXPECT_EQ(world.Pixel(300 + half, 200), 0u) << frame;
    }
    EXPECT_FALSE(c.ExplosionOn[0]);
    world.ClearBackBuffer();
    UpdateExplosions(g);
    EXPECT_FALSE(world.AnyDrawn(300 - half, 200 - half, 300 + half, 200 + half));
  }
}

TEST_F(ExplosionsTest, SpawnTakesTheLowestFreeSlotAndWritesOnlyItsFields) {
  SpawnExplosion(g, 1, 2, 1, 5);
  SpawnExplosion(g, 3, 4, 3, 8);
  c.ExplosionOn[0] = false;
  // A leftover tick in the freed slot shows that spawning resets it; otherwise the new explosion
  // would start partway through its pictures.
  c.Explosions[0].Tick = 17;
  SpawnExplosion(g, 10, 20, 5, 2);
  const TExplosion& e = c.Explosions[0];
  EXPECT_EQ(e.Kind, 5);
  EXPECT_EQ(e.X, 10);
  EXPECT_EQ(e.Y, 20);
  EXPECT_EQ(e.HalfSize, 32);
  EXPECT_EQ(e.LastFrame, 15);
  EXPECT_EQ(e.Tick, 0);
  EXPECT_EQ(e.DropChance, 2);
  EXPECT_EQ(c.Explosions[1].Kind, 3);
}

TEST_F(ExplosionsTest, FullPoolStartsNothing) {
  for (int i = 0; i < kExplosionSlots; ++i) {
    SpawnExplosion(g, i, i, 1, 1);
  }
  ASSERT_EQ(LiveExplosions(), 50);
  const TExplosion last = c.Explosions[49];
  // With all 50 slots taken the request is dropped, and the last slot must not be overwritten.
  SpawnExplosion(g, 999, 999, 2, 1);
  EXPECT_EQ(LiveExplosions(), 50);
  EXPECT_EQ(c.Explosions[49].X, last.X);
}

TEST_F(ExplosionsTest, SpawnedThisFrameIsDrawnThisFrameWithFrameZero) {
  SpawnExplosion(g, 100, 100, 4, 1000);
  UpdateExplosions(g);
  EXPECT_EQ(world.Pixel(100, 100), combattest::BlastFrameColour(4, 0));
  EXPECT_EQ(c.Explosions[0].Tick, 1);
}

TEST_F(ExplosionsTest, EveryEndingTakesOneDrawWhateverItsChance) {
  SpawnExplosion(g, 100, 100, 4, 1 << 30);
  SpawnExplosion(g, 200, 100, 4, 1 << 30);
  // A copy of the generator, advanced by hand, tells how many draws the game has made.
  game::UniformRandom expected = g.random;
  for (int i = 0; i < 26; ++i) {
    UpdateExplosions(g);
  }
  EXPECT_EQ(g.random.State(), expected.State());
  UpdateExplosions(g);
  // Both explosions end in update 27, so two draws are expected, even though chances this large
  // leave no item.
  expected.Next();
  expected.Next();
  EXPECT_EQ(g.random.State(), expected.State());
  EXPECT_EQ(LiveExplosions(), 0);
  EXPECT_EQ(c.ItemCount, 0);
}

TEST_F(ExplosionsTest, ItemAppearsCentredOnTheTopLeftCorner) {
  // Chance 1 makes the drop certain for a draw below 1. Kind 2 has a half size of 64, so the item
  // lands at 300 - 64 = 236 and 200 - 64 = 136.
  SpawnExplosion(g, 300, 200, 2, 1);
  for (int i = 0; i < 30; ++i) {
    UpdateExplosions(g);
  }
  ASSERT_EQ(c.ItemCount, 1);
  ASSERT_TRUE(c.ItemOn[0]);
  EXPECT_EQ(c.Items[0].X, 236);
  EXPECT_EQ(c.Items[0].Y, 136);
  EXPECT_EQ(c.Items[0].BaseX, 236);
  EXPECT_EQ(c.Items[0].T, 0.0f);
}

TEST_F(ExplosionsTest, DrawTimesChanceBelowOneDropsAnItem) {
  // Find a draw u with u * 3 < 1 as a double; an explosion of chance 3 then drops an item.
  for (uint32_t seed = 1;; ++seed) {
    game::UniformRandom probe;
    probe.Seed(seed);
    if (static_cast<double>(probe.Next()) * 3.0 < 1.0) {
      // Nothing else draws before the explosion ends, so reseeding with the seed just found makes
      // its one draw the same u.
      g.random.Seed(seed);
      break;
    }
  }
  SpawnExplosion(g, 50, 60, 4, 3);
  for (int i = 0; i < 27; ++i) {
    UpdateExplosions(g);
  }
  EXPECT_EQ(c.ItemCount, 1);
  // Kind 4 has a half size of 20: 50 - 20 = 30 across and 60 - 20 = 40 down.
  EXPECT_EQ(c.Items[0].X, 30);
  EXPECT_EQ(c.Items[0].Y, 40);
}

}  // namespace
