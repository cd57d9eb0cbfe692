/*
 * Chooses what appears from FrameCount alone, one branch per section, and hands the last band to
 * the boss steps. Fighter waves and snakes come on fixed frames, drones and fallers by a draw each
 * frame, turrets by a gate inside SpawnTurret. It only starts enemies; UpdateEnemies moves them,
 * so those left from one section live on into the next.
 */
#include "stage/stage_script.h"

#include "stage/boss.h"
#include "stage/chance.h"
#include "stage/drones.h"
#include "stage/fallers.h"
#include "stage/snakes.h"
#include "stage/turrets.h"

namespace stage {
namespace {

constexpr int32_t kBossSetUpFrame = 10100;
constexpr int32_t kFightStart = 10525;
constexpr int32_t kLoweringFrom = 11001;

constexpr int32_t kWaveSize = 24;
constexpr int32_t kWaveY = 180;
constexpr int32_t kWaveSpacing = 32;
constexpr int32_t kFighterHP = 7;

void RunBossSteps(game::Game& g) {
  const int32_t frame = g.shell.FrameCount;
  // Matches a single frame, so the counter has to pass through 10100 for the boss to be set up;
  // the band starts at 10000, before it.
  if (frame == kBossSetUpFrame) {
    SetUpBoss(g);
  } else if (frame < kBossFadeInStart) {
    // The boss band opens with a pause: no enemy comes any more.
  } else if (frame < kFightStart) {
    FadeInBoss(g);
  } else {
    UpdateBoss(g);
    UpdateBossDestruction(g);
    // Lowering is added to the two updates above and does not replace them.
    if (frame >= kLoweringFrom) {
      LowerBoss(g);
    }
  }
}

}  // namespace

void RunStageScript(game::Game& g) {
  const int32_t frame = g.shell.FrameCount;
  if (frame < kSectionLength) {
    // Waves come at frames 300, 900 and 1500.
    if (frame % 600 == 300) {
      SpawnFighterWave(g);
    }
  } else if (frame < 2 * kSectionLength) {
    SpawnDronesByChance(g);
  } else if (frame < 3 * kSectionLength) {
    // The first multiple of 300 in this section is 4200 and the last 5700, which makes six calls.
    if (frame % 300 == 0) {
      SpawnSnake(g);
    }
  } else if (frame < 4 * kSectionLength) {
    SpawnTurret(g);
  } else if (frame < kBossBand) {
    SpawnFallersAndTurrets(g);
  } else {
    RunBossSteps(g);
  }
}

void SpawnFighterWave(game::Game& g) {
  StageState& s = g.stage;
  int32_t placed = 0;
  for (size_t i = 0; i < s.Fighters.size(); ++i) {
    if (s.FighterOn[i]) {
      continue;
    }
    s.FighterOn[i] = true;
    TEnemy& f = s.Fighters[i];
    f.Y = kWaveY;
    // Spaced by fighters placed, not by slot, so scattered free slots still make one row.
    f.X = g.shell.PlayWidth + 16 + kWaveSpacing * placed;
    f.HP = kFighterHP;
    // A reused slot may hold a circling fighter's values, which would put the new one straight on
    // the circle.
    f.Aux1 = 0;  // Circling
    f.Aux2 = 0;  // Angle
    s.EnemyCount[kFighterKind] += 1;
    // The row ends at 24 fighters, or earlier when the free slots run out.
    if (placed == kWaveSize - 1) {
      return;
    }
    placed += 1;
  }
}

void SpawnDronesByChance(game::Game& g) {
  const int32_t frame = g.shell.FrameCount;
  // Frame 2600 uses 96; from 3500 on the chance stays at 1 in 32.
  int32_t n = 32;
  if (frame < 2500) {
    n = 128;
  } else if (frame < 3000) {
    n = 96;
  } else if (frame < 3500) {
    n = 64;
  }
  if (ChanceOneIn(g, n)) {
    SpawnDrone(g);
  }
}

void SpawnFallersAndTurrets(game::Game& g) {
  // The turret step may use random numbers itself, so swapping it with the faller's draw would
  // change the sequence both get.
  SpawnTurret(g);
  if (ChanceOneIn(g, 32)) {
    SpawnFaller(g);
  }
}

}  // namespace stage
