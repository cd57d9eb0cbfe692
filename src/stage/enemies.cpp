#include "stage/enemies.h"

#include "stage/drones.h"
#include "stage/fallers.h"
#include "stage/fighters.h"
#include "stage/snakes.h"
#include "stage/turrets.h"

namespace stage {

void UpdateEnemies(game::Game& g) {
  // A kind with no live enemy is not walked at all.
  const auto& count = g.stage.EnemyCount;
  if (count[kFighterKind] > 0) {
    UpdateFighters(g);
  }
  if (count[kSnakeKind] > 0) {
    UpdateSnakes(g);
  }
  if (count[kDroneKind] > 0) {
    UpdateDrones(g);
  }
  if (count[kTurretKind] > 0) {
    UpdateTurrets(g);
  }
  if (count[kFallerKind] > 0) {
    UpdateFallers(g);
  }
}

}  // namespace stage
