/*
 * Runs a whole game inside one key event. Enter in MainKeyDown resets the state and calls
 * RunFrameLoop, which returns only when the game is over; until then LoopFrames repeats the steps,
 * the present, the event handling and the wait. The steps draw on Picture2, and PresentFrame
 * copies it to the visible Picture1. Handlers and loop talk through flags in the shell state:
 * QuitRequested stops the loop, Lives and IsCleared choose the ending, and IsPlaying bars a second
 * start.
 */
#include "shell/frame_loop.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <string>

#include "combat/explosions.h"
#include "combat/items.h"
#include "combat/ship.h"
#include "combat/weapon_level.h"
#include "combat/weapons.h"
#include "drawing/sound_effects.h"
#include "drawing/sprites.h"
#include "game/close_main_window.h"
#include "game/numbers.h"
#include "platform/stderr_line.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "platform/virtual_keys.h"
#include "shell/life_icons.h"
#include "shell/respawn.h"
#include "stage/background.h"
#include "stage/enemies.h"
#include "stage/enemy_shots.h"
#include "stage/stage_script.h"

namespace shell {

namespace {

// The score must pass a threshold, not just reach it: extra ships fall due above 12000, 27000,
// 42000 and so on.
constexpr int32_t kFirstExtendScore = 12000;
constexpr int32_t kExtendStep = 15000;
constexpr int32_t kMostSpareShips = 4;
constexpr uint32_t kFrameMilliseconds = 14;
constexpr int32_t kCaptionWidth = 400;
constexpr int32_t kCaptionHeight = 80;
constexpr int32_t kClearCaptionTop = 80;

// Each step of the Enter sequence stands alone: a failure abandons that step only, and says so.
template <class Step>
void RunAlone(const char* what, Step step) {
  try {
    step();
  } catch (const std::exception& e) {
    platform::SayOnStderr(std::string("starting a game: ") + what + " failed: " + e.what());
  }
}

// The caption of Label10 is itself the high score in force, so it is read back and compared after
// each frame; a tie changes nothing.
void UpdateScoreLabels(game::Game& g) {
  ShellState& sh = g.shell;
  const std::string score = std::to_string(sh.Score);
  sh.scr->SetCaption(score);
  if (ReadScoreCaption(sh.Label10->Caption()) < static_cast<double>(sh.Score)) {
    sh.Label10->SetCaption(score);
    g.hallOfFame.ScoreData.at(0) = score;
  }
}

// The tick is taken afresh after the wait, so a slow frame is not made up for by shorter ones.
// With lastTick 0xFFFFFFFA and a tick count of 8, the difference is 14 and the wait ends. The
// first frame has no earlier tick and does not wait.
void WaitForFrameEnd(game::Game& g, uint32_t& lastTick, bool& firstFrame) {
  platform::Services& p = *g.platform;
  if (!firstFrame) {
    // Unsigned difference: right across the wrap of the 32-bit tick count.
    while (p.GetTickCount() - lastTick < kFrameMilliseconds) {
      p.Sleep(1);
    }
  }
  firstFrame = false;
  lastTick = p.GetTickCount();
}

// False when the game ended inside the loop by a failure: no ending is shown then.
bool LoopFrames(game::Game& g) {
  ShellState& sh = g.shell;
  uint32_t lastTick = 0;
  bool firstFrame = true;
  try {
    for (;;) {
      if (sh.QuitRequested) {
        return true;
      }
      if (sh.BeforeFrame) {
        sh.BeforeFrame();
      }
      RunFrameSteps(g);
      PresentFrame(g);
      if (sh.AfterPresent) {
        sh.AfterPresent();
      }
      // Tested after the present, so the last frame still reaches the screen.
      if (sh.Lives < 0 || sh.IsCleared) {
        return true;
      }
      // Counted after the steps: the first frame runs with 0, on which CheckExtraLife sets its
      // first threshold.
      sh.FrameCount += 1;
      UpdateScoreLabels(g);
      g.platform->Desktop().DoEvents();
      WaitForFrameEnd(g, lastTick, firstFrame);
    }
  } catch (const std::exception& e) {
    platform::SayOnStderr(std::string("the game stopped on a fault: ") + e.what());
    return false;
  }
}

void DrawCaption(game::Game& g, int32_t sourceY) {
  // Centres the 400-wide caption and rests its lower edge on the middle line: a play area of 600
  // by 500 gives x 100 and y 170.
  const int32_t x = game::RoundHalfEven(static_cast<double>(g.shell.PlayWidth) / 2.0 - 200.0);
  const int32_t y = game::RoundHalfEven(static_cast<double>(g.shell.PlayHeight) / 2.0 - 80.0);
  drawing::DrawSprite(g.shell.Picture2->Hdc(), x, y, kCaptionWidth, kCaptionHeight, g.shell.SprText,
                      0, sourceY);
}

}  // namespace

void RunFrameSteps(game::Game& g) {
  CheckExtraLife(g);
  combat::CheckWeaponSwitch(g);
  stage::ScrollBackground(g);
  UpdateRespawn(g);
  stage::RunStageScript(g);
  stage::UpdateEnemies(g);
  stage::UpdateEnemyShots(g);
  combat::UpdateExplosions(g);
  combat::UpdateItems(g);
  combat::UpdatePlayerShip(g);
  combat::FireWeapon(g);
  combat::UpdatePlayerShots(g);
}

double ReadScoreCaption(std::string_view caption) {
  // Anything but a decimal number, an empty caption included, reads as 0: a damaged high score
  // must not stop every game after its first frame.
  const auto notBlank = caption.find_first_not_of(" \t");
  if (notBlank == std::string_view::npos) {
    return 0.0;
  }
  caption.remove_prefix(notBlank);
  caption.remove_suffix(caption.size() - (caption.find_last_not_of(" \t") + 1));
  // from_chars accepts a leading minus but no plus.
  if (!caption.empty() && caption.front() == '+') {
    caption.remove_prefix(1);
  }
  double value = 0.0;
  // The fixed format takes no exponent: "1e3" stops at the e, short of the end, and counts as 0.
  const auto [end, error] = std::from_chars(caption.data(), caption.data() + caption.size(), value,
                                            std::chars_format::fixed);
  // "inf" and "nan" parse too, but are no decimal numbers: a high score read as one of them
  // would never be passed (or be passed by every score).
  if (error != std::errc{} || end != caption.data() + caption.size() || !std::isfinite(value)) {
    return 0.0;
  }
  return value;
}

void CheckExtraLife(game::Game& g) {
  ShellState& sh = g.shell;
  if (sh.FrameCount == 0) {
    sh.NextExtendScore = kFirstExtendScore;
  }
  // At four spare ships the threshold stays put, so the ship is granted once one has been lost.
  // One is given per frame: at score 30000, threshold 12000 and two spares, this frame and the
  // next each add one, leaving the threshold at 42000.
  if (sh.Score > sh.NextExtendScore && sh.Lives < kMostSpareShips) {
    drawing::PlaySeAdd(g, sh.FrameCount);
    sh.Lives += 1;
    sh.NextExtendScore += kExtendStep;
    ShowLifeIcons(g);
  }
}

void StartNewGame(game::Game& g) {
  ShellState& sh = g.shell;
  ClearActiveFlags(g);
  ClearObjectTables(g);
  sh.FrameCount = 0;
  sh.Score = 0;
  // The game goes on at 0 and ends below it.
  sh.Lives = 4;
  PlaceShipAtStart(g);
  g.combat.PlayerAlive = true;
  sh.DeathTimer = 0;
  for (int32_t w = 0; w < 3; ++w) {
    g.combat.Weapons[static_cast<size_t>(w)].Level = 0;
    combat::ShowWeaponLevel(g, w);
  }
  ShowLifeIcons(g);
}

void PresentFrame(game::Game& g) {
  ShellState& sh = g.shell;
  gdi::BitBlt(sh.Picture1->Hdc(), 0, 0, sh.PlayWidth, sh.PlayHeight, sh.Picture2->Hdc(), 0, 0,
              gdi::SRCCOPY);
  sh.Picture1->Refresh();
}

void RunFrameLoop(game::Game& g) {
  ShellState& sh = g.shell;
  if (!LoopFrames(g)) {
    return;
  }
  if (sh.Lives < 0) {
    DrawCaption(g, 0);
    PresentFrame(g);
    g.platform->ShowCursor(true);
    sh.IsPlaying = false;
  }
  // No else: when both endings hold, this one runs second and its black fill replaces the other
  // caption.
  if (sh.IsCleared) {
    // BLACKNESS reads no source, hence the null handle.
    gdi::BitBlt(sh.Picture2->Hdc(), 0, 0, sh.PlayWidth, sh.PlayHeight, gdi::kNullHandle, 0, 0,
                gdi::BLACKNESS);
    DrawCaption(g, kClearCaptionTop);
    PresentFrame(g);
    g.platform->ShowCursor(true);
    if (g.hallOfFame.U2 != nullptr) {
      g.hallOfFame.U2->Show();
    }
    if (g.hallOfFame.Text1 != nullptr) {
      g.hallOfFame.Text1->SetFocus();
    }
    sh.IsPlaying = false;
  }
}

void MainKeyDown(game::Game& g, int32_t keyCode, int32_t /*shift*/) {
  ShellState& sh = g.shell;
  if (keyCode == platform::kVkEscape) {
    sh.QuitRequested = true;
    game::CloseMainWindow(g);
  }
  // The loop handles events while a game runs, so without the IsPlaying test a second Enter would
  // start a game inside the first.
  if (keyCode != platform::kVkReturn || sh.IsPlaying) {
    return;
  }
  RunAlone("detaching the input method", [&] { g.platform->Desktop().DetachIme(*sh.Picture1); });
  sh.IsPlaying = true;
  sh.IsCleared = false;
  sh.QuitRequested = false;
  RunAlone("hiding the cursor", [&] { g.platform->ShowCursor(false); });
  RunAlone("hiding the name dialog", [&] {
    // A name typed and not confirmed is dropped.
    if (g.hallOfFame.U2 != nullptr) {
      g.hallOfFame.U2->Hide();
    }
  });
  RunAlone("showing the play picture", [&] { sh.Picture1->SetVisible(true); });
  RunAlone("the start sound", [&] { drawing::PlaySeStart(g); });
  RunAlone("seeding the random generator", [&] { g.random.Seed(g.platform->GetTickCount()); });
  RunAlone("resetting the game", [&] { StartNewGame(g); });
  RunAlone("the game or its ending", [&] { RunFrameLoop(g); });
}

}  // namespace shell
