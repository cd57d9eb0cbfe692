#pragma once
// The three weapons and their shots.

#include <array>
#include <cstdint>

#include "game/game.h"
#include "game/geometry_records.h"

namespace combat {

// The Gatling's fan: row n is bullet n of a volley, close to 12 px per frame at 0, 6, 12, 18,
// 24 and 30 degrees either side of straight up (odd rows right, even rows from 2 on left).
inline constexpr std::array<game::TVelocity, 11> kGatlingFan = {{
    {0.0f, -12.0f},
    {1.254f, -11.93f},
    {-1.254f, -11.93f},
    {2.495f, -11.73f},
    {-2.495f, -11.73f},
    {3.708f, -11.41f},
    {-3.708f, -11.41f},
    {4.881f, -10.96f},
    {-4.881f, -10.96f},
    {6.0f, -10.39f},
    {-6.0f, -10.39f},
}};

// Z held: fire the current weapon (each weapon fires at most once per 8-frame period).
void FireWeapon(game::Game& g);
void FireGatling(game::Game& g);
void FirePlayerLaser(game::Game& g);
void FireBubble(game::Game& g);
// Sets up bullet n of a volley in slot; true when n is the volley's last at the current level.
bool AddGatlingShot(game::Game& g, int32_t slot, int32_t n);

// Gatling bullets, lasers, bubbles; each pool only while its weapon has live shots.
void UpdatePlayerShots(game::Game& g);
void UpdateGatlingShots(game::Game& g);
void UpdatePlayerLasers(game::Game& g);
void UpdateBubbles(game::Game& g);

}  // namespace combat
