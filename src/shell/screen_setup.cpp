#include "shell/screen_setup.h"

#include <string>

#include "drawing/release_lists.h"
#include "drawing/sprite_sheets.h"
#include "drawing/sprites.h"
#include "game/numbers.h"
#include "platform/ui/desktop.h"
#include "shell/panel_layout.h"
#include "stage/background.h"
#include "stage/boss.h"

namespace shell {

namespace {

// An index past the end gives an empty caption, so a short table is accepted.
std::string ScoreEntry(const game::Game& g, size_t index) {
  const auto& table = g.hallOfFame.ScoreData;
  return index < table.size() ? table[index] : std::string();
}

drawing::TSpriteSet LoadSheet(game::Game& g, const drawing::SpriteSheet& sheet) {
  return drawing::LoadSprite(g, std::string(sheet.file), sheet.width, sheet.height, sheet.key);
}

void LoadSheets(game::Game& g) {
  ShellState& sh = g.shell;
  sh.SprPlayer = LoadSheet(g, drawing::kShipSheet);
  sh.SprItem = LoadSheet(g, drawing::kItemSheet);
  sh.SprText = LoadSheet(g, drawing::kCaptionSheet);
  sh.SprEnemy[0] = LoadSheet(g, drawing::kFighterSheet);
  sh.SprEnemy[2] = LoadSheet(g, drawing::kDroneSheet);
  sh.SprEnemy[3] = LoadSheet(g, drawing::kFallerSheet);
  sh.SprEnemy[4] = LoadSheet(g, drawing::kBossShotSheet);
  sh.SprBossCore = LoadSheet(g, drawing::kBossCoreSheet);
  sh.BossDC = drawing::LoadBitmapDC(g, "boss.bmp");
  sh.BossPartDC = drawing::LoadBitmapDC(g, "bossc.bmp");
  // Index 0 stays empty: the kinds count from 1.
  static_assert(std::tuple_size_v<decltype(sh.SprBlast)> == drawing::kBlastSheets.size() + 1);
  for (size_t kind = 1; kind < sh.SprBlast.size(); ++kind) {
    sh.SprBlast[kind] = LoadSheet(g, drawing::kBlastSheets[kind - 1]);
  }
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
  sh.BossWorkDC = drawing::CreateBufferDC(g, stage::kBossSize, stage::kBossSize);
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
