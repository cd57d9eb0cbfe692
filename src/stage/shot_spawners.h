#pragma once
// The five ways enemies and the boss fire. Each takes the lowest free slot of its pool after
// its own gates, and does nothing when the pool is full.

#include <cstdint>

#include "game/game.h"

namespace stage {

// A bullet aimed at the ship, in the second half of every 200 frames.
void FireFromFighter(game::Game& g, int32_t idx);
// A bullet aimed at the ship, early in every 200 frames and only while the ship is not near.
void FireFromTurret(game::Game& g, int32_t idx);
// A laser in direction dir (0 down, 6 right, 12 up, 18 left) from 16 px off the drone's centre.
void FireLaserFromDrone(game::Game& g, int32_t idx, int32_t dir);
// An animated boss shot from the core, every 13th frame in the first half of every 200.
void FireFromBossCore(game::Game& g);
// A bullet from boss part (col, row) with a chance of 1 in 2000, tested only when a slot is free.
void FireFromBossPart(game::Game& g, int32_t col, int32_t row);

}  // namespace stage
