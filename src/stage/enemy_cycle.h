#pragma once
// The part of the update every enemy kind shares: the target test against the player's shots,
// the lost hit point, and on the last one the explosion, the freed slot and the points. The
// boss's parts take their hits by the same rule.

#include <cstdint>

#include "game/game.h"
#include "game/geometry_records.h"

namespace stage {

// What a target's last hit point brings: its explosion, the explosion's item chance (1 in
// dropChance) and the points.
struct DamageRules {
  int32_t explosionKind;
  int32_t dropChance;
  int32_t points;
};

struct EnemyKindRules {
  int32_t kind;  // index into EnemyCount
  int32_t targetRadius;
  DamageRules damage;
};

enum class HitOutcome { None, Hurt, Destroyed };

// One hit taken: a hit point less, then the hit sound (Hurt), or on the last one the explosion
// sound, the explosion at (x, y), the flag off, the live counter (where there is one) down and
// the points (Destroyed). The hit look is the caller's.
HitOutcome TakeHit(game::Game& g, int32_t& hp, bool& on, int32_t* liveCount, int32_t x, int32_t y,
                   const DamageRules& rules);

// PlayerWeaponHit at the enemy's centre, and TakeHit there when it hits; Hurt has played the
// hit sound (the caller draws the hit look), Destroyed has freed the slot (the caller draws
// nothing).
HitOutcome TargetTest(game::Game& g, TEnemy& enemy, bool& on, const EnemyKindRules& rules);

// The enemy's cell of the sheet, square and centred on it, drawn as its target test left it:
// whole, as the silhouette when hurt, not at all once destroyed.
void DrawEnemyCell(game::Game& g, const TEnemy& enemy, HitOutcome outcome, int32_t cellSize,
                   const drawing::TSpriteSet& sheet, game::TPoint src);

}  // namespace stage
