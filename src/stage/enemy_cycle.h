#pragma once
// The part of the update every enemy kind shares: the target test against the player's shots,
// the lost hit point, and on the last one the explosion, the freed slot and the points.

#include <cstdint>

#include "game/game.h"
#include "game/geometry_records.h"

namespace stage {

struct EnemyKindRules {
  int32_t kind;  // index into EnemyCount
  int32_t targetRadius;
  int32_t explosionKind;
  int32_t dropChance;
  int32_t points;
};

enum class HitOutcome { None, Hurt, Destroyed };

// PlayerWeaponHit at the enemy's centre; Hurt has played the hit sound (the caller draws the
// hit look), Destroyed has freed the slot (the caller draws nothing).
HitOutcome TargetTest(game::Game& g, TEnemy& enemy, bool& on, const EnemyKindRules& rules);

// The enemy's cell of the sheet, square and centred on it, drawn as its target test left it:
// whole, as the silhouette when hurt, not at all once destroyed.
void DrawEnemyCell(game::Game& g, const TEnemy& enemy, HitOutcome outcome, int32_t cellSize,
                   const drawing::TSpriteSet& sheet, game::TPoint src);

}  // namespace stage
