// One save of the hall of fame in a process of its own, for the tests that run it as another
// user:  score_save_helper <bitmap folder, ending with '/'> <field 0> <field 1> <field 2> <field 3>
// Exits with 0 when the table was saved and 1 when not; the save itself says why on standard
// error.

#include <cstdio>

#include "game/game.h"
#include "halloffame/score_file.h"
#include "halloffame/score_test_support.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: score_save_helper BMPDIR SCORE NAME1 NAME2 NAME3\n");
    return 2;
  }
  halloffametest::ClockServices services;
  game::Game g(services);
  g.drawing.BmpDir = argv[1];
  g.hallOfFame.ScoreData = {argv[2], argv[3], argv[4], argv[5]};
  return halloffame::SaveScoreFile(g) ? 0 : 1;
}
