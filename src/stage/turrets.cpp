#include "stage/turrets.h"

#include "drawing/shapes.h"
#include "game/numbers.h"
#include "stage/enemy_cycle.h"
#include "stage/shot_spawners.h"

namespace stage {
namespace {

constexpr EnemyKindRules kTurretRules{kTurretKind, 18, {5, 2, 100}};
constexpr int32_t kTurretHP = 6;

}  // namespace

void SpawnTurret(game::Game& g) {
  StageState& s = g.stage;
  if (g.shell.FrameCount % 100 != 0 || s.EnemyCount[kTurretKind] >= kTurretSlots) {
    return;
  }
  for (size_t i = 0; i < s.Turrets.size(); ++i) {
    if (s.TurretOn[i]) {
      continue;
    }
    s.TurretOn[i] = true;
    s.EnemyCount[kTurretKind] += 1;
    TEnemy& t = s.Turrets[i];
    t.X = game::FloorToInt(static_cast<double>(g.random.Next()) * (g.shell.PlayWidth - 32)) + 18;
    t.Y = game::FloorToInt(static_cast<double>(g.random.Next()) * g.shell.PlayHeight / 2.0);
    t.HP = kTurretHP;
    return;
  }
}

void UpdateTurrets(game::Game& g) {
  StageState& s = g.stage;
  for (size_t i = 0; i < s.Turrets.size(); ++i) {
    if (!s.TurretOn[i]) {
      continue;
    }
    TEnemy& t = s.Turrets[i];
    // Before the target test, so a turret destroyed this frame may still have fired.
    if (g.shell.FrameCount % 2 == 0) {
      FireFromTurret(g, static_cast<int32_t>(i));
    }
    // No body test: touching a turret is harmless.
    if (TargetTest(g, t, s.TurretOn[i], kTurretRules) == HitOutcome::Hurt) {
      // Both stay selected for whatever draws next without choosing its own.
      const gdi::Hdc dc = g.drawing.BackBufferDC;
      gdi::SelectObject(dc, g.shell.PenNull);
      gdi::SelectObject(dc, g.shell.BrushPink);
      drawing::DrawSquare(dc, t.X, t.Y, 18);
    }
  }
}

}  // namespace stage
