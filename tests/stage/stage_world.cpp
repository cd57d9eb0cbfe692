/*
 * Builds a complete game for a test, drawing into a memory buffer whose pixels can be read back,
 * and takes it down afterwards. The constructor sets up buffers, pens, brushes, a living ship and
 * a fixed random seed. LoadSheets adds sheets of plain colours, so that one pixel tells what was
 * drawn, while FillBack and AddGatlingShot prepare single frames. SeedForFirstDraw stands apart
 * and searches for a seed that gives a wanted first draw.
 */
#include "stage/stage_world.h"

#include <gtest/gtest.h>

#include "combat/explosions.h"
#include "drawing/release_lists.h"
#include "drawing/sprites.h"
#include "support/sound_plays.h"

namespace stagetest {

// Members are initialised in the order of their declaration, so services must be declared before
// game, and game before g, which refers into it.
StageWorld::StageWorld(int32_t playWidth, int32_t playHeight)
    : game(std::make_unique<game::Game>(services)), g(*game) {
  g.drawing.BmpDir = bmp.Folder();
  g.drawing.ScreenDC = gdi::CreateCompatibleDC(gdi::kNullHandle);
  g.shell.PlayWidth = playWidth;
  g.shell.PlayHeight = playHeight;
  back = drawing::CreateBufferDC(g, playWidth, playHeight);
  testsupport::SetPicture2Colours(back);
  g.drawing.BackBufferDC = back;

  g.shell.PenNull = drawing::CreatePenTracked(g, gdi::PS_NULL, 1, 0);
  g.shell.PenRed5 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 5, kRed);
  g.shell.PenWhite5 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 5, kWhite);
  g.shell.PenYellow3 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 3, kYellow);
  g.shell.BrushGrey = drawing::CreateBrushTracked(g, kGrey);
  g.shell.BrushPink = drawing::CreateBrushTracked(g, kPink);
  combat::InitExplosionTypes(g);

  testsupport::NameSoundAliases(g);
  // A fixed seed gives the same draws in each run.
  g.random.Seed(12345);
  // Far from everything unless a test moves it.
  g.combat.PlayerAlive = true;
  g.combat.PlayerX = playWidth / 2;
  g.combat.PlayerY = playHeight - 32;
  g.shell.FrameCount = 1;
}

// A GDI object cannot be deleted while a DC has it selected, so the DCs go first. ScreenDC was
// made without the drawing helpers and is deleted by hand.
StageWorld::~StageWorld() {
  drawing::DeleteAllDCs(g);
  drawing::DeleteAllGdiObjects(g);
  gdi::DeleteDC(g.drawing.ScreenDC);
}

void StageWorld::WriteSolidBmp(const std::string& name, int32_t w, int32_t h,
                               gdi::ColorRef colour) const {
  WriteBmp(name, w, h, std::vector<gdi::ColorRef>(static_cast<size_t>(w * h), colour));
}

void StageWorld::LoadSheets() {
  constexpr gdi::ColorRef kBlueKey = gdi::Rgb(0, 0, 255);
  struct Sheet {
    const char* file;
    int32_t width;
    int32_t height;
    gdi::ColorRef colour;
    gdi::ColorRef key;
    // A reference, so the loop below stores each loaded sprite straight into g.shell.
    drawing::TSpriteSet& set;
  };
  const Sheet sheets[] = {
      {"teki0.bmp", 384, 256, kFighterColour, kBlueKey, g.shell.SprEnemy[0]},
      {"teki2.bmp", 192, 128, kDroneColour, kBlueKey, g.shell.SprEnemy[2]},
      {"teki3.bmp", 288, 64, kFallerColour, kBlueKey, g.shell.SprEnemy[3]},
      {"teki4.bmp", 384, 64, kBossShotColour, 0, g.shell.SprEnemy[4]},
      {"bossi.bmp", 1344, 96, kCoreColour, 0, g.shell.SprBossCore},
  };
  for (const Sheet& sheet : sheets) {
    WriteSolidBmp(sheet.file, sheet.width, sheet.height, sheet.colour);
    sheet.set = drawing::LoadSprite(g, sheet.file, sheet.width, sheet.height, sheet.key);
  }
  WriteSolidBmp("boss.bmp", 512, 512, kBodyColour);
  // Two 32 px tiles side by side: the left in the part colour, the right overwritten with the
  // blink colour.
  std::vector<gdi::ColorRef> tiles(64 * 32, kPartColour);
  for (int32_t y = 0; y < 32; ++y) {
    for (int32_t x = 32; x < 64; ++x) {
      tiles[static_cast<size_t>(y * 64 + x)] = kBlinkColour;
    }
  }
  WriteBmp("bossc.bmp", 64, 32, tiles);
  g.shell.BossDC = drawing::LoadBitmapDC(g, "boss.bmp");
  g.shell.BossPartDC = drawing::LoadBitmapDC(g, "bossc.bmp");
  g.shell.BossWorkDC = drawing::CreateBufferDC(g, 512, 512);
}

void StageWorld::FillBack(gdi::ColorRef colour) {
  const gdi::HBrush brush = gdi::CreateSolidBrush(colour);
  const gdi::HPen pen = gdi::CreatePen(gdi::PS_NULL, 1, 0);
  const gdi::HGdiObj oldBrush = gdi::SelectObject(back, brush);
  const gdi::HGdiObj oldPen = gdi::SelectObject(back, pen);
  // With a null pen GDI fills one pixel less to the right and below. The + 1 makes up for it: at
  // width 805 the fill reaches column 804.
  gdi::Rectangle(back, 0, 0, g.shell.PlayWidth + 1, g.shell.PlayHeight + 1);
  // The old brush and pen go back first, because selected objects cannot be deleted.
  gdi::SelectObject(back, oldBrush);
  gdi::SelectObject(back, oldPen);
  gdi::DeleteObject(brush);
  gdi::DeleteObject(pen);
}

int32_t StageWorld::Plays(int32_t effect) const {
  return testsupport::CountPlays(services, effect);
}

// Takes the first free slot and raises ShotCount with it, as flags and count must agree. With all
// slots taken nothing is added.
void StageWorld::AddGatlingShot(int32_t x, int32_t y) {
  combat::CombatState& c = g.combat;
  for (size_t i = 0; i < c.GatlingOn.size(); ++i) {
    if (!c.GatlingOn[i]) {
      c.GatlingOn[i] = true;
      c.GatlingShots[i] = {static_cast<float>(x), static_cast<float>(y), 0.0f, 0.0f};
      c.Weapons[0].ShotCount += 1;
      return;
    }
  }
}

// Tries seeds upward from 1 and accepts a first draw in lo to hi, hi excluded. The loop ends when
// the unsigned seed wraps to 0; the test is then marked failed but runs on with seed 1.
uint32_t SeedForFirstDraw(float lo, float hi) {
  for (uint32_t seed = 1; seed != 0; ++seed) {
    game::UniformRandom r;
    r.Seed(seed);
    const float v = r.Next();
    if (v >= lo && v < hi) {
      return seed;
    }
  }
  ADD_FAILURE() << "no seed gives a first draw in [" << lo << ", " << hi << ")";
  return 1;
}

}  // namespace stagetest
