#pragma once
// The stage timeline on FrameCount: five sections of 2000 frames, then the boss. The script
// keeps no state of its own, so a restart at a section's first frame replays that section.

#include <cstdint>

#include "game/game.h"

namespace stage {

// Frames of each of the five sections; a lost ship starts its section again.
constexpr int32_t kSectionLength = 2000;
// The boss band's first frame; a ship lost in it starts the band again.
constexpr int32_t kBossBand = 5 * kSectionLength;

void RunStageScript(game::Game& g);
// One row of up to 24 fighters at y = 180 just beyond the right edge, in the free slots.
void SpawnFighterWave(game::Game& g);
// The drone section's one draw per frame, rarer early in the section.
void SpawnDronesByChance(game::Game& g);
// The last section: the turret step, then a 1 in 32 chance of a faller.
void SpawnFallersAndTurrets(game::Game& g);

}  // namespace stage
