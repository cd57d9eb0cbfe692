#pragma once
// Every picture the game reads from bmp/ and the four it carries, each drawn by our own code.

#include "drawing/sprite_sheets.h"
#include "pictures/picture.h"

namespace picturegen {

// Sprite sheets (bmp/); the colour-keyed ones take their file, size and key from the game's
// table of sheets.
Image DrawShipSheet();               // drawing::kShipSheet
Image DrawItemSheet();               // drawing::kItemSheet
Image DrawCaptionSheet();            // drawing::kCaptionSheet
Image DrawFighterSheet();            // drawing::kFighterSheet
Image DrawDroneSheet();              // drawing::kDroneSheet
Image DrawFallerSheet();             // drawing::kFallerSheet
Image DrawBossShotSheet();           // drawing::kBossShotSheet
Image DrawBossCoreSheet();           // drawing::kBossCoreSheet
Image DrawBossBody();                // "boss.bmp", 512 x 512, plain
Image DrawBossPartTiles();           // "bossc.bmp", 64 x 32, plain
Image DrawExplosionSheet(int kind);  // drawing::kBlastSheets, kinds 1 to 5
Image DrawTileSheet();               // "BG.bmp", 640 x 128, plain
Image DrawCloudSheet();              // "Cloud.bmp", 160 x 640, key black
Image DrawCloud();                   // "cloud1.bmp", key black

// The program's own pictures (embedded/).
Image DrawTitle();       // "title.bmp", 480 x 550
Image DrawLifeIcon();    // "life.bmp", 32 x 34
Image DrawDialog();      // "dialog.bmp", 640 x 422
Image DrawWindowIcon();  // "icon.bmp", 32 x 32

}  // namespace picturegen
