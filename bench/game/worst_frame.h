#pragma once
// The heaviest frame the game can draw: the boss fully lowered with every part in play, and
// the pools of player shots, enemy shots, explosions and items full. Each Run puts that state
// back and plays one frame's twelve steps and its present on the real game.

#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "runner/game_runner.h"

namespace gamebench {

class WorstFrame {
 public:
  WorstFrame(int32_t screenWidth, int32_t screenHeight);

  // Empty when the set-up reached the boss fight; otherwise what went wrong.
  const std::string& Error() const { return error_; }
  // Puts the heavy state back (outside what a frame costs, so call it with timing paused).
  void Restore();
  // One frame: the twelve steps in the frame loop's order, then the present.
  void Run();
  game::Game& Game() { return runner_->Game(); }
  platform::HeadlessServices& Services() { return runner_->Services(); }

 private:
  void FillPools();

  std::unique_ptr<runner::GameRunner> runner_;
  std::string error_;
  combat::CombatState combat_;
  stage::StageState stage_;
  shell::ShellState counters_;
  game::UniformRandom random_;
};

}  // namespace gamebench
