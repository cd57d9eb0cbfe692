/*
 * Drops fallers with a speed that grows each frame, using the velocity fields for something else:
 * VX holds the exact height and VY the falling speed. Y is derived from VX on every update, so a
 * change to Y alone is lost. A faller leaves its slot either through the target test or below the
 * bottom edge.
 */
#include "stage/fallers.h"

#include "combat/geometry.h"
#include "combat/hit_tests.h"
#include "game/numbers.h"
#include "stage/enemy_cycle.h"

namespace stage {
namespace {

constexpr EnemyKindRules kFallerRules{kFallerKind, 16, {1, 8, 150}};
constexpr int32_t kCell = 32;

}  // namespace

void SpawnFaller(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Fallers.size(); ++i) {
    if (s.FallerOn[i]) {
      continue;
    }
    s.FallerOn[i] = true;
    s.EnemyCount[kFallerKind] += 1;
    TEnemy& f = s.Fallers[i];
    // For a draw from 0 up to but not including 1, a width of 640 gives X from 18 to 639.
    f.X = game::FloorToInt(static_cast<double>(g.random.Next()) * (g.shell.PlayWidth - 18)) + 18;
    f.Y = -16;
    f.VX = -16.0f;  // the exact height
    f.VY = 0.0f;    // the falling speed
    f.HP = 12;
    return;
  }
}

void UpdateFallers(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Fallers.size(); ++i) {
    if (!s.FallerOn[i]) {
      continue;
    }
    TEnemy& f = s.Fallers[i];
    // Speed grows before the height moves: the first three updates reach -15.8, -15.4 and -14.8,
    // so Y is -16, -16 and -15.
    f.VY = static_cast<float>(static_cast<double>(f.VY) + 0.2);
    f.VX = f.VX + f.VY;
    // The height is rounded down, unlike every other position.
    f.Y = game::FloorToInt(static_cast<double>(f.VX));
    const game::TPoint src = combat::TileOrigin(g.shell.FrameCount % 18, 9, kCell);
    combat::PlayerHitTest(g, f.X, f.Y, 16);
    DrawEnemyCell(g, f, TargetTest(g, f, s.FallerOn[i], kFallerRules), kCell, g.shell.SprEnemy[3],
                  src);
    // The flag is read again because the target test may just have cleared it; without that the
    // counter would drop twice.
    if (s.FallerOn[i] && f.Y > g.shell.PlayHeight + 18) {
      s.FallerOn[i] = false;
      s.EnemyCount[kFallerKind] -= 1;
    }
  }
}

}  // namespace stage
