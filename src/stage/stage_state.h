/*
 * Holds the stage in fixed pools, each an array of records beside an array of flags with the same
 * index. A record means something only while its flag is set; freeing a slot leaves the old
 * values, so a spawner must write each field that matters. The counters give the number of set
 * flags per pool and let the update steps skip empty ones, so flag and counter have to change
 * together.
 */
#pragma once
// State of the stage: enemies, enemy shots, the boss and the background.

#include <array>
#include <cstdint>

#include "game/geometry_records.h"
#include "platform/gdi/gdi.h"

namespace stage {

// One record serves several enemy kinds, and the kind decides what the fields mean.
struct TEnemy {
  int32_t X = 0;
  int32_t Y = 0;
  // For fallers VX is the exact height and VY the falling speed.
  float VX = 0;
  float VY = 0;
  int32_t HP = 0;
  // Drones keep their pause here, fighters whether they circle, snakes their last trail index in
  // use.
  int32_t Aux1 = 0;
  // Drones keep their facing here, fighters their angle counter.
  int32_t Aux2 = 0;
};

struct TEnemyBullet {
  float X = 0;
  float Y = 0;
  float VX = 0;
  float VY = 0;
};

struct TEnemyLaser {
  int32_t HeadX = 0;
  int32_t HeadY = 0;
  int32_t TailX = 0;
  int32_t TailY = 0;
  float VX = 0;
  float VY = 0;
  // Counts up to 3 and stops there; the tail moves only once it is 3.
  int32_t Age = 0;
};

struct TBossShot {
  int32_t X = 0;
  int32_t Y = 0;
  float VX = 0;
  float VY = 0;
  int32_t Age = 0;
};

struct TBossPart {
  // Counted from 256 px left of the play area's middle when the part fires.
  int32_t X = 0;
  int32_t Y = 0;
  bool Blink = false;
  bool Active = false;
  int32_t HP = 0;
};

// Kind numbers that index EnemyCount.
constexpr int kFighterKind = 0;
constexpr int kSnakeKind = 1;
constexpr int kDroneKind = 2;
constexpr int kTurretKind = 3;
constexpr int kFallerKind = 4;

// Room for two full waves of 24.
constexpr int kFighterSlots = 48;
constexpr int kSnakeSlots = 4;
// The snake's 57 hit points plus 3 give the last index 60, hence 61 points.
constexpr int kSnakePoints = 61;
constexpr int kDroneSlots = 50;
constexpr int kTurretSlots = 6;
constexpr int kFallerSlots = 50;
constexpr int kEnemyBulletSlots = 100;
constexpr int kBossShotSlots = 50;
constexpr int kEnemyLaserSlots = 50;
constexpr int kBossGrid = 16;

struct StageState {
  std::array<TEnemy, kFighterSlots> Fighters{};
  std::array<bool, kFighterSlots> FighterOn{};
  std::array<TEnemy, kSnakeSlots> Snakes{};
  std::array<bool, kSnakeSlots> SnakeOn{};
  // Point 0 is the head. Entries past the snake's Aux1 are leftovers and are not read.
  std::array<std::array<game::TPoint, kSnakePoints>, kSnakeSlots> SnakeTrail{};
  std::array<TEnemy, kDroneSlots> Drones{};
  std::array<bool, kDroneSlots> DroneOn{};
  std::array<TEnemy, kTurretSlots> Turrets{};
  std::array<bool, kTurretSlots> TurretOn{};
  std::array<TEnemy, kFallerSlots> Fallers{};
  std::array<bool, kFallerSlots> FallerOn{};
  std::array<int32_t, 11> EnemyCount{};

  std::array<TEnemyBullet, kEnemyBulletSlots> EnemyBullets{};
  std::array<bool, kEnemyBulletSlots> EnemyBulletOn{};
  std::array<TBossShot, kBossShotSlots> BossShots{};
  std::array<bool, kBossShotSlots> BossShotOn{};
  std::array<TEnemyLaser, kEnemyLaserSlots> EnemyLasers{};
  std::array<bool, kEnemyLaserSlots> EnemyLaserOn{};
  // Index 0 counts bullets, 1 boss shots and 2 lasers.
  std::array<int32_t, 11> EnemyShotCount{};

  // Indexed [column][row]; row 0 is the bottom row of the boss picture.
  std::array<std::array<TBossPart, kBossGrid>, kBossGrid> BossParts{};
  // Entry 0 is subtracted from a part's Y to place the start of its bullet.
  std::array<int32_t, 4> BossState{};
  bool BossDefeated = false;

  int32_t BgScroll = 0;
};

}  // namespace stage
