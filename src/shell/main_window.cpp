/*
 * Builds the main window with its pictures and side panel, and connects its events to the code
 * that runs the game. BuildMainForm decodes the pictures first, since the controls are given them,
 * then adds the controls group by group, and wires the events last. Controls that stand directly
 * on the panel take their place from the table in panel_layout.h and pass through Keep, which
 * records them for the set-up. Texts inside a frame are not in that table and carry their own
 * offsets. Pointers that other code needs are left in the shell state.
 */
#include "shell/main_window.h"

#include <string>

#include "halloffame/name_dialog.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop.h"
#include "shell/credit_link.h"
#include "shell/embedded_pictures.h"
#include "shell/frame_loop.h"
#include "shell/panel_layout.h"
#include "shell/screen_setup.h"
#include "shell/startup.h"

namespace shell {

namespace {

constexpr gdi::ColorRef kDarkGrey = 0x00404040;
constexpr gdi::ColorRef kWhite = 0x00FFFFFF;
constexpr gdi::ColorRef kBlack = 0x00000000;
// A ColorRef holds blue, green and red from high byte to low: this is red FF, green C0, blue 80, a
// light orange.
constexpr gdi::ColorRef kCreditColour = 0x0080C0FF;
// The width the form is designed at; every panel control is moved against the real right edge
// before the window first shows.
constexpr float kDesignWidth = 19200;

ui::FontSpec PanelFont() {
  ui::FontSpec font;
  font.name = "MS UI Gothic";
  font.size = 12.0f;
  font.bold = true;
  font.charset = 128;
  return font;
}

// Every control of the panel table is kept where its place stands, for the set-up to place.
template <class PanelControl>
PanelControl& Keep(game::Game& g, const PanelPlace* place, PanelControl& control) {
  // The slot is the place's position in the table: "Cur", the sixth entry, goes to slot 5. The
  // table and the slots are equal in number, checked at compile time, so a place from the table
  // cannot run past the end.
  g.shell.PanelControls[PanelIndex(place)] = &control;
  return control;
}

// With a frame given, left and top are offsets that fit inside it: scr, at 30 and 990 wide, lies
// within Frame2, which is 1110 wide.
ui::Label& AddText(ui::Form& form, std::string_view name, std::string caption, float left,
                   float top, float width, float height, gdi::ColorRef colour,
                   ui::Frame* frame = nullptr) {
  ui::Label& label = form.AddLabel(name, left, top, width, height, frame);
  label.SetCaption(std::move(caption));
  label.SetFont(PanelFont());
  label.SetForeColor(colour);
  label.SetBackStyle(ui::BackStyle::Transparent);
  return label;
}

ui::Label& AddPanelLabel(game::Game& g, ui::Form& form, const PanelPlace* p) {
  // The design Left is the design width less k: J1, with k 3000, starts at 16200.
  return Keep(g, p, form.AddLabel(p->name, kDesignWidth - p->k, p->top, p->width, p->height));
}

ui::Label& AddPanelText(game::Game& g, ui::Form& form, const PanelPlace* p, std::string caption,
                        gdi::ColorRef colour) {
  return Keep(g, p,
              AddText(form, p->name, std::move(caption), kDesignWidth - p->k, p->top, p->width,
                      p->height, colour));
}

ui::Frame& AddPanelFrame(game::Game& g, ui::Form& form, const PanelPlace* p) {
  ui::Frame& frame = form.AddFrame(p->name, kDesignWidth - p->k, p->top, p->width, p->height);
  frame.SetCaption("");
  frame.SetBackColor(kDarkGrey);
  frame.SetForeColor(kWhite);
  frame.SetFont(PanelFont());
  // Starts hidden, so whatever brings up the panel has to show the frame.
  frame.SetVisible(false);
  return Keep(g, p, frame);
}

// Picture1 is the play area the player sees; it stays hidden until Enter starts a game. Picture2
// and Picture3 are surfaces of the same design size that are never meant to be looked at directly:
// Picture2 is the back buffer that PresentFrame copies to Picture1.
void AddPictures(game::Game& g, ui::Form& u1) {
  ui::Image& title = u1.AddImage("Image1", 3000, 1200);
  title.SetPicture(g.shell.TitlePicture);

  ui::PictureBox& picture1 = u1.AddPictureBox("Picture1", kPicture1Left, 3360, 8000, 7680);
  picture1.SetBackColor(kDarkGrey);
  picture1.SetBorderStyle(ui::BorderStyle::None);
  picture1.SetVisible(false);
  g.shell.Picture1 = &picture1;

  const auto addHidden = [&u1](std::string_view name) -> ui::PictureBox& {
    ui::PictureBox& box = u1.AddPictureBox(name, 0, 0, 8000, 7680);
    box.SetBackColor(kBlack);
    box.SetBorderStyle(ui::BorderStyle::None);
    box.SetVisible(false);
    return box;
  };
  g.shell.Picture2 = &addHidden("Picture2");
  g.shell.Picture3 = &addHidden("Picture3");
}

void AddLifeIcons(game::Game& g, ui::Form& u1) {
  for (const PanelPlace* p : kLifeIconPlaces) {
    // An image is added without a size, so the width and height of its place are not used here.
    ui::Image& icon = Keep(g, p, u1.AddImage(p->name, kDesignWidth - p->k, p->top));
    icon.SetPicture(g.shell.LifePicture);
  }
}

void AddWeaponRows(game::Game& g, ui::Form& u1) {
  for (const WeaponRow& row : kWeaponRows) {
    // The gauge is a solid bar, text and background in one colour. The row's five boxes, each 480
    // wide, together span its 2400 exactly, and are transparent so that the bar shows through
    // them.
    ui::Label& gauge = AddPanelLabel(g, u1, row.gauge);
    gauge.SetBackStyle(ui::BackStyle::Opaque);
    gauge.SetBackColor(row.colour);
    gauge.SetForeColor(row.colour);
    for (const PanelPlace* p : row.boxes) {
      ui::Label& box = AddPanelLabel(g, u1, p);
      box.SetBackStyle(ui::BackStyle::Transparent);
      box.SetBorderStyle(ui::BorderStyle::FixedSingle);
      box.SetForeColor(kBlack);
    }
    AddPanelText(g, u1, row.titleLabel, std::string(row.title), row.colour);
    AddPanelText(g, u1, row.levelLabel, "Level", row.colour);
    AddPanelText(g, u1, row.digit, "５", row.colour);
  }
  // A frame around one weapon row: from 800 it is 700 high and takes in the first row, whose texts
  // start at 830 and whose gauge ends at 1370. The rows stand 700 apart, so a shift by 700 frames
  // the next one.
  ui::Label& cur = AddPanelLabel(g, u1, PlaceOf("Cur"));
  cur.SetBackStyle(ui::BackStyle::Transparent);
  cur.SetBorderStyle(ui::BorderStyle::FixedSingle);
  cur.SetForeColor(kWhite);
  g.shell.Cur = &cur;
}

void AddScores(game::Game& g, ui::Form& u1) {
  AddPanelText(g, u1, PlaceOf("Label9"), "High Score", kWhite);
  // This caption is read back as a number during play; starting from "0", the first score above 0
  // becomes the high score unless a higher one has been put here.
  ui::Label& label10 = AddPanelText(g, u1, PlaceOf("Label10"), "0", kWhite);
  label10.SetAlignment(ui::Alignment::Right);
  g.shell.Label10 = &label10;
  AddPanelText(g, u1, PlaceOf("Label8"), "Your Score", kWhite);
  ui::Frame& frame2 = AddPanelFrame(g, u1, PlaceOf("Frame2"));
  g.shell.Frame2 = &frame2;
  ui::Label& scr = AddText(u1, "scr", "0", 30, 180, 990, 270, kWhite, &frame2);
  scr.SetAlignment(ui::Alignment::Right);
  g.shell.scr = &scr;
}

void AddWinners(game::Game& g, ui::Form& u1) {
  ui::Frame& frame3 = AddPanelFrame(g, u1, PlaceOf("Frame3"));
  g.shell.Frame3 = &frame3;
  AddText(u1, "Label7", "勝者の名前", 705, 200, 1500, 255, kWhite, &frame3);
  const char* const numbers[] = {"１．", "２．", "３．"};
  const float tops[] = {530, 900, 1250};
  // Addresses of the shell's own pointers, so that the loop can fill each with the label it makes.
  ui::Label** const names[] = {&g.shell.Win1Name, &g.shell.Win2Name, &g.shell.Win3Name};
  for (int32_t i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    AddText(u1, "Winner" + n, numbers[i], 150, tops[i], 450, 255, kWhite, &frame3);
    *names[i] = &AddText(u1, "Win" + n + "Name", "", 600, tops[i], 1800, 255, kWhite, &frame3);
  }
}

void AddKeyLegend(game::Game& g, ui::Form& u1) {
  ui::Frame& frame1 = AddPanelFrame(g, u1, PlaceOf("Frame1"));
  g.shell.Frame1 = &frame1;
  struct Line {
    const char* action;
    const char* key;
  };
  const Line lines[] = {{"開始", "Enterキー"},
                        {"移動", "方向キー"},
                        {"武器変更", "Xキー"},
                        {"弾発射", "Zキー"},
                        {"終了", "Escキー"}};
  // Actions at Left 120 (Label1 to Label5), their keys at Left 1300 (Label44 to Label48).
  const auto addLegendText = [&](const std::string& name, const char* caption, float left,
                                 float top) {
    ui::Label& label = AddText(u1, name, caption, left, top, 1150, 300, kWhite, &frame1);
    label.SetBackStyle(ui::BackStyle::Opaque);
    label.SetBackColor(kDarkGrey);
  };
  float top = 240;
  int32_t n = 1;
  for (const Line& line : lines) {
    addLegendText("Label" + std::to_string(n), line.action, 120, top);
    addLegendText("Label" + std::to_string(n + 43), line.key, 1300, top);
    // Lines are 300 high, so 360 leaves a gap of 60; the five stand at 240, 600, 960, 1320 and
    // 1680, well above the credit at 3620.
    top += 360;
    ++n;
  }
  ui::Label& credit =
      AddText(u1, "Label11", "ｂｙ Quillon", 480, 3620, 1800, 300, kCreditColour, &frame1);
  ui::FontSpec font = PanelFont();
  font.italic = true;
  credit.SetFont(font);
  credit.SetWordWrap(true);
  // Holds a reference to the game, not a copy, as the form's handlers below do: the game must
  // outlive the window.
  credit.OnClick = [&g] { OpenCreditPage(g); };
}

}  // namespace

void BuildMainForm(game::Game& g) {
  ui::Desktop& desktop = g.platform->Desktop();
  LoadEmbeddedPictures(g);
  ui::Form& u1 = desktop.CreateForm("U1");
  g.shell.U1 = &u1;
  u1.SetCaption(std::string(kAppTitle));
  u1.SetBackColor(kDarkGrey);
  u1.SetBorderStyle(ui::FormBorderStyle::None);
  u1.SetWindowState(ui::WindowState::Maximized);
  u1.SetShowInTaskbar(false);
  u1.SetIcon(g.shell.IconPicture);

  AddPictures(g, u1);
  AddLifeIcons(g, u1);
  AddWeaponRows(g, u1);
  AddScores(g, u1);
  AddWinners(g, u1);
  AddKeyLegend(g, u1);

  // The window's own device context, which every surface is made compatible with, and the back
  // buffer that the shape routines draw on.
  g.drawing.ScreenDC = gdi::CreateCompatibleDC(gdi::kNullHandle);
  // Picture2 exists only once AddPictures has run, so this cannot move further up.
  g.drawing.BackBufferDC = g.shell.Picture2->Hdc();

  // The name dialog, made after the main form so that the main form is the first one asked
  // when the session ends.
  halloffame::CreateNameDialog(g, g.shell.DialogPicture);

  u1.OnInitialize = [&g] { InitializeMainForm(g); };
  u1.OnActivate = [&g] { SetUpScreen(g); };
  // On Enter this call does not return until the game is over.
  u1.OnKeyDown = [&g](int32_t keyCode, int32_t shift) { MainKeyDown(g, keyCode, shift); };
  // The cancel argument is left untouched, so this handler never holds up the closing.
  u1.OnQueryUnload = [&g](bool& /*cancel*/) { ShutDown(g); };
}

}  // namespace shell
