#pragma once
// A small world for the stage routines: a Game over the headless services (which record the
// sound commands), a bitmap folder of our own sheets, a back buffer with Picture2's colours,
// the pens and brushes, and solid-colour sprite sheets so that a drawn cell and its silhouette
// are told apart by one pixel.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/gdi/gdi.h"
#include "platform/headless/headless_services.h"
#include "support/test_bmp_folder.h"

namespace stagetest {

// The colour every opaque pixel of each enemy sheet has.
constexpr gdi::ColorRef kFighterColour = gdi::Rgb(200, 40, 40);
constexpr gdi::ColorRef kDroneColour = gdi::Rgb(40, 200, 40);
constexpr gdi::ColorRef kFallerColour = gdi::Rgb(200, 200, 40);
constexpr gdi::ColorRef kBossShotColour = gdi::Rgb(40, 200, 200);
constexpr gdi::ColorRef kBodyColour = gdi::Rgb(90, 60, 30);
constexpr gdi::ColorRef kPartColour = gdi::Rgb(30, 60, 90);
constexpr gdi::ColorRef kBlinkColour = gdi::Rgb(250, 250, 250);
constexpr gdi::ColorRef kCoreColour = gdi::Rgb(10, 220, 120);
constexpr gdi::ColorRef kPink = gdi::Rgb(255, 128, 192);
constexpr gdi::ColorRef kGrey = gdi::Rgb(200, 200, 200);
constexpr gdi::ColorRef kRed = gdi::Rgb(255, 0, 0);
constexpr gdi::ColorRef kWhite = gdi::Rgb(255, 255, 255);
constexpr gdi::ColorRef kYellow = gdi::Rgb(255, 255, 0);
// What the back buffer is filled with before a test draws on it.
constexpr gdi::ColorRef kGround = gdi::Rgb(1, 2, 3);

class StageWorld {
 public:
  StageWorld(int32_t playWidth, int32_t playHeight);
  ~StageWorld();
  StageWorld(const StageWorld&) = delete;
  StageWorld& operator=(const StageWorld&) = delete;

  // Writes a 24-bit BMP into the bitmap folder; pixels row-major from the top.
  void WriteBmp(const std::string& name, int32_t w, int32_t h,
                const std::vector<gdi::ColorRef>& pixels) const {
    bmp.WriteBmp(name, w, h, pixels);
  }
  void WriteSolidBmp(const std::string& name, int32_t w, int32_t h, gdi::ColorRef colour) const;
  // Loads the enemy, boss-shot and boss sheets as solid colours, and the boss surfaces.
  void LoadSheets();
  void FillBack(gdi::ColorRef colour);
  gdi::ColorRef Back(int32_t x, int32_t y) const { return gdi::GetPixel(back, x, y); }
  // The number of sound commands that play the effect.
  int32_t Plays(int32_t effect) const;

  // A player Gatling bullet at (x, y), counted in the weapon's live shots.
  void AddGatlingShot(int32_t x, int32_t y);

  platform::HeadlessServices services;
  std::unique_ptr<game::Game> game;
  game::Game& g;
  testsupport::TestBmpFolder bmp{"quillon_stage_"};
  gdi::Hdc back = gdi::kNullHandle;
};

// A seed whose first draw lies in [lo, hi): how a test chooses the outcome of one chance.
uint32_t SeedForFirstDraw(float lo, float hi);

}  // namespace stagetest
