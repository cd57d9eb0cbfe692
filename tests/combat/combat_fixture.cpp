/*
 * Builds the world that the combat tests run in and gives them ways to look at the result. The
 * constructor fills the shell, drawing and combat state by hand with what the routines read, and
 * sprite cells are painted in plain colours computed from their numbers. A test then runs combat
 * code or whole frames and reads the back buffer, the recorded sound plays or the state itself.
 * Black stands for "nothing drawn", so the cell colours must never be black.
 */
#include "combat/combat_fixture.h"

#include <string>

#include "combat/explosions.h"
#include "drawing/release_lists.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "shell/frame_loop.h"
#include "stage/background.h"
#include "support/sound_plays.h"

namespace combattest {

namespace {

constexpr int32_t kPlayWidth = 640;
constexpr int32_t kPlayHeight = 480;

struct BlastSheet {
  int32_t side;
  int32_t frames;
};
// Indexed by explosion kind. Kind 0 has no picture, and its empty entry keeps the other kinds at
// their own index.
constexpr BlastSheet kBlastSheets[6] = {{0, 0}, {36, 10}, {128, 10}, {64, 15}, {40, 9}, {64, 16}};

// A sheet of cols x rows square cells, each filled with its own colour, with an all-opaque mask.
drawing::TSpriteSet MakeSheet(game::Game& g, int32_t cols, int32_t rows, int32_t side,
                              gdi::ColorRef (*colour)(int32_t, int32_t), int32_t tag) {
  drawing::TSpriteSet set;
  // Only the image is painted below. The two masks keep the content that a new buffer starts with,
  // and must match the image in size because they share its cell positions.
  set.ImageDC = drawing::CreateBufferDC(g, cols * side, rows * side);
  set.MaskDC = drawing::CreateBufferDC(g, cols * side, rows * side);
  set.InvMaskDC = drawing::CreateBufferDC(g, cols * side, rows * side);
  for (int32_t cell = 0; cell < cols * rows; ++cell) {
    const gdi::ColorRef c = colour(tag, cell);
    // Cells are numbered row by row: in a sheet 3 columns wide with 32-pixel cells, cell 5 starts
    // at x 64, y 32.
    const int32_t x0 = (cell % cols) * side;
    const int32_t y0 = (cell / cols) * side;
    for (int32_t y = y0; y < y0 + side; ++y) {
      for (int32_t x = x0; x < x0 + side; ++x) {
        gdi::SetPixel(set.ImageDC, x, y, c);
      }
    }
  }
  return set;
}

gdi::ColorRef PlayerColour(int32_t, int32_t cell) { return PlayerCellColour(cell); }
gdi::ColorRef BlastColour(int32_t kind, int32_t frame) { return BlastFrameColour(kind, frame); }
gdi::ColorRef ItemColour(int32_t, int32_t kind) { return ItemCellColour(kind); }

}  // namespace

// Records the query even for a key without a state, which reads as 0. Reading does not change the
// state, so a tapped key goes on reporting its tap until the test removes or replaces it.
int16_t ScriptedServices::GetAsyncKeyState(int32_t virtualKey) {
  queries.push_back(virtualKey);
  const auto it = states.find(virtualKey);
  return it == states.end() ? int16_t{0} : it->second;
}

gdi::ColorRef PlayerCellColour(int32_t cell) {
  // Cells 0 to 8 give greens from 10 to 170. From cell 13 on the value would pass 255 and wrap.
  return gdi::Rgb(200, static_cast<uint8_t>(10 + 20 * cell), 30);
}
gdi::ColorRef BlastFrameColour(int32_t kind, int32_t frame) {
  // Red tells the kind and green the frame: kind 4, frame 8 is (160, 108, 7).
  return gdi::Rgb(static_cast<uint8_t>(40 * kind), static_cast<uint8_t>(100 + frame), 7);
}
gdi::ColorRef ItemCellColour(int32_t kind) {
  return gdi::Rgb(5, 6, static_cast<uint8_t>(100 + 50 * kind));
}

CombatWorld::CombatWorld() {
  shell::ShellState& s = g.shell;
  s.PlayWidth = kPlayWidth;
  s.PlayHeight = kPlayHeight;
  g.drawing.BackBufferDC = drawing::CreateBufferDC(g, kPlayWidth, kPlayHeight);
  s.PenNull = drawing::CreatePenTracked(g, gdi::PS_NULL, 0, 0);
  s.PenCyan5 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 5, gdi::Rgb(150, 255, 255));
  s.BrushWhite = drawing::CreateBrushTracked(g, gdi::Rgb(255, 255, 255));
  s.BrushLightYellow = drawing::CreateBrushTracked(g, gdi::Rgb(255, 255, 150));
  s.SprPlayer = MakeSheet(g, 3, 3, 32, PlayerColour, 0);
  s.SprItem = MakeSheet(g, 3, 1, 36, ItemColour, 0);

