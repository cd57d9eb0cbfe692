#pragma once
// The heaviest frame the game can draw: the boss fully lowered with every part in play, and
// the pools of player shots, enemy shots, explosions and items full. The real frame loop plays
// it once; then each Restore and Run plays the same frame again outside the loop, for the
// benchmark, and must draw the very same picture.

#include <cstdint>
#include <memory>
#include <string>

#include "game/game.h"
#include "runner/game_runner.h"

namespace soak {

// The boss set up and at once fully lowered, every part in play, as the stage leaves it once it
// has come all the way down.
void LowerBossAtOnce(game::Game& g);

// The run that leads to the heavy frame: a fixed seed, the fight's FrameCount, every weapon
// at its top level and Z held (the frame tries to fire, and finds its pools full). Set up the
// state with HeavyState::SetUp before its first frame.
runner::RunOptions HeavyFrameOptions();

// The heavy state, made in a running game before a frame's steps, and put back as it was
// before any later frame, so that every frame played from it is the heaviest one again.
class HeavyState {
 public:
  // Lowers the boss and fills the pools; empty when every pool is full and every part in play,
  // otherwise what is not.
  std::string SetUp(game::Game& g);
  void Restore(game::Game& g) const;

 private:
  combat::CombatState combat_;
  stage::StageState stage_;
  shell::ShellState counters_;
  game::UniformRandom random_;
};

class HeavyFrame {
 public:
  // The game runs on a copy of the program's folders at programFolder (empty: the default).
  HeavyFrame(int32_t screenWidth, int32_t screenHeight, const std::string& programFolder);

  // Empty when the heavy frame was set up and played; otherwise what went wrong.
  const std::string& Error() const { return error_; }
  // The back buffer's digest after the frame loop played the frame.
  uint64_t LoopDigest() const { return loopDigest_; }
  // Puts the heavy state back as it was before the frame (outside what a frame costs).
  void Restore();
  // One frame outside the loop: the twelve steps in the frame loop's order, then the present.
  void Run();
  game::Game& Game() { return runner_->Game(); }
  platform::HeadlessServices& Services() { return runner_->Services(); }

 private:
  std::unique_ptr<runner::GameRunner> runner_;
  std::string error_;
  uint64_t loopDigest_ = 0;
  HeavyState state_;
};

}  // namespace soak
