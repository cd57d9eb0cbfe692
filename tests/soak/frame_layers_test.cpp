// The frame's steps run in a fixed order, and each draws into the back buffer as it runs, so
// the order is the layering of a frame: background; boss; enemies; enemy bullets, boss shots,
// enemy lasers; explosions; items; ship; Gatling bullets, lasers, bubbles. Pairs of
// neighbouring layers are put on the same spot, each pair on its own spot, and one frame is
// played through the real frame loop four times: with nothing placed, with the lower of each
// pair, with the upper, and with both. Where the two overlap, the frame with both must show
// the upper one.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "combat/explosions.h"
#include "combat/items.h"
#include "runner/game_runner.h"
#include "soak/heavy_frame.h"

namespace {

// After the boss has come down: the frame draws it. In the first half of a 200-frame period
// and not a 13th frame, so neither fighters nor the boss's core fire.
constexpr int32_t kFrame = 13001;

using Place = std::function<void(game::Game&, int32_t x, int32_t y)>;

template <size_t N>
size_t FreeSlot(const std::array<bool, N>& flags) {
  return static_cast<size_t>(std::find(flags.begin(), flags.end(), false) - flags.begin());
}

// Flying in from the right; it moves 12 px left before it is drawn.
void Fighter(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.stage.FighterOn);
  g.stage.Fighters[i] = {x + 12, y, 0.0f, 0.0f, 100, 0, 0};
  g.stage.FighterOn[i] = true;
  g.stage.EnemyCount[stage::kFighterKind] += 1;
}
// Circling the middle of the play area (over the boss): at angle 0 it is drawn at
// (PlayWidth / 2, 302), wherever it was placed.
void CirclingFighter(game::Game& g, int32_t, int32_t) {
  const size_t i = FreeSlot(g.stage.FighterOn);
  g.stage.Fighters[i] = {0, 0, 0.0f, 0.0f, 100, 1, 0};
  g.stage.FighterOn[i] = true;
  g.stage.EnemyCount[stage::kFighterKind] += 1;
}
void EnemyBullet(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.stage.EnemyBulletOn);
  g.stage.EnemyBullets[i] = {static_cast<float>(x), static_cast<float>(y), 0.0f, 0.0f};
  g.stage.EnemyBulletOn[i] = true;
  g.stage.EnemyShotCount[0] += 1;
}
void BossShot(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.stage.BossShotOn);
  g.stage.BossShots[i] = {x, y, 0.0f, 0.0f, 0};
  g.stage.BossShotOn[i] = true;
  g.stage.EnemyShotCount[1] += 1;
}
void EnemyLaser(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.stage.EnemyLaserOn);
  g.stage.EnemyLasers[i] = {x, y + 20, x, y - 20, 0.0f, 0.0f, 4};
  g.stage.EnemyLaserOn[i] = true;
  g.stage.EnemyShotCount[2] += 1;
}
void Explosion(game::Game& g, int32_t x, int32_t y) { combat::SpawnExplosion(g, x, y, 1, 0); }
void Item(game::Game& g, int32_t x, int32_t y) {
  combat::SpawnItem(g, x, y);
  // The same kind whatever else was placed, so the same picture.
  g.combat.Items[FreeSlot(g.combat.ItemOn) - 1].Kind = 0;
}
// It moves 12 px up before it is drawn.
void GatlingBullet(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.combat.GatlingOn);
  g.combat.GatlingShots[i] = {static_cast<float>(x), static_cast<float>(y + 6), 0.0f, -12.0f};
  g.combat.GatlingOn[i] = true;
  g.combat.Weapons[0].ShotCount += 1;
}
void PlayerLaser(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.combat.PlayerLaserOn);
  g.combat.PlayerLasers[i] = {x, y - 40, y + 40, false};
  g.combat.PlayerLaserOn[i] = true;
  g.combat.Weapons[1].ShotCount += 1;
}
void Bubble(game::Game& g, int32_t x, int32_t y) {
  const size_t i = FreeSlot(g.combat.BubbleOn);
  g.combat.Bubbles[i] = {x, y + 12, 5, 20, false, false};
  g.combat.BubbleOn[i] = true;
  g.combat.Weapons[2].ShotCount += 1;
}

