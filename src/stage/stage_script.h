#pragma once
// The stage timeline on FrameCount: five sections of 2000 frames, then the boss.

#include "game/game.h"

namespace stage {

void RunStageScript(game::Game& g);

}  // namespace stage
