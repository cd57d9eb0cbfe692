/*
 * Brings the program from nothing to a main form ready to show, and takes it down again.
 * InitializeMainForm sets the folders first, because the file checks and loaders build on them,
 * and makes pens, brushes and panel bindings only after the checks pass. A failed check goes
 * through StopStartup, which shows a box and ends the program. ShutDown runs its steps one by one
 * through RunRegardless, so one failure cannot keep the scores from being saved.
 */
#include "shell/startup.h"

#include <cstdlib>
#include <exception>

#include "combat/explosions.h"
#include "drawing/release_lists.h"
#include "drawing/sound_effects.h"
#include "drawing/title_bar.h"
#include "halloffame/score_file.h"
#include "halloffame/score_picture.h"
#include "platform/stderr_line.h"
#include "platform/ui/desktop.h"
#include "shell/screen_setup.h"

namespace shell {

namespace {

// Callers rely on this not returning: they carry on without a return or an else after a failed
// check.
[[noreturn]] void StopStartup(game::Game& g, const std::string& message) {
  g.platform->Desktop().MessageBox(message, std::string(kAppTitle));
  g.platform->EndProgram(kStartupFailedExitCode);
  std::abort();  // EndProgram does not return
}

// Needs SeDir and BmpDir set, each with its closing slash, since folder and file name are simply
// joined.
void CheckRequiredAssets(game::Game& g) {
  for (const RequiredAsset& asset : kRequiredAssets) {
    const std::string& folder =
        asset.folder == AssetFolder::Sound ? g.sound.SeDir : g.drawing.BmpDir;
    const std::string path = folder + std::string(asset.file);
    if (!g.platform->FileExists(path)) {
      StopStartup(g, MissingFileMessage(path));
    }
  }
}

void CreatePensAndBrushes(game::Game& g) {
  ShellState& sh = g.shell;
  // A null pen draws no outline, so shapes filled while it is selected have no border.
  sh.PenNull = drawing::CreatePenTracked(g, gdi::PS_NULL, 0, gdi::Rgb(0, 0, 0));
  sh.PenRed5 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 5, gdi::Rgb(255, 0, 0));
  sh.PenWhite5 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 5, gdi::Rgb(255, 255, 255));
  sh.PenCyan5 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 5, gdi::Rgb(150, 255, 255));
  sh.PenYellow3 = drawing::CreatePenTracked(g, gdi::PS_SOLID, 3, gdi::Rgb(255, 255, 0));
  sh.BrushLightYellow = drawing::CreateBrushTracked(g, gdi::Rgb(255, 255, 150));
  sh.BrushGrey = drawing::CreateBrushTracked(g, gdi::Rgb(200, 200, 200));
  sh.BrushWhite = drawing::CreateBrushTracked(g, gdi::Rgb(255, 255, 255));
  sh.BrushPink = drawing::CreateBrushTracked(g, gdi::Rgb(255, 128, 128));
}

// Shutdown examines no result: a step that fails leaves the next ones to run, and says so.
template <class Step>
void RunRegardless(const char* what, Step step) {
  // Only exceptions derived from std::exception are caught; one of another type would still skip
  // the remaining steps.
  try {
    step();
  } catch (const std::exception& e) {
    platform::SayOnStderr(std::string("shutting down: ") + what + " failed: " + e.what());
  }
}

}  // namespace

std::string MissingFileMessage(std::string_view path) {
  return std::string(path) + " が見つかりません｡ ";
}

// One text covers both a missing and a damaged picture, because ReadScoreBitmap reports just true
// or false. tokuten.bmp is not in kRequiredAssets, so its absence is reported here.
std::string BadScorePictureMessage(std::string_view bmpDir) {
  return std::string(bmpDir) +
         "tokuten.bmp が見つかりません｡ \r\nもしくは、この画像ファイルは壊れております。";
}

void InitializeMainForm(game::Game& g) {
  drawing::ToggleTitleBar(*g.shell.U1, 0);
  const std::string folder = g.platform->ProgramFolder();
  g.drawing.BmpDir = folder + "bmp/";
  g.sound.SeDir = folder + "se/";
  CheckRequiredAssets(g);
  if (!halloffame::ReadScoreBitmap(g)) {
    StopStartup(g, BadScorePictureMessage(g.drawing.BmpDir));
  }
  if (!halloffame::LoadScoreFile(g)) {
    StopStartup(g, std::string(kScoreTableUnreadableMessage));
  }
  for (const SoundFile& sound : kSoundFiles) {
    drawing::OpenSoundCopies(g, std::string(sound.file), sound.effect, sound.lastChannel);
  }
  CreatePensAndBrushes(g);
  BindPanelControls(g);
  combat::InitExplosionTypes(g);
}

void ShutDown(game::Game& g) {
  RunRegardless("releasing the window's device context", [&] {
    // The window's device context goes back first.
    gdi::DeleteDC(g.drawing.ScreenDC);
    // Cleared so that the later steps find no handle to a context already given back.
    g.drawing.ScreenDC = gdi::kNullHandle;
  });
  RunRegardless("deleting the device contexts", [&] { drawing::DeleteAllDCs(g); });
  RunRegardless("deleting the graphics objects", [&] { drawing::DeleteAllGdiObjects(g); });
  RunRegardless("closing the sounds", [&] { drawing::CloseAllSounds(g); });
  RunRegardless("showing the cursor", [&] { g.platform->ShowCursor(true); });
  // A save that fails says so itself; its result changes nothing here.
  RunRegardless("saving the hall of fame", [&] { halloffame::SaveScoreFile(g); });
  g.platform->EndProgram(0);
  std::abort();  // EndProgram does not return
}

}  // namespace shell
