#pragma once
// State of the game shell: the game flags and counters, the play area, the shared pens,
// brushes, surfaces and sprite sets, and the side panel's controls.

#include <array>
#include <cstdint>
#include <functional>

#include "drawing/drawing_state.h"
#include "platform/gdi/gdi.h"

namespace ui {
class Form;
class Control;
class Label;
class Frame;
class Image;
class PictureBox;
}  // namespace ui

namespace shell {

struct ShellState {
  // Game flags and counters.
  bool IsPlaying = false;
  bool IsCleared = false;
  bool QuitRequested = false;
  int32_t FrameCount = 0;
  int32_t Score = 0;
  int32_t Lives = 0;
  int32_t NextExtendScore = 0;
  int32_t DeathTimer = 0;
  int32_t RestartFrame = 0;

  // The play area, in pixels.
  int32_t PlayWidth = 0;
  int32_t PlayHeight = 0;

  // Pens and brushes, made once at start-up.
  gdi::HPen PenNull = gdi::kNullHandle;
  gdi::HPen PenRed5 = gdi::kNullHandle;
  gdi::HPen PenWhite5 = gdi::kNullHandle;
  gdi::HPen PenCyan5 = gdi::kNullHandle;
  gdi::HPen PenYellow3 = gdi::kNullHandle;
  gdi::HBrush BrushWhite = gdi::kNullHandle;
  gdi::HBrush BrushGrey = gdi::kNullHandle;
  gdi::HBrush BrushLightYellow = gdi::kNullHandle;
  gdi::HBrush BrushPink = gdi::kNullHandle;

  // Surfaces and sprite sets, made at the main window's activation.
  gdi::Hdc BackgroundDC = gdi::kNullHandle;
  gdi::Hdc BossWorkDC = gdi::kNullHandle;
  gdi::Hdc BossDC = gdi::kNullHandle;
  gdi::Hdc BossPartDC = gdi::kNullHandle;
  drawing::TSpriteSet SprPlayer;
  drawing::TSpriteSet SprCloud;
  drawing::TSpriteSet SprItem;
  drawing::TSpriteSet SprText;
  drawing::TSpriteSet SprBossCore;
  std::array<drawing::TSpriteSet, 11> SprEnemy{};
  std::array<drawing::TSpriteSet, 6> SprBlast{};

  // The main form and its controls that the game writes to.
  ui::Form* U1 = nullptr;
  ui::PictureBox* Picture1 = nullptr;
  ui::PictureBox* Picture2 = nullptr;
  ui::PictureBox* Picture3 = nullptr;
  ui::Label* scr = nullptr;
  ui::Label* Label10 = nullptr;
  ui::Label* Cur = nullptr;
  ui::Label* Win1Name = nullptr;
  ui::Label* Win2Name = nullptr;
  ui::Label* Win3Name = nullptr;
  ui::Frame* Frame1 = nullptr;
  ui::Frame* Frame2 = nullptr;
  ui::Frame* Frame3 = nullptr;
  // The controls of the panel table (shell/panel_layout.h), in its order, for the set-up to
  // place against the right edge.
  std::array<ui::Control*, 39> PanelControls{};
  std::array<ui::Label*, 3> LevelLabel{};
  std::array<ui::Label*, 3> GaugeBar{};
  std::array<ui::Image*, 6> LifeIcon{};

  // The pictures the program carries (title, life icon, name dialog background, window icon);
  // they live as long as the forms that show them.
  gdi::HBitmap TitlePicture = gdi::kNullHandle;
  gdi::HBitmap LifePicture = gdi::kNullHandle;
  gdi::HBitmap DialogPicture = gdi::kNullHandle;
  gdi::HBitmap IconPicture = gdi::kNullHandle;
  // The strip, the boss surface and the sheets are made at the first activation only.
  bool SurfacesMade = false;

  // For the headless runner and tests: called at the top of every frame (after the quit test)
  // and right after every present inside the frame loop. Empty in the game.
  std::function<void()> BeforeFrame;
  std::function<void()> AfterPresent;
};

}  // namespace shell
