/*
 * Picks one frame's keys by playing a short future forward for the ship and for what could touch
 * it. Keys first has PlanShipPaths run the nine moves into shipPaths_, then takes a column from
 * GoalX and scores moves with Clearance against predicted positions. The safe move nearest the
 * goal wins; if none is safe, the clearest one is taken and kept through the commit fields.
 * ShipAfter and Clearance read shipPaths_, so the paths must be planned first in the same frame.
 * Switch and commit state lasts between calls, so one Pilot expects one Keys call per frame.
 */
#include "stage/pilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "combat/ship.h"
#include "platform/null_services.h"
#include "platform/services.h"
#include "stage/boss.h"

namespace stagetest {
namespace {

constexpr double kShipRadius = 16.0;
// The least clearance in pixels, slack included, at which a move counts as safe.
constexpr double kSafe = 6.0;

// A keyboard on which only the arrows of one move are held.
class HeldArrows : public platform::NullServices {
 public:
  HeldArrows(int32_t dx, int32_t dy) : dx_(dx), dy_(dy) {}
  // A held key is reported by the top bit of the result, and INT16_MIN is that bit alone. With dx
  // and dy both 0 no arrow is down.
  int16_t GetAsyncKeyState(int32_t key) override {
    const bool down = (key == platform::kVkLeft && dx_ < 0) ||
                      (key == platform::kVkRight && dx_ > 0) ||
                      (key == platform::kVkUp && dy_ < 0) || (key == platform::kVkDown && dy_ > 0);
    return down ? INT16_MIN : int16_t{0};
  }

 private:
  int32_t dx_;
  int32_t dy_;
};

// Maps (-1, -1) to 0, (0, 0) to 4 and (1, 1) to 8; steps outside -1 to 1 would index past the nine
// paths.
size_t MoveIndex(int32_t dx, int32_t dy) { return static_cast<size_t>(3 * (dy + 1) + dx + 1); }

// Distance between the rims of two circles: centres 30 px apart with r = 4 leave 30 - 16 - 4 = 10.
// Below 0 they overlap.
double Gap(PlayPoint ship, double x, double y, double r) {
  return std::hypot(ship.x - x, ship.y - y) - kShipRadius - r;
}

}  // namespace

void Pilot::PlanShipPaths(const game::Game& g) {
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      // The game's own ship step, on a game of the pilot's own with only this move held.
      HeldArrows keys(dx, dy);
      // A new game for each move, so nothing from one path leaks into the next. Just the play size
      // and the ship's place are taken over from the real game.
      game::Game probe(keys);
      probe.shell.PlayWidth = g.shell.PlayWidth;
      probe.shell.PlayHeight = g.shell.PlayHeight;
      probe.combat.PlayerAlive = true;
      probe.combat.PlayerX = g.combat.PlayerX;
      probe.combat.PlayerY = g.combat.PlayerY;
      auto& path = shipPaths_[MoveIndex(dx, dy)];
      for (size_t t = 0; t < path.size(); ++t) {
        // Entry 0 is the ship where it stands now and entry t is after t steps, so the first pass
        // must not step.
        if (t > 0) {
          combat::UpdatePlayerShip(probe);
        }
        path[t] = {static_cast<double>(probe.combat.PlayerX),
                   static_cast<double>(probe.combat.PlayerY)};
      }
    }
  }
}

// t must lie in 0 to kHorizon; the index is not checked.
PlayPoint Pilot::ShipAfter(int32_t dx, int32_t dy, int32_t t) const {
  return shipPaths_[MoveIndex(dx, dy)][static_cast<size_t>(t)];
}

