#pragma once
// The winner's name dialog U2: asks for the winner's name after a clear and puts it at the head
// of the winners' table and the side panel.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/game.h"
#include "platform/gdi/gdi.h"

namespace halloffame {

// The widest name the side panel's winner labels show on their one line: a full-width
// character (and the full-width comma a "," becomes) takes two columns, any other one.
constexpr int32_t kNameColumns = 12;

// Makes the form U2 with its controls and events, not yet loaded. `background` is the dialog's
// 640 x 422 picture; it stays the caller's and must outlive the dialog.
ui::Form& CreateNameDialog(game::Game& g, gdi::HBitmap background);

// The dialog's events.
void NameDialogActivate(game::Game& g);
void Command1Click(game::Game& g);
void NameDialogQueryUnload(game::Game& g, bool& cancel);

// Reads Text1 and, unless it is empty, puts the name at the head of ScoreData(1) to (3) with
// every "," turned into "，", and shows the three names in Win1Name to Win3Name.
void RecordWinnerName(game::Game& g);

// The columns a name takes on the panel.
int32_t NameColumns(std::string_view utf8);
// The text cut to kNameColumns by dropping the characters just before the caret (the ones just
// typed); the caret (a byte offset) follows.
std::string FitNameToPanel(std::string_view utf8, size_t& caret);

}  // namespace halloffame
