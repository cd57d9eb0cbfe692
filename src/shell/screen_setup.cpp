#include "shell/screen_setup.h"

#include <string>

#include "drawing/release_lists.h"
#include "drawing/sprites.h"
#include "game/numbers.h"
#include "platform/ui/desktop.h"
#include "shell/panel_layout.h"
#include "stage/background.h"

namespace shell {

namespace {

constexpr gdi::ColorRef kBlueKey = 0x00FF0000;
constexpr gdi::ColorRef kGreenKey = 0x0000FF00;
constexpr gdi::ColorRef kBlackKey = 0x00000000;

std::string ScoreEntry(const game::Game& g, size_t index) {
  const auto& table = g.hallOfFame.ScoreData;
  return index < table.size() ? table[index] : std::string();
}

void LoadSheets(game::Game& g) {
  ShellState& sh = g.shell;
  sh.SprPlayer = drawing::LoadSprite(g, "Jiki.bmp", 96, 96, kBlueKey);
  sh.SprItem = drawing::LoadSprite(g, "pu.bmp", 108, 36, kGreenKey);
  sh.SprText = drawing::LoadSprite(g, "text.bmp", 400, 160, kBlueKey);
  sh.SprEnemy[0] = drawing::LoadSprite(g, "teki0.bmp", 384, 256, kBlueKey);
  sh.SprEnemy[2] = drawing::LoadSprite(g, "teki2.bmp", 192, 128, kBlueKey);
  sh.SprEnemy[3] = drawing::LoadSprite(g, "teki3.bmp", 288, 64, kBlueKey);
  sh.SprEnemy[4] = drawing::LoadSprite(g, "teki4.bmp", 384, 64, kBlackKey);
  sh.SprBossCore = drawing::LoadSprite(g, "bossi.bmp", 1344, 96, kBlackKey);
  sh.BossDC = drawing::LoadBitmapDC(g, "boss.bmp");
  sh.BossPartDC = drawing::LoadBitmapDC(g, "bossc.bmp");
  sh.SprBlast[1] = drawing::LoadSprite(g, "bk1.bmp", 360, 36, kBlackKey);
  sh.SprBlast[2] = drawing::LoadSprite(g, "bk2.bmp", 1280, 128, kBlackKey);
  sh.SprBlast[3] = drawing::LoadSprite(g, "bk3.bmp", 960, 64, kBlackKey);
  sh.SprBlast[4] = drawing::LoadSprite(g, "bk4.bmp", 360, 40, kBlackKey);
  sh.SprBlast[5] = drawing::LoadSprite(g, "bk5.bmp", 1024, 64, kBlackKey);
}

}  // namespace

void SetUpScreen(game::Game& g) {
  ShellState& sh = g.shell;
  ui::Form& u1 = *sh.U1;
  ui::Desktop& desktop = g.platform->Desktop();
  // Single floats, divided and less the panel before the rounding.
  const float playWidth = u1.Width() / desktop.TwipsPerPixelX() - kPanelPixels;
  const float playHeight = u1.Height() / desktop.TwipsPerPixelY();
  sh.PlayWidth = game::RoundHalfEven(static_cast<double>(playWidth));
  sh.PlayHeight = game::RoundHalfEven(static_cast<double>(playHeight));
  u1.SetKeyPreview(true);

  // Top, width and height in one move: the persistent image is made once, at its final size.
  sh.Picture1->Move(sh.Picture1->Left(), 0, u1.Width() - kPicture1WidthCut, u1.Height());
  for (ui::PictureBox* box : {sh.Picture2, sh.Picture3}) {
    box->Move(0, 0, sh.Picture1->Width(), sh.Picture1->Height());
  }
  for (size_t i = 0; i < kPanelPlaces.size(); ++i) {
    sh.PanelControls[i]->SetLeft(u1.Width() - kPanelPlaces[i].k);
  }

  sh.Label10->SetCaption(ScoreEntry(g, 0));
  sh.Win1Name->SetCaption(ScoreEntry(g, 1));
  sh.Win2Name->SetCaption(ScoreEntry(g, 2));
  sh.Win3Name->SetCaption(ScoreEntry(g, 3));
  for (ui::Frame* frame : {sh.Frame1, sh.Frame2, sh.Frame3}) {
    frame->SetVisible(true);
  }

  // The title and the panel are all the window shows until a game starts: shown now, before
  // the play surfaces and sheets, which nothing shows yet, are made.
  u1.Refresh();

  // Later activations keep the surfaces and sheets of the first, so that closing the name
  // dialog does not make a new set each time.
  if (sh.SurfacesMade) {
    return;
  }
  sh.SurfacesMade = true;
  sh.BackgroundDC = stage::BuildBackground(g);
  sh.BossWorkDC = drawing::CreateBufferDC(g, 512, 512);
  LoadSheets(g);
}

// The arrays are bound by the controls' names, which ignore case: "Lv0" is LV0, "Bar0" bar0.
void BindPanelControls(game::Game& g) {
  ShellState& sh = g.shell;
  for (size_t i = 0; i < 3; ++i) {
    sh.LevelLabel[i] = sh.U1->Find<ui::Label>("Lv" + std::to_string(i));
    sh.GaugeBar[i] = sh.U1->Find<ui::Label>("Bar" + std::to_string(i));
  }
  for (size_t i = 1; i <= 5; ++i) {
    sh.LifeIcon[i] = sh.U1->Find<ui::Image>("J" + std::to_string(i));
  }
}

}  // namespace shell
