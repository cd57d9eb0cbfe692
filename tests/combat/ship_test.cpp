/*
 * Drives the ship one step at a time through faked key states and checks where it goes, which cell
 * is drawn, and how Esc and X act. UpdatePlayerShip polls the keys, moves the ship and draws it,
 * while CheckWeaponSwitch handles X on its own and keeps a held flag between frames. Tests set key
 * states in world.services before the call, then read the combat state, the back buffer or the
 * list of queried keys.
 */
#include "combat/ship.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/combat_fixture.h"
#include "drawing/sound_effects.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "support/sound_plays.h"

namespace {

using namespace combat;

using combattest::kKeyDown;

class ShipTest : public ::testing::Test {
 protected:
  combattest::CombatWorld world;
  game::Game& g = world.g;
  CombatState& c = world.g.combat;
};

// One row: the start, the keys held for a single step, and the expected end position and sheet
// cell.
struct MoveCase {
  const char* name;
  int32_t x, y;
  std::vector<int32_t> keys;
  int32_t endX, endY, cell;
};

// The cell starts at 4 and changes with the moves really made: left -1, right +1, up -3, down +3.
// Up and left give 0. A key refused at a margin changes nothing, so left and right at x 11 give 5.
TEST_F(ShipTest, MovesInsideTheMarginsAndPicksTheCellFromTheMovesMade) {
  using platform::kVkDown;
  using platform::kVkLeft;
  using platform::kVkRight;
  using platform::kVkUp;
  // A step is 6 pixels and the margin is tested before it is taken, so 17 may still go to 11 while
  // 16 stays. On the right, 623 goes to 629 and 624 stays.
  const MoveCase cases[] = {
      {"no key", 320, 240, {}, 320, 240, 4},
      {"left", 320, 240, {kVkLeft}, 314, 240, 3},
      {"up", 320, 240, {kVkUp}, 320, 234, 1},
      {"right", 320, 240, {kVkRight}, 326, 240, 5},
      {"down", 320, 240, {kVkDown}, 320, 246, 7},
      {"left from 17", 17, 240, {kVkLeft}, 11, 240, 3},
      {"left from 16", 16, 240, {kVkLeft}, 16, 240, 4},
      {"left from 11", 11, 240, {kVkLeft}, 11, 240, 4},
      {"right from 623", 623, 240, {kVkRight}, 629, 240, 5},
      {"right from 624", 624, 240, {kVkRight}, 624, 240, 4},
      {"up from 17", 320, 17, {kVkUp}, 320, 11, 1},
      {"up from 16", 320, 16, {kVkUp}, 320, 16, 4},
      {"down from 463", 320, 463, {kVkDown}, 320, 469, 7},
      {"down from 464", 320, 464, {kVkDown}, 320, 464, 4},
      {"left and right", 320, 240, {kVkLeft, kVkRight}, 320, 240, 4},
      {"left and right at the left margin", 11, 240, {kVkLeft, kVkRight}, 17, 240, 5},
      // Left takes it to 620, so Right's bound then holds.
      {"left and right at the right margin", 626, 240, {kVkLeft, kVkRight}, 626, 240, 4},
      {"up and left", 320, 240, {kVkUp, kVkLeft}, 314, 234, 0},
      {"up and left at the top margin", 320, 14, {kVkUp, kVkLeft}, 314, 14, 3},
      {"up and right", 320, 240, {kVkUp, kVkRight}, 326, 234, 2},
      {"down and left", 320, 240, {kVkDown, kVkLeft}, 314, 246, 6},
      {"down and right in the corner", 629, 469, {kVkDown, kVkRight}, 629, 469, 4},
      {"down and right", 320, 240, {kVkDown, kVkRight}, 326, 246, 8},
  };
  for (const MoveCase& m : cases) {
    SCOPED_TRACE(m.name);
    // Without this, keys held for an earlier row would still be down, and its drawing would still
    // be in the back buffer.
    world.services.states.clear();
    world.ClearBackBuffer();
    for (int32_t key : m.keys) {
      world.services.Hold(key);
    }
    c.PlayerX = m.x;
    c.PlayerY = m.y;
    UpdatePlayerShip(g);
    EXPECT_EQ(c.PlayerX, m.endX);
    EXPECT_EQ(c.PlayerY, m.endY);
    // The 32 x 32 cell is drawn centred on the ship (corners clipped to the back buffer).
    const gdi::ColorRef colour = combattest::PlayerCellColour(m.cell);
    EXPECT_EQ(world.Pixel(m.endX, m.endY), colour);
    EXPECT_EQ(world.Pixel(std::max(m.endX - 16, 0), std::max(m.endY - 16, 0)), colour);
    EXPECT_EQ(world.Pixel(std::min(m.endX + 15, 639), std::min(m.endY + 15, 479)), colour);
    // The cell covers x - 16 to x + 15, so the columns just outside must be untouched. A column
    // beyond the back buffer is not read.
    if (m.endX + 16 < 640) {
      EXPECT_EQ(world.Pixel(m.endX + 16, m.endY), 0u);
    }
    if (m.endX >= 17) {
      EXPECT_EQ(world.Pixel(m.endX - 17, m.endY), 0u);
    }
  }
}

// The first step goes from 17 to 11, and the next two are refused because 11 is already inside the
// margin.
TEST_F(ShipTest, HeldLeftFromSeventeenStopsAtEleven) {
  c.PlayerX = 17;
  world.services.Hold(platform::kVkLeft);
  for (int i = 0; i < 3; ++i) {
    UpdatePlayerShip(g);
  }
  EXPECT_EQ(c.PlayerX, 11);
}

TEST_F(ShipTest, EveryKeyIsPolledEveryFrameInItsOrder) {
  // In this corner both Left and Up are refused, which shows that a key is polled even when its
  // move cannot be made. Esc comes first, so quitting precedes any movement.
  c.PlayerX = 11;
  c.PlayerY = 11;
  world.services.Hold(platform::kVkLeft);
  world.services.Hold(platform::kVkUp);
  UpdatePlayerShip(g);
  const std::vector<int32_t> expected = {platform::kVkEscape, platform::kVkLeft, platform::kVkUp,
                                         platform::kVkRight, platform::kVkDown};
  EXPECT_EQ(world.services.queries, expected);
}

// Movement needs the key to be down at the moment of the query, unlike firing, which takes any
// nonzero state.
TEST_F(ShipTest, AKeyPressedSinceTheLastQueryButUpDoesNotMove) {
  world.services.states[platform::kVkLeft] = combattest::kKeyTapped;
  UpdatePlayerShip(g);
  EXPECT_EQ(c.PlayerX, 320);
}

TEST_F(ShipTest, DestroyedShipIsNeitherPolledMovedNorDrawn) {
  c.PlayerAlive = false;
  world.services.Hold(platform::kVkLeft);
  world.services.Hold(platform::kVkEscape);
  UpdatePlayerShip(g);
  EXPECT_TRUE(world.services.queries.empty());
  EXPECT_EQ(c.PlayerX, 320);
  // The region surrounds the ship's starting place at (320, 400), so even a part of the cell would
  // be noticed.
  EXPECT_FALSE(world.AnyDrawn(300, 380, 340, 420));
}

TEST_F(ShipTest, EscHeldUnloadsTheMainWindowFromThisStep) {
  bool queried = false;
  // Ending the program from inside the handler throws ProgramEnded, which must pass out through
  // UpdatePlayerShip.
  world.u1->OnQueryUnload = [&](bool&) {
    queried = true;
    world.services.EndProgram(0);
  };
  world.u1->Load();
  world.services.Hold(platform::kVkEscape);
  world.services.Hold(platform::kVkLeft);
  EXPECT_THROW(UpdatePlayerShip(g), platform::ProgramEnded);
  EXPECT_TRUE(queried);
  // Left was held too, so an unchanged X shows that the step was left before the ship moved.
  EXPECT_EQ(c.PlayerX, 320);
}

TEST_F(ShipTest, EscPressedEarlierButUpDoesNotQuit) {
  bool queried = false;
  world.u1->OnQueryUnload = [&](bool&) { queried = true; };
  world.u1->Load();
  world.services.states[platform::kVkEscape] = combattest::kKeyTapped;
  UpdatePlayerShip(g);
  EXPECT_FALSE(queried);
}

// The weapons go round 0, 1, 2 and back to 0, and the panel's cursor moves 700 per weapon: 800,
// 1500, 2200.
TEST_F(ShipTest, FourPressesOfXFromGatling) {
  c.CurrentWeapon = 0;
  const int32_t expected[] = {1, 2, 0, 1};
  const float tops[] = {1500.0f, 2200.0f, 800.0f, 1500.0f};
  for (int press = 0; press < 4; ++press) {
    world.services.Hold(platform::kVkX);
    for (int frame = 0; frame < 3; ++frame) {  // held over three frames: one switch
      CheckWeaponSwitch(g);
    }
    EXPECT_EQ(c.CurrentWeapon, expected[press]);
    EXPECT_EQ(world.Plays(drawing::kSeCng), press + 1);
    EXPECT_EQ(g.shell.Cur->Top(), tops[press]);
    world.services.Release(platform::kVkX);
    // A check with the key up is what clears WeaponKeyHeld. Without it the next press would count
    // as the same one.
    CheckWeaponSwitch(g);
    EXPECT_FALSE(c.WeaponKeyHeld);
  }
}

// Switching does not look at PlayerAlive, so sound, panel and weapon all change.
TEST_F(ShipTest, XSwitchesWhileTheShipIsDestroyed) {
  c.PlayerAlive = false;
  world.services.Hold(platform::kVkX);
  CheckWeaponSwitch(g);
  EXPECT_EQ(c.CurrentWeapon, 1);
  EXPECT_EQ(world.Plays(drawing::kSeCng), 1);
  EXPECT_EQ(g.shell.Cur->Top(), 1500.0f);
}

TEST_F(ShipTest, XHeldSinceBeforeTheGameDoesNotSwitchUntilReleased) {
  // Stands for a key already down at the start. The flag blocks the switch just as it does in the
  // later frames of a press.
  c.WeaponKeyHeld = true;
  world.services.Hold(platform::kVkX);
  CheckWeaponSwitch(g);
  EXPECT_EQ(c.CurrentWeapon, 0);
  EXPECT_EQ(world.Plays(drawing::kSeCng), 0);
}

}  // namespace