// Takes the minimum over the frames ahead and over everything live, so one near miss decides the
// score. With nothing to see it returns the largest double, which passes as safe.
double Pilot::Clearance(const game::Game& g, int32_t dx, int32_t dy, int32_t moveFrames) const {
  const stage::StageState& s = g.stage;
  const double w = g.shell.PlayWidth;
  double worst = std::numeric_limits<double>::max();
  // Snake heads steer toward the ship as it moves: followed step by step.
  std::array<PlayPoint, stage::kSnakeSlots> heads{};
  std::array<PlayPoint, stage::kSnakeSlots> speeds{};
  for (size_t i = 0; i < heads.size(); ++i) {
    heads[i] = {static_cast<double>(s.SnakeTrail[i][0].X),
                static_cast<double>(s.SnakeTrail[i][0].Y)};
    speeds[i] = {static_cast<double>(s.Snakes[i].VX), static_cast<double>(s.Snakes[i].VY)};
  }
  for (int32_t t = 1; t <= kHorizon; ++t) {
    // The heads aim at the ship as it stood one frame earlier, hence t - 1. The cap at moveFrames
    // freezes the ship after the move: with moveFrames 1, entry 1 serves for all later frames.
    const PlayPoint p = ShipAfter(dx, dy, std::min(t - 1, moveFrames));
    for (size_t i = 0; i < heads.size(); ++i) {
      const double ax = p.x - heads[i].x;
      const double ay = p.y - heads[i].y;
      // At least 1, so a head exactly on the ship does not divide by zero.
      const double d = std::max(1.0, std::round(std::hypot(ax, ay)));
      // A head at speed 10 keeps 9.9 plus the pull, then moves 0.7 of the new speed, 6.93 px. The
      // speed has to be updated before the place.
      speeds[i] = {0.99 * speeds[i].x + 0.3 * ax / d, 0.99 * speeds[i].y + 0.3 * ay / d};
      heads[i] = {heads[i].x + 0.7 * speeds[i].x, heads[i].y + 0.7 * speeds[i].y};
    }
    const double td = t;
    const PlayPoint pNow = ShipAfter(dx, dy, std::min(t, moveFrames));
    // Nearer frames count more: what is far ahead may still be dodged later.
    const double slack = 0.5 * (td - 1);
    auto see = [&](double x, double y, double r) {
      worst = std::min(worst, Gap(pNow, x, y, r) + slack);
    };
    for (size_t i = 0; i < s.EnemyBullets.size(); ++i) {
      if (s.EnemyBulletOn[i]) {
        const stage::TEnemyBullet& b = s.EnemyBullets[i];
        see(b.X + b.VX * td, b.Y + b.VY * td, 0);
      }
    }
    for (size_t i = 0; i < s.BossShots.size(); ++i) {
      if (s.BossShotOn[i]) {
        const stage::TBossShot& b = s.BossShots[i];
        see(b.X + b.VX * td, b.Y + b.VY * td, 32);
      }
    }
    for (size_t i = 0; i < s.EnemyLasers.size(); ++i) {
      if (s.EnemyLaserOn[i]) {
        const stage::TEnemyLaser& l = s.EnemyLasers[i];
        see(l.HeadX + l.VX * td, l.HeadY + l.VY * td, 0);
        // The tail is taken one frame behind the head, which lengthens the stretch that is kept
        // clear.
        see(l.TailX + l.VX * (td - 1), l.TailY + l.VY * (td - 1), 0);
        see((l.HeadX + l.TailX) / 2.0 + l.VX * td, (l.HeadY + l.TailY) / 2.0 + l.VY * td, 0);
      }
    }
    for (size_t i = 0; i < s.Drones.size(); ++i) {
      if (s.DroneOn[i]) {
        const stage::TEnemy& d = s.Drones[i];
        // A drone whose Aux1 is not 0 is taken to stand still.
        const double moving = d.Aux1 == 0 ? td : 0;
        see(d.X + d.VX * moving, d.Y + d.VY * moving, 16);
      }
    }
    for (size_t i = 0; i < s.Fallers.size(); ++i) {
      if (s.FallerOn[i]) {
        const stage::TEnemy& f = s.Fallers[i];
        // Here VX serves as the height the fall starts from, not as a speed. The last term sums
        // steps that grow by 0.2 a frame: at t = 3, 0.2 + 0.4 + 0.6 = 1.2.
        see(f.X, f.VX + f.VY * td + 0.1 * td * (td + 1), 16);
      }
    }
    for (size_t i = 0; i < s.Fighters.size(); ++i) {
      if (s.FighterOn[i]) {
        const stage::TEnemy& f = s.Fighters[i];
        if (f.Aux1 == 0 && f.X - 12 * td > w / 2) {
          see(f.X - 12 * td, f.Y, 32);
        } else {
          // A fighter that reaches the middle within the horizon is held at angle 0, the bottom of
          // the circle. One already circling uses Aux2 as it stands for t = 1, since the update
          // places it before raising Aux2.
          const double a = 0.0984 * (f.Aux1 == 0 ? 0 : f.Aux2 + t - 1);
          see(w / 2 - 122 * std::sin(a), 180 + 122 * std::cos(a), 32);
        }
      }
    }
    for (size_t i = 0; i < s.Snakes.size(); ++i) {
      if (s.SnakeOn[i]) {
        const stage::TEnemy& sn = s.Snakes[i];
        const auto& trail = s.SnakeTrail[i];
        see(heads[i].x, heads[i].y, 4);
        // The body is measured where it lies now, at every second point; just the head is
        // predicted.
        for (int32_t j = 1; j <= sn.Aux1; j += 2) {
          see(trail[static_cast<size_t>(j)].X, trail[static_cast<size_t>(j)].Y, 4);
        }
      }
    }
    const bool bossShows = g.shell.FrameCount >= 10525 && !s.BossDefeated;
    if (bossShows) {
      const int32_t h = s.BossState[stage::kBossHidden];
      const int32_t left = stage::BossLeft(g);
      // The boss's lowest active parts; 32 px more while it may still come down.
      const double lowering = h > 0 ? 36 : 4;
      for (int32_t c = 0; c < 16; ++c) {
        for (int32_t r = 0; r <= s.BossState[stage::kBossLastRow]; ++r) {
          const stage::TBossPart& part =
              s.BossParts[static_cast<size_t>(c)][static_cast<size_t>(r)];
          if (part.Active) {
            see(left + part.X, part.Y - h + lowering, 16);
            // One part per column is enough: the first active one from row 0.
            break;
          }
        }
      }
      if (h == 0) {
        see(left + 256, 64, 64);
      }
    }
  }
  return worst;
}

