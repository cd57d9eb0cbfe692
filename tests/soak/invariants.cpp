/*
 * Compares the game state with its own bookkeeping between frames, turns broken rules into lines
 * of text and tallies how far the run got. Check walks the counters first, then the floats of live
 * slots, then score and spare ships, and last adds to the coverage; its small lambdas report
 * through Fault. The last score, the ship's last state and the tallies carry over between calls,
 * so Check wants one call per frame, in order, with NewGame before a game whose score starts
 * lower.
 */
#include "soak/invariants.h"

#include <cmath>
#include <cstddef>

#include "stage/boss.h"

namespace soak {

namespace {

// Faults beyond these are counted by the first ones already: one broken rule repeats.
constexpr size_t kMostFaults = 20;
// Lies inside the last section (10525 / 2000 = 5), so frames 10000 to 10524 count for section 5
// but not for the fight.
constexpr int32_t kBossFightStart = 10525;

template <size_t N>
int32_t SetFlags(const std::array<bool, N>& flags) {
  int32_t n = 0;
  for (const bool on : flags) {
    n += on ? 1 : 0;
  }
  return n;
}

}  // namespace

// Once the list is full, later faults are dropped without a trace, so 20 entries mean at least 20
// faults.
void InvariantWatch::Fault(int32_t frame, const std::string& what) {
  if (faults_.size() < kMostFaults) {
    faults_.push_back("after frame " + std::to_string(frame) + ": " + what);
  }
}

void InvariantWatch::Check(const game::Game& g, int32_t frame) {
  const combat::CombatState& c = g.combat;
  const stage::StageState& s = g.stage;
  const shell::ShellState& sh = g.shell;

  // Equality catches both errors: a slot switched on without being counted, and a count left
  // behind after its slot was freed.
  const auto counter = [&](const char* name, int32_t value, int32_t flags) {
    if (value != flags) {
      Fault(frame, std::string(name) + " is " + std::to_string(value) + " with " +
                       std::to_string(flags) + " flags set");
    }
  };
  counter("EnemyCount(0)", s.EnemyCount[stage::kFighterKind], SetFlags(s.FighterOn));
  counter("EnemyCount(1)", s.EnemyCount[stage::kSnakeKind], SetFlags(s.SnakeOn));
  counter("EnemyCount(2)", s.EnemyCount[stage::kDroneKind], SetFlags(s.DroneOn));
  counter("EnemyCount(3)", s.EnemyCount[stage::kTurretKind], SetFlags(s.TurretOn));
  counter("EnemyCount(4)", s.EnemyCount[stage::kFallerKind], SetFlags(s.FallerOn));
  counter("EnemyShotCount(0)", s.EnemyShotCount[0], SetFlags(s.EnemyBulletOn));
  counter("EnemyShotCount(1)", s.EnemyShotCount[1], SetFlags(s.BossShotOn));
  counter("EnemyShotCount(2)", s.EnemyShotCount[2], SetFlags(s.EnemyLaserOn));
  counter("ItemCount", c.ItemCount, SetFlags(c.ItemOn));

  const int32_t live[3] = {SetFlags(c.GatlingOn), SetFlags(c.PlayerLaserOn), SetFlags(c.BubbleOn)};
  for (size_t w = 0; w < 3; ++w) {
    // Only a count that is too low is a fault: 3 with one live shot passes, 1 with two is
    // reported.
    if (c.Weapons[w].ShotCount < live[w]) {
      Fault(frame, "ShotCount of weapon " + std::to_string(w) + " is " +
                       std::to_string(c.Weapons[w].ShotCount) + " below its " +
                       std::to_string(live[w]) + " live shots");
    }
    if (live[w] > 0) {
      coverage_.weaponsUsed |= 1 << w;
    }
  }

  // Stops at the first NaN, so a slot with several bad values gives one fault per call.
  const auto finite = [&](const char* pool, size_t slot, std::initializer_list<float> values) {
    for (const float v : values) {
      if (std::isnan(v)) {
        Fault(frame, std::string(pool) + " slot " + std::to_string(slot) + " has a NaN");
        return;
      }
    }
  };
  for (size_t i = 0; i < c.GatlingShots.size(); ++i) {
    const combat::TGatlingShot& b = c.GatlingShots[i];
    if (c.GatlingOn[i]) finite("GatlingShots", i, {b.X, b.Y, b.VX, b.VY});
  }
  for (size_t i = 0; i < c.Items.size(); ++i) {
    if (c.ItemOn[i]) finite("Items", i, {c.Items[i].T});
  }
  const auto enemies = [&](const char* pool, const auto& records, const auto& flags) {
    for (size_t i = 0; i < records.size(); ++i) {
      if (flags[i]) finite(pool, i, {records[i].VX, records[i].VY});
    }
  };
  enemies("Fighters", s.Fighters, s.FighterOn);
  enemies("Snakes", s.Snakes, s.SnakeOn);
  enemies("Drones", s.Drones, s.DroneOn);
  enemies("Turrets", s.Turrets, s.TurretOn);
  enemies("Fallers", s.Fallers, s.FallerOn);
  for (size_t i = 0; i < s.EnemyBullets.size(); ++i) {
    const stage::TEnemyBullet& b = s.EnemyBullets[i];
    if (s.EnemyBulletOn[i]) finite("EnemyBullets", i, {b.X, b.Y, b.VX, b.VY});
  }
  enemies("BossShots", s.BossShots, s.BossShotOn);
  enemies("EnemyLasers", s.EnemyLasers, s.EnemyLaserOn);

  if (sh.Score < lastScore_) {
    Fault(frame,
          "the score fell from " + std::to_string(lastScore_) + " to " + std::to_string(sh.Score));
  }
  // Stored after a fall too, so a drop from 500 to 499 is reported once and the next frame is
  // measured against 499.
  lastScore_ = sh.Score;
  if (sh.Lives > 4) {
    Fault(frame, "Lives is " + std::to_string(sh.Lives));
  }

  ++coverage_.frames;
  const int32_t section = sh.FrameCount / 2000;
  // Clamped to the array: FrameCount 13100 gives 6 and lands in index 5.
  coverage_.sectionFrames[section < 0 ? 0 : section > 5 ? 5 : section] += 1;
  if (sh.FrameCount >= kBossFightStart && !s.BossDefeated) {
    coverage_.bossFightFrames += 1;
    if (s.BossState[stage::kBossHidden] == 0) {
      coverage_.bossLoweredFrames += 1;
    }
  }
  if (s.BossDefeated) {
    coverage_.bossDestroyedFrames += 1;
  }
  // Counts the change from alive to lost, so a ship that stays gone for many frames adds one.
  if (wasAlive_ && !c.PlayerAlive) {
    coverage_.shipsLost += 1;
  }
  wasAlive_ = c.PlayerAlive;
}

}  // namespace soak
