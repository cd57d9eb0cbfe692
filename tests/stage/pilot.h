#pragma once
// A scripted player for the replay tests: each frame it looks at what is on the play area, as a
// player looks at the screen, and chooses the arrows to hold, firing all the while. It steers
// clear of what would touch the ship over the next frames, carries an escape through once it
// has begun one, goes for items, and otherwise keeps under its goal: the lowest enemy it can
// shoot at (never a faller, which would fall on it), or the boss's core.

#include <array>
#include <cstdint>
#include <set>

#include "game/game.h"

namespace stagetest {

// A place on the play area, in pixels.
struct PlayPoint {
  double x;
  double y;
};

class Pilot {
 public:
  // The keys to hold in this frame (Z always).
  std::set<int32_t> Keys(const game::Game& g);

  // Switch weapon once, in the first frame, to this one (0 Gatling, 1 Laser, 2 Bubble).
  int32_t weapon = 0;

 private:
  // The frames ahead that the pilot looks at.
  static constexpr int32_t kHorizon = 30;

  // Where the ship is after each of the next frames for each move (dx, dy of -1, 0 or 1) held.
  void PlanShipPaths(const game::Game& g);
  PlayPoint ShipAfter(int32_t dx, int32_t dy, int32_t t) const;
  // How near anything comes to the ship over the next frames if it holds the move for
  // moveFrames frames and then stays; below 0 it is hit.
  double Clearance(const game::Game& g, int32_t dx, int32_t dy, int32_t moveFrames) const;
  int32_t GoalX(const game::Game& g) const;

  bool switchDone_ = false;
  bool switchHeld_ = false;
  int32_t commitDX_ = 0;
  int32_t commitDY_ = 0;
  int32_t commitFrames_ = 0;
  std::array<std::array<PlayPoint, kHorizon + 1>, 9> shipPaths_{};
};

}  // namespace stagetest
