// The winner's name dialog: its design, its placement at each activation, and the record of
// the name in the winners' table.

#include "halloffame/name_dialog.h"

#include <array>
#include <exception>
#include <vector>

#include "platform/stderr_line.h"
#include "platform/text/code_page.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"

namespace halloffame {

namespace {

constexpr const char* kCaption = "Winner's Name Input";
constexpr float kClientWidth = 9585;
constexpr float kClientHeight = 6315;
constexpr float kLeftOfCentre = 6200;
constexpr float kAboveCentre = 3350;
constexpr const char* kFullWidthComma = "，";

ui::FontSpec DialogFont() {
  ui::FontSpec font;
  font.name = "ＭＳ Ｐゴシック";
  font.size = 11.25f;
  font.charset = 128;
  return font;
}

// Prefers the pointer kept in the shell state and otherwise searches by name; the result can be
// null, so the callers test it.
ui::Form* MainForm(game::Game& g) {
  if (g.shell.U1 != nullptr) return g.shell.U1;
  return g.platform->Desktop().FindForm("U1");
}

// A double-byte character, and the full-width comma a "," becomes, take two columns.
int32_t CharColumns(text::CharCode code) { return code > 0xFFu || code == ',' ? 2 : 1; }

void EndClearedGame(game::Game& g) {
  g.shell.IsCleared = false;
  g.shell.IsPlaying = false;
}

}  // namespace

ui::Form& CreateNameDialog(game::Game& g, gdi::HBitmap background) {
  auto& hof = g.hallOfFame;
  ui::Form& u2 = g.platform->Desktop().CreateForm("U2");
  u2.SetCaption(kCaption);
  u2.SetBorderStyle(ui::FormBorderStyle::FixedDialog);
  u2.SetControlBox(true);
  u2.SetShowInTaskbar(false);
  u2.SetClientSize(kClientWidth, kClientHeight);
  u2.SetPicture(background);

  ui::Label& label = u2.AddLabel("Label1", 1560, 5900, 2400, 255);
  label.SetCaption("Please Input Your Name");
  label.SetForeColor(0xFFFFFF);
  label.SetBackStyle(ui::BackStyle::Transparent);
  label.SetFont(DialogFont());

  ui::TextBox& text1 = u2.AddTextBox("Text1", 4080, 5840, 1935, 330);
  text1.SetFont(DialogFont());
  text1.OnChange = [&text1, said = false]() mutable {
    // The name must fit the panel's one-line label; what would run past it is not taken.
    size_t caret = text1.CaretPosition();
    std::string fitted;
    try {
      fitted = FitNameToPanel(text1.Text(), caret);
    } catch (const std::exception& e) {
      // No code page to measure with: the name stays as typed, and the save's own guard still
      // holds. Said once, not at every key.
      if (!said) {
        platform::SayOnStderr(std::string("the name is not fitted to the panel: ") + e.what());
        said = true;
      }
      return;
    }
    if (fitted != text1.Text()) {
      text1.SetText(std::move(fitted));
      text1.SetCaretPosition(caret);
    }
  };

  ui::CommandButton& command1 = u2.AddCommandButton("Command1", 6240, 5840, 735, 330);
  command1.SetCaption("OK");
  command1.SetDefault(true);

  u2.OnActivate = [&g] { NameDialogActivate(g); };
  command1.OnClick = [&g] { Command1Click(g); };
  u2.OnQueryUnload = [&g](bool& cancel) { NameDialogQueryUnload(g, cancel); };

  hof.U2 = &u2;
  hof.Label1 = &label;
  hof.Text1 = &text1;
  hof.Command1 = &command1;
  return u2;
}

void NameDialogActivate(game::Game& g) {
  auto& hof = g.hallOfFame;
  if (ui::Form* u1 = MainForm(g)) {
    // Single precision, from the main window's size in twips.
    hof.U2->SetLeft(u1->Width() / 2.0f - kLeftOfCentre);
    hof.U2->SetTop(u1->Height() / 2.0f - kAboveCentre);
  }
  hof.Text1->SetFocus();
}

// The name is read before the flags fall and the form hides. Closing the window goes through
// NameDialogQueryUnload, which takes the same first two steps and leaves cancel alone.
void Command1Click(game::Game& g) {
  RecordWinnerName(g);
  EndClearedGame(g);
  g.hallOfFame.U2->Hide();
}

void NameDialogQueryUnload(game::Game& g, bool& /*cancel*/) {
  RecordWinnerName(g);
  EndClearedGame(g);
}

void RecordWinnerName(game::Game& g) {
  auto& hof = g.hallOfFame;
  const std::string& typed = hof.Text1->Text();
  if (typed.empty()) {
    return;
  }
  std::string name;
  for (char c : typed) {
    if (c == ',') {
      name += kFullWidthComma;
    } else {
      name += c;
    }
  }
  auto& table = hof.ScoreData;
  if (table.size() < 4) table.resize(4);
  table[3] = table[2];
  table[2] = table[1];
  table[1] = std::move(name);
  const std::array<ui::Label*, 3> winners = {g.shell.Win1Name, g.shell.Win2Name, g.shell.Win3Name};
  for (size_t i = 0; i < winners.size(); ++i) {
    if (winners[i] != nullptr) winners[i]->SetCaption(table[i + 1]);
  }
}

int32_t NameColumns(std::string_view utf8) {
  text::Cp932Converter converter;
  int32_t columns = 0;
  for (text::CharCode code : converter.Encode(utf8)) {
    columns += CharColumns(code);
  }
  return columns;
}

std::string FitNameToPanel(std::string_view utf8, size_t& caret) {
  text::Cp932Converter converter;
  const std::vector<std::string_view> characters = text::SplitCharacters(utf8);
  const std::vector<text::CharCode> codes = converter.Encode(utf8);
  std::vector<int32_t> widths(characters.size());
  std::vector<bool> kept(characters.size(), true);
  int32_t total = 0;
  size_t beforeCaret = 0;  // characters wholly before the caret
  size_t offset = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    widths[i] = CharColumns(codes[i]);
    total += widths[i];
    offset += characters[i].size();
    if (offset <= caret) beforeCaret = i + 1;
  }
  // The characters just typed go first, then, should that not do, the end of the text.
  for (size_t i = beforeCaret; i > 0 && total > kNameColumns; --i) {
    kept[i - 1] = false;
    total -= widths[i - 1];
  }
  for (size_t i = characters.size(); i > 0 && total > kNameColumns; --i) {
    if (kept[i - 1]) {
      kept[i - 1] = false;
      total -= widths[i - 1];
    }
  }
  std::string name;
  size_t newCaret = 0;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (!kept[i]) continue;
    name += characters[i];
    if (i < beforeCaret) newCaret = name.size();
  }
  caret = newCaret;
  return name;
}

}  // namespace halloffame