  testsupport::NameSoundAliases(g);

  u1 = &services.Desktop().CreateForm("U1");
  s.U1 = u1;
  s.Cur = &u1->AddLabel("Cur", 9000, 800, 3000, 700);
  for (size_t k = 0; k < 3; ++k) {
    // The three weapon rows lie 700 apart, starting at the top of the Cur label: 800, 1500 and
    // 2200.
    const float top = 800.0f + 700.0f * static_cast<float>(k);
    s.LevelLabel[k] = &u1->AddLabel("LV" + std::to_string(k), 9200, top + 100, 300, 300);
    s.GaugeBar[k] = &u1->AddLabel("bar" + std::to_string(k), 9600, top + 100, 480, 300);
  }

  // The scenery: a black strip, so that each frame's scroll clears the back buffer.
  s.BackgroundDC = drawing::CreateBufferDC(g, kPlayWidth, stage::kStripHeight);
  // A game with all its spare ships: the extra life, which would show on the panel's life icons,
  // is not given.
  s.Lives = 4;

  // A fixed seed gives a test the same sequence of draws in each run.
  g.random.Seed(12345);
  combat::InitExplosionTypes(g);
  g.combat.PlayerX = 320;
  g.combat.PlayerY = 400;
  g.combat.PlayerAlive = true;
}

void CombatWorld::PaintBlastSheets() {
  // Until this is called the blast sprite sets stay as the game state creates them, so a test that
  // looks at explosion pixels must call it first.
  for (int32_t kind = 1; kind <= 5; ++kind) {
    const BlastSheet& sheet = kBlastSheets[kind];
    g.shell.SprBlast[static_cast<size_t>(kind)] =
        MakeSheet(g, sheet.frames, 1, sheet.side, BlastColour, kind);
  }
}

int32_t CombatWorld::Plays(int32_t effect) const {
  return testsupport::CountPlays(services, effect);
}

gdi::ColorRef CombatWorld::Pixel(int32_t x, int32_t y) const {
  return gdi::GetPixel(g.drawing.BackBufferDC, x, y);
}

void CombatWorld::ClearBackBuffer() {
  gdi::PatBlt(g.drawing.BackBufferDC, 0, 0, kPlayWidth, kPlayHeight, gdi::BLACKNESS);
}

// The right and bottom edges are exclusive. Positions outside the buffer read as kClrInvalid and
// do not count as drawn, so a rectangle may reach past the play area.
bool CombatWorld::AnyDrawn(int32_t left, int32_t top, int32_t right, int32_t bottom) const {
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      const gdi::ColorRef c = Pixel(x, y);
      if (c != 0 && c != gdi::kClrInvalid) {
        return true;
      }
    }
  }
  return false;
}

void CombatWorld::RunFrame() {
  // The steps see the frame number from before the increase, so a test that sets FrameCount to 300
  // runs frame 300 next.
  shell::RunFrameSteps(g);
  g.shell.FrameCount += 1;
}

}  // namespace combattest
