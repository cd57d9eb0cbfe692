#pragma once
// What must hold after every frame of any game: each live counter equals the set flags of its
// pool, a weapon's ShotCount is never below its live shots, no position or velocity of a live
// object is NaN, the score never falls, and the spare ships stay within 0 to 4 while playing.

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"

namespace soak {

// What a run reached, so a case can show it covered the part of the game it is meant for.
struct Coverage {
  int32_t frames = 0;
  // Frames seen in each 2000-frame section; index 5 is the boss band (10000 on).
  int32_t sectionFrames[6] = {};
  int32_t bossFightFrames = 0;      // the boss fights (FrameCount 10525 on, not defeated)
  int32_t bossLoweredFrames = 0;    // ... fully lowered: its core can be hit
  int32_t bossDestroyedFrames = 0;  // its rows are being blown away
  int32_t shipsLost = 0;
  int32_t weaponsUsed = 0;  // bit w: weapon w had live shots
};

class InvariantWatch {
 public:
  // Checks the state as the frame loop leaves it after a frame; `frame` names it in faults.
  void Check(const game::Game& g, int32_t frame);
  // A new game: the score may start again from 0.
  void NewGame() { lastScore_ = 0; }

  const std::vector<std::string>& Faults() const { return faults_; }
  const Coverage& Covered() const { return coverage_; }

 private:
  void Fault(int32_t frame, const std::string& what);

  std::vector<std::string> faults_;
  int32_t lastScore_ = 0;
  bool wasAlive_ = true;
  Coverage coverage_;
};

}  // namespace soak
