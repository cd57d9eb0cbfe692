#pragma once
// The boss: a 512 x 512 picture of 16 x 16 parts hanging from the top of the play area, with
// its core in the 4 x 4 block at the top centre. Composed each frame on its work surface and
// copied into the back buffer in one opaque rectangle.

#include <cstdint>

#include "game/game.h"

namespace stage {

// The side of the boss picture, and of the work surface it is composed on.
constexpr int32_t kBossSize = 512;

// Entries of BossState.
constexpr size_t kBossHidden = 0;    // h: hidden top band, then the height cut off below
constexpr size_t kBossCoreHits = 1;  // core hits counted
constexpr size_t kBossRowsGone = 2;  // rows blown away, 0 to 16
constexpr size_t kBossLastRow = 3;   // parts in rows 0 up to this one take part

// The fade-in's first frame: its alpha counts the frames from here.
constexpr int32_t kBossFadeInStart = 10300;

// The picture's left edge on the screen: PlayWidth / 2 - 256, rounded half to even.
int32_t BossLeft(const game::Game& g);

void SetUpBoss(game::Game& g);
void FadeInBoss(game::Game& g);
void UpdateBoss(game::Game& g);
void LowerBoss(game::Game& g);
void UpdateBossDestruction(game::Game& g);

}  // namespace stage
