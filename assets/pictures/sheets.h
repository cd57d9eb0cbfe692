#pragma once
// Every picture the game reads from bmp/ and the four it carries, each drawn by our own code.

#include "pictures/picture.h"

namespace picturegen {

// Sprite sheets (bmp/).
Image DrawShipSheet();               // "Jiki.bmp", 96 x 96, key blue
Image DrawItemSheet();               // "pu.bmp", 108 x 36, key green
Image DrawCaptionSheet();            // "text.bmp", 400 x 160, key blue
Image DrawFighterSheet();            // "teki0.bmp", 384 x 256, key blue
Image DrawDroneSheet();              // "teki2.bmp", 192 x 128, key blue
Image DrawFallerSheet();             // "teki3.bmp", 288 x 64, key blue
Image DrawBossShotSheet();           // "teki4.bmp", 384 x 64, key black
Image DrawBossCoreSheet();           // "bossi.bmp", 1344 x 96, key black
Image DrawBossBody();                // "boss.bmp", 512 x 512, plain
Image DrawBossPartTiles();           // "bossc.bmp", 64 x 32, plain
Image DrawExplosionSheet(int kind);  // "bk1.bmp" to "bk5.bmp", key black
Image DrawTileSheet();               // "BG.bmp", 640 x 128, plain
Image DrawCloudSheet();              // "Cloud.bmp", 160 x 640, key black
Image DrawCloud();                   // "cloud1.bmp", key black

// The program's own pictures (embedded/).
Image DrawTitle();       // "title.bmp", 480 x 550
Image DrawLifeIcon();    // "life.bmp", 32 x 34
Image DrawDialog();      // "dialog.bmp", 640 x 422
Image DrawWindowIcon();  // "icon.bmp", 32 x 32

}  // namespace picturegen