// The goal is the first item by slot, then the boss from frame 10000 on, then the lowest enemy
// inside the width, and the middle if there is none.
int32_t Pilot::GoalX(const game::Game& g) const {
  const stage::StageState& s = g.stage;
  const combat::CombatState& c = g.combat;
  // Items first: they raise the weapons.
  for (size_t i = 0; i < c.Items.size(); ++i) {
    if (c.ItemOn[i] && c.Items[i].Y > 0) {
      return c.Items[i].X + 16;
    }
  }
  if (g.shell.FrameCount >= 10000) {
    return stage::BossLeft(g) + 256;
  }
  int32_t best = g.shell.PlayWidth / 2;
  // Starting from the least integer lets an enemy above the top edge count too. On equal heights
  // the one considered first stays, so fighters go before drones and drones before turrets.
  int32_t lowest = std::numeric_limits<int32_t>::min();
  auto consider = [&](const stage::TEnemy& e) {
    if (e.Y > lowest && e.X >= 0 && e.X <= g.shell.PlayWidth) {
      lowest = e.Y;
      best = e.X;
    }
  };
  for (size_t i = 0; i < s.Fighters.size(); ++i) {
    if (s.FighterOn[i] && s.Fighters[i].X < g.shell.PlayWidth) {
      consider(s.Fighters[i]);
    }
  }
  for (size_t i = 0; i < s.Drones.size(); ++i) {
    if (s.DroneOn[i]) {
      consider(s.Drones[i]);
    }
  }
  for (size_t i = 0; i < s.Turrets.size(); ++i) {
    if (s.TurretOn[i]) {
      consider(s.Turrets[i]);
    }
  }
  return best;
}

std::set<int32_t> Pilot::Keys(const game::Game& g) {
  std::set<int32_t> keys{platform::kVkZ};
  // X is pressed in one frame and let go in the next until the wanted weapon is current. After
  // that switchDone_ stays set, and later weapon changes are left alone.
  if (!switchDone_) {
    if (g.combat.CurrentWeapon == weapon) {
      switchDone_ = true;
    } else if (!switchHeld_) {
      keys.insert(platform::kVkX);
      switchHeld_ = true;
    } else {
      switchHeld_ = false;  // let go, so the next press counts
    }
  }
  if (!g.combat.PlayerAlive) {
    return keys;
  }
  PlanShipPaths(g);
  const int32_t goalX = GoalX(g);
  const int32_t goalY = g.shell.PlayHeight - 60;
  int32_t bestDX = 0;
  int32_t bestDY = 0;
  // The escape is checked again over the whole horizon each frame and dropped as soon as it falls
  // below kSafe.
  if (commitFrames_ > 0 && Clearance(g, commitDX_, commitDY_, kHorizon) >= kSafe) {
    // Carry an escape through rather than turning back halfway.
    commitFrames_ -= 1;
    bestDX = commitDX_;
    bestDY = commitDY_;
  } else {
    commitFrames_ = 0;
    // Toward the goal with one step that leaves the ship safe where it then stays.
    double bestGoal = std::numeric_limits<double>::max();
    bool found = false;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        if (Clearance(g, dx, dy, 1) < kSafe) {
          continue;
        }
        const PlayPoint p = ShipAfter(dx, dy, 1);
        // Height counts half, so 10 px sideways weigh as much as 20 px up or down.
        const double toGoal = std::abs(p.x - goalX) + 0.5 * std::abs(p.y - goalY);
        if (toGoal < bestGoal) {
          bestGoal = toGoal;
          bestDX = dx;
          bestDY = dy;
          found = true;
        }
      }
    }
    if (!found) {
      // Danger: the way out that stays clearest, held for a few frames.
      double bestClear = -std::numeric_limits<double>::max();
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
          const double clear = Clearance(g, dx, dy, kHorizon);
          if (clear > bestClear) {
            bestClear = clear;
            bestDX = dx;
            bestDY = dy;
          }
        }
      }
      commitDX_ = bestDX;
      commitDY_ = bestDY;
      // This frame already makes the move, so an escape lasts up to seven frames.
      commitFrames_ = 6;
    }
  }
  if (bestDX < 0) {
    keys.insert(platform::kVkLeft);
  } else if (bestDX > 0) {
    keys.insert(platform::kVkRight);
  }
  if (bestDY < 0) {
    keys.insert(platform::kVkUp);
  } else if (bestDY > 0) {
    keys.insert(platform::kVkDown);
  }
  return keys;
}

}  // namespace stagetest