struct Layers {
  const char* name;
  Place lower;  // empty: the boss, which every frame of the fight draws
  Place upper;
  int32_t x;
  int32_t y;
};

// Spots apart from one another and from the ship, at the bottom in the middle.
const std::vector<Layers>& Pairs() {
  static const std::vector<Layers> pairs = {
      {"BossUnderFighter", {}, CirclingFighter, 850, 302},
      {"FighterUnderEnemyBullet", Fighter, EnemyBullet, 1400, 200},
      {"EnemyBulletUnderBossShot", EnemyBullet, BossShot, 200, 200},
      {"BossShotUnderEnemyLaser", BossShot, EnemyLaser, 200, 450},
      {"EnemyLaserUnderExplosion", EnemyLaser, Explosion, 200, 700},
      {"ExplosionUnderItem", Explosion, Item, 1400, 450},
      {"ItemUnderGatlingBullet", Item, GatlingBullet, 1400, 700},
      {"GatlingBulletUnderLaser", GatlingBullet, PlayerLaser, 400, 900},
      {"LaserUnderBubble", PlayerLaser, Bubble, 1200, 900},
  };
  return pairs;
}

platform::RgbImage PlayFrame(bool lowers, bool uppers) {
  runner::RunOptions options;
  options.seed = 3;
  options.frames = 1;
  options.startFrame = kFrame;
  options.pictureFrames = {0};
  options.beforeFrame = [lowers, uppers](game::Game& g, int32_t frame) {
    if (frame != 0) {
      return;
    }
    soak::LowerBossAtOnce(g);
    const game::UniformRandom random = g.random;
    for (const Layers& pair : Pairs()) {
      if (lowers && pair.lower) {
        pair.lower(g, pair.x, pair.y);
      }
      if (uppers) {
        pair.upper(g, pair.x, pair.y);
      }
    }
    // The frame draws the same chances whatever was placed.
    g.random = random;
  };
  runner::GameRunner game(options);
  const runner::RunResult result = game.Run();
  EXPECT_EQ(result.end, runner::RunEnd::Frames);
  EXPECT_EQ(result.pictures.size(), 1u);
  return result.pictures.empty() ? platform::RgbImage{} : result.pictures[0].second;
}

TEST(FrameLayers, EachStepDrawsOverTheStepsBeforeIt) {
  const platform::RgbImage none = PlayFrame(false, false);
  const platform::RgbImage lower = PlayFrame(true, false);
  const platform::RgbImage upper = PlayFrame(false, true);
  const platform::RgbImage both = PlayFrame(true, true);
  ASSERT_GE(none.width, 1701);
  ASSERT_GE(none.height, 1080);
  constexpr int32_t kReach = 48;
  for (const Layers& pair : Pairs()) {
    SCOPED_TRACE(pair.name);
    int32_t upperShows = 0;
    int32_t overlap = 0;
    int32_t wrong = 0;
    for (int32_t y = pair.y - kReach; y < pair.y + kReach; ++y) {
      for (int32_t x = pair.x - kReach; x < pair.x + kReach; ++x) {
        const uint32_t d = none.At(x, y);
        const uint32_t a = lower.At(x, y);
        const uint32_t b = upper.At(x, y);
        upperShows += b != d ? 1 : 0;
        if (a != d && b != d && a != b) {
          ++overlap;
          wrong += both.At(x, y) != b ? 1 : 0;
        }
      }
    }
    // The upper one shows over whatever every frame draws below it (the boss, the background).
    EXPECT_GT(upperShows, 0);
    if (pair.lower) {
      EXPECT_GT(overlap, 0) << "the two do not overlap: the spot proves nothing";
    }
    EXPECT_EQ(wrong, 0) << "of " << overlap << " pixels where both draw";
  }
}

}  // namespace
