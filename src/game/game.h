#pragma once
// All game state: one plain object with one part per subsystem, made once by main or a test.
// Values that last for the whole run (sound cursors, fire locks, the restart frame ...) are
// fields here, never function statics.

#include "combat/combat_state.h"
#include "drawing/drawing_state.h"
#include "game/random.h"
#include "halloffame/hall_of_fame_state.h"
#include "platform/services.h"
#include "shell/shell_state.h"
#include "stage/stage_state.h"

namespace game {

struct Game {
  explicit Game(platform::Services& services) : platform(&services) {}

  platform::Services* platform;
  UniformRandom random;

  drawing::DrawingState drawing;
  drawing::SoundState sound;
  shell::ShellState shell;
  combat::CombatState combat;
  stage::StageState stage;
  halloffame::HallOfFameState hallOfFame;
};

}  // namespace game
