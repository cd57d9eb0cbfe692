/*
 * Runs the boss from set-up and fade-in through its descent and fight to its destruction.
 * BossState carries the stage of this between the functions: SetUpBoss hides the top 256 pixels,
 * LowerBoss brings that to 0, and only then can the core be hit. Enough core hits set
 * BossDefeated, which stops UpdateBoss and starts UpdateBossDestruction. Part positions are
 * relative to the picture on the work surface; BossLeft and the hidden height turn them into
 * screen positions.
 */
#include "stage/boss.h"

#include <algorithm>

#include "combat/explosions.h"
#include "combat/hit_tests.h"
#include "drawing/shapes.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "game/numbers.h"
#include "platform/ui/controls.h"
#include "stage/chance.h"
#include "stage/enemy_cycle.h"
#include "stage/shot_spawners.h"

namespace stage {
namespace {

constexpr int32_t kTile = 32;
constexpr int32_t kPartHP = 32;
constexpr DamageRules kPartDamage{5, 8, 100};
constexpr int32_t kSetUpHidden = 256;
constexpr int32_t kSetUpLastRow = 8;
constexpr int32_t kTopRow = kBossGrid - 1;
constexpr int32_t kCoreFrames = 14;
constexpr int32_t kCoreCycle = 24;
constexpr int32_t kCoreSize = 96;
constexpr int32_t kCoreY = 64;
constexpr int32_t kHitsToDefeat = 120;

TBossPart& Part(game::Game& g, int32_t c, int32_t r) {
  return g.stage.BossParts[static_cast<size_t>(c)][static_cast<size_t>(r)];
}

void DrawTile(game::Game& g, const TBossPart& part, int32_t tileX) {
  gdi::BitBlt(g.shell.BossWorkDC, part.X - 16, part.Y - 16, kTile, kTile, g.shell.BossPartDC, tileX,
              0, gdi::SRCCOPY);
}

// The core, open for 14 frames of every 24 once the boss is fully lowered.
void UpdateCore(game::Game& g) {
  // Called before the open test, so it also runs on the frames when the core is closed.
  FireFromBossCore(g);
  const int32_t m = g.shell.FrameCount % kCoreCycle;
  if (m >= kCoreFrames) {
    return;
  }
  drawing::DrawSprite(g.shell.BossWorkDC, 208, 16, kCoreSize, kCoreSize, g.shell.SprBossCore,
                      kCoreSize * m, 0);
  const int32_t cx = BossLeft(g) + 256;
  combat::PlayerHitTest(g, cx, kCoreY, 64);
  auto& state = g.stage.BossState;
  if (combat::PlayerWeaponHit(g, cx, kCoreY, 32)) {
    state[kBossCoreHits] += 1;
  }
  // The test is strictly greater, so the 121st hit defeats the boss. Hits count only on open
  // frames.
  if (state[kBossCoreHits] > kHitsToDefeat) {
    g.stage.BossDefeated = true;
  }
}

// On a frame when the part is hit it neither blinks, fires nor draws its tile; a part that
// survives shows a pink square instead.
void UpdatePart(game::Game& g, int32_t c, int32_t r) {
  TBossPart& part = Part(g, c, r);
  const int32_t h = g.stage.BossState[kBossHidden];
  const int32_t sx = BossLeft(g) + part.X;
  const int32_t sy = part.Y - h;
  combat::PlayerHitTest(g, sx, sy, 16);
  if (combat::PlayerWeaponHit(g, sx, sy, 16)) {
    // No live counter for parts. A destroyed one has no tile from now on: the body picture
    // shows in its square.
    if (TakeHit(g, part.HP, part.Active, nullptr, sx, sy, kPartDamage) == HitOutcome::Hurt) {
      gdi::SelectObject(g.shell.BossWorkDC, g.shell.PenNull);
      gdi::SelectObject(g.shell.BossWorkDC, g.shell.BrushPink);
      drawing::DrawSquare(g.shell.BossWorkDC, part.X, part.Y, 16);
    }
    return;
  }
  if (ChanceOneIn(g, 32)) {
    part.Blink = !part.Blink;
  }
  FireFromBossPart(g, c, r);
  DrawTile(g, part, part.Blink ? kTile : 0);
}

}  // namespace

int32_t BossLeft(const game::Game& g) {
  // A width of 801 gives 144.5, which rounds to the even 144.
  return game::RoundHalfEven(g.shell.PlayWidth / 2.0 - 256.0);
}

void SetUpBoss(game::Game& g) {
  for (int32_t c = 0; c < kBossGrid; ++c) {
    for (int32_t r = 0; r < kBossGrid; ++r) {
      TBossPart& part = Part(g, c, r);
      // Blink is left as it was.
      part.X = kTile * c + 16;
      // Rows count upwards from the bottom: row 0 is centred at y 496 and row 15 at y 16.
      part.Y = 496 - kTile * r;
      part.Active = true;
      part.HP = kPartHP;
      if (r < 10) {
        DrawTile(g, part, 0);
      }
    }
  }
  for (int32_t c = 6; c <= 9; ++c) {
    for (int32_t r = 12; r <= 15; ++r) {
      Part(g, c, r).Active = false;  // the core area
    }
  }
  // With 256 pixels hidden, row 7 touches the top of the screen and row 8 lies just above it, so
  // row 8 is the next to slide in.
  g.stage.BossState[kBossHidden] = kSetUpHidden;
  g.stage.BossState[kBossLastRow] = kSetUpLastRow;
}

// Valid for at most 255 frames after kBossFadeInStart, since alpha has one byte: frame 10400 gives
// alpha 100, but a difference of 256 would spill into the next field.
void FadeInBoss(game::Game& g) {
  const int32_t h = g.stage.BossState[kBossHidden];
  // The frame's constant alpha sits in bits 16 to 23 of the packed blend function.
  const uint32_t blend = static_cast<uint32_t>(g.shell.FrameCount - kBossFadeInStart) * 65536u;
  gdi::AlphaBlend(g.drawing.BackBufferDC, BossLeft(g), 0, kBossSize, kBossSize - h,
                  g.shell.BossWorkDC, 0, h, kBossSize, kBossSize - h, blend);
}

void UpdateBoss(game::Game& g) {
  if (g.stage.BossDefeated || !g.combat.PlayerAlive) {
    return;
  }
  const int32_t h = g.stage.BossState[kBossHidden];
  // Repainting the body picture wipes the tiles, core and pink squares of the frame before, so
  // this must come before the parts are drawn.
  gdi::BitBlt(g.shell.BossWorkDC, 0, h, kBossSize, kBossSize - h, g.shell.BossDC, 0, h,
              gdi::SRCCOPY);
  if (h == 0) {
    UpdateCore(g);
  }
  for (int32_t c = 0; c < kBossGrid; ++c) {
    const int32_t lastRow = g.stage.BossState[kBossLastRow];
    for (int32_t r = 0; r <= lastRow; ++r) {
      if (Part(g, c, r).Active) {
        UpdatePart(g, c, r);
      }
    }
  }
  gdi::BitBlt(g.drawing.BackBufferDC, BossLeft(g), 0, kBossSize, kBossSize - h, g.shell.BossWorkDC,
              0, h, gdi::SRCCOPY);
}

void LowerBoss(game::Game& g) {
  auto& state = g.stage.BossState;
  if (state[kBossHidden] == 0 || !g.combat.PlayerAlive) {
    return;
  }
  // Eight steps of 4 pixels in every 256 frames lower the boss by one 32-pixel row; eight such
  // rounds bring the hidden height from 256 to exactly 0.
  const int32_t m = g.shell.FrameCount % 256;
  if (m > 7) {
    return;
  }
  if (m == 0) {
    state[kBossLastRow] = std::min(state[kBossLastRow] + 1, kTopRow);
  }
  state[kBossHidden] -= 4;
}

void UpdateBossDestruction(game::Game& g) {
  if (!g.stage.BossDefeated || !g.combat.PlayerAlive) {
    return;
  }
  auto& state = g.stage.BossState;
  const gdi::Hdc back = g.drawing.BackBufferDC;
  const int32_t w = g.shell.PlayWidth;
  const int32_t hScreen = g.shell.PlayHeight;
  // Reached on the call after the sixteenth row has gone. The black screen is copied straight to
  // Picture1 and shown at once.
  if (state[kBossRowsGone] == kBossGrid) {
    gdi::BitBlt(back, 0, 0, w, hScreen, gdi::kNullHandle, 0, 0, gdi::BLACKNESS);
    if (g.shell.Picture1 != nullptr) {
      gdi::BitBlt(g.shell.Picture1->Hdc(), 0, 0, w, hScreen, back, 0, 0, gdi::SRCCOPY);
      g.shell.Picture1->Refresh();
    }
    g.shell.IsCleared = true;
  }
  const int32_t left = BossLeft(g);
  // The count guard only keeps the row index inside the grid; the clear comes first anyway.
  if (g.shell.FrameCount % 16 == 0 && state[kBossHidden] < kBossSize &&
      state[kBossRowsGone] < kBossGrid) {
    drawing::PlaySeBk2(g, g.shell.FrameCount);
    // The hidden height starts from 0 here and now measures what is cut off the bottom: after the
    // first row it is 32, and the copy below shows the upper 480 pixels.
    state[kBossHidden] += kTile;
    // Every column of the row explodes, the core area and parts shot away before included.
    const int32_t row = state[kBossRowsGone];
    for (int32_t c = 0; c < kBossGrid; ++c) {
      const TBossPart& part = Part(g, c, row);
      // part.Y is already the screen height, because the picture's top now sits at the top of the
      // screen.
      combat::SpawnExplosion(g, left + part.X, part.Y, 2, 1000);
    }
    state[kBossRowsGone] += 1;
  }
  // The work surface still holds the last picture UpdateBoss composed; fresh plain tiles cover any
  // pink square or blink left on a surviving part.
  for (int32_t c = 0; c < kBossGrid; ++c) {
    for (int32_t r = 0; r <= state[kBossLastRow]; ++r) {
      const TBossPart& part = Part(g, c, r);
      if (part.Active) {
        DrawTile(g, part, 0);
      }
    }
  }
  const int32_t h = state[kBossHidden];
  gdi::BitBlt(back, left, 0, kBossSize, kBossSize - h, g.shell.BossWorkDC, 0, 0, gdi::SRCCOPY);
}

}  // namespace stage
