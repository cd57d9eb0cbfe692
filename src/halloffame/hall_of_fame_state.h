#pragma once
// State of the hall of fame: the score table and the winner's name dialog.

#include <string>
#include <vector>

namespace ui {
class Form;
class TextBox;
}  // namespace ui

namespace halloffame {

struct HallOfFameState {
  // Index 0: the high score as decimal text; 1 to 3: the last three winners, newest first.
  std::vector<std::string> ScoreData{"0", "", "", ""};

  // The winner's name dialog and its text box.
  ui::Form* U2 = nullptr;
  ui::TextBox* Text1 = nullptr;
};

}  // namespace halloffame
