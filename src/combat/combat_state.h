/*
 * Holds combat data that the combat routines change in place. Shots, explosions and items live in
 * fixed pools, each paired with an array of flags: a slot counts only while its flag is set.
 * Spawning takes the lowest free slot, and freeing just clears the flag, so old values stay
 * behind.
 */
#pragma once
// State of the ship, its weapons and shots, explosions and items.

#include <array>
#include <cstdint>

namespace combat {

struct TWeapon {
  int32_t Level = 0;
  // Kept in step with the pool's set flags; at zero the pool is no longer updated.
  int32_t ShotCount = 0;
};

struct TGatlingShot {
  float X = 0;
  float Y = 0;
  float VX = 0;
  float VY = 0;
};

struct TPlayerLaser {
  int32_t X = 0;
  int32_t Top = 0;
  int32_t Bottom = 0;
  bool HitThisFrame = false;
};

struct TBubble {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Size = 0;
  int32_t Radius = 0;
  bool Growing = false;
  bool HitThisFrame = false;
};

struct TExplosion {
  int32_t Kind = 0;
  int32_t X = 0;
  int32_t Y = 0;
  int32_t HalfSize = 0;
  int32_t Tick = 0;
  // An index, not a count: 9 means ten frames of three ticks, so the explosion ends at Tick 29.
  int32_t LastFrame = 0;
  // About one in this many drops an item: with 4, a draw below 0.25 passes.
  int32_t DropChance = 0;
};

struct TItem {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t BaseX = 0;
  float T = 0;
  int32_t Kind = 0;
};

constexpr int kGatlingSlots = 100;
constexpr int kPlayerLaserSlots = 10;
constexpr int kBubbleSlots = 11;
constexpr int kExplosionSlots = 50;
constexpr int kItemSlots = 8;

struct CombatState {
  // The ship.
  int32_t PlayerX = 0;
  int32_t PlayerY = 0;
  bool PlayerAlive = false;
  int32_t CurrentWeapon = 0;
  bool WeaponKeyHeld = false;

  // Weapons and shots.
  std::array<TWeapon, 3> Weapons{};
  std::array<TGatlingShot, kGatlingSlots> GatlingShots{};
  std::array<bool, kGatlingSlots> GatlingOn{};
  std::array<TPlayerLaser, kPlayerLaserSlots> PlayerLasers{};
  std::array<bool, kPlayerLaserSlots> PlayerLaserOn{};
  std::array<TBubble, kBubbleSlots> Bubbles{};
  std::array<bool, kBubbleSlots> BubbleOn{};
  bool GatlingLock = false;
  bool LaserLock = false;
  bool BubbleLock = false;

  // Explosions and items.
  std::array<TExplosion, 6> ExplosionType{};
  std::array<TExplosion, kExplosionSlots> Explosions{};
  std::array<bool, kExplosionSlots> ExplosionOn{};
  std::array<TItem, kItemSlots> Items{};
  std::array<bool, kItemSlots> ItemOn{};
  int32_t ItemCount = 0;
};

}  // namespace combat
