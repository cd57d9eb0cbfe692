#pragma once
// A small world for the combat routines: a 640 x 480 play area with its back buffer, the pens
// and brushes of start-up, sprite sheets whose cells each have their own colour, the side-panel
// labels the combat code writes, and a keyboard whose states the test sets directly.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless_services.h"

namespace ui {
class Form;
}

namespace combattest {

// GetAsyncKeyState with bit 15 set: the key is down.
constexpr int16_t kKeyDown = INT16_MIN;
// Only bit 0: pressed and released since the previous query.
constexpr int16_t kKeyTapped = 1;

class ScriptedServices : public platform::HeadlessServices {
 public:
  int16_t GetAsyncKeyState(int32_t virtualKey) override;
  void Hold(int32_t key) { states[key] = kKeyDown; }
  void Release(int32_t key) { states.erase(key); }

  std::map<int32_t, int16_t> states;
  std::vector<int32_t> queries;
};

// The colour of each sheet cell, so that a pixel of the back buffer tells which cell was drawn.
gdi::ColorRef PlayerCellColour(int32_t cell);
gdi::ColorRef BlastFrameColour(int32_t kind, int32_t frame);
gdi::ColorRef ItemCellColour(int32_t kind);

struct CombatWorld {
  CombatWorld();
  CombatWorld(const CombatWorld&) = delete;
  CombatWorld& operator=(const CombatWorld&) = delete;

  // The explosion sheets are big; only the tests that look at explosions paint them.
  void PaintBlastSheets();

  // Sound plays of one effect (drawing::kSeStart ...) recorded since the last ClearSounds.
  int32_t Plays(int32_t effect) const;
  void ClearSounds() { services.ClearSoundCommands(); }

  gdi::ColorRef Pixel(int32_t x, int32_t y) const;
  void ClearBackBuffer();
  // Whether any pixel of the rectangle differs from black.
  bool AnyDrawn(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

  // One frame's steps as the frame loop runs them, then the frame counter advances. The stage
  // script sends its first enemies at frame 300.
  void RunFrame();

  ScriptedServices services;
  game::Game g{services};
  ui::Form* u1 = nullptr;
};

}  // namespace combattest
