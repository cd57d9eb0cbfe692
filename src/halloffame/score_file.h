#pragma once
// The score table in and out of the score picture: read once at start-up, written at exit.

#include <string_view>

#include "game/game.h"

namespace halloffame {

// Encodes ScoreData(0) to (3) into the score picture and rewrites the file, with a new code
// table. False when nothing was written: the picture could not be read, the table would run
// past its areas, or the file could not be replaced; the old file is then as it was, and one
// line on standard error says that the hall of fame was not saved and why.
bool SaveScoreFile(game::Game& g);

// Decodes the score picture into ScoreData; false when it holds no valid table. A table of
// fewer than four fields loads with the missing ones empty.
bool LoadScoreFile(game::Game& g);

// The grid part of a save: the code table, the marker, the decoys and the streams of the text
// `s` (the joined table) go into the grid read from the picture; ScoreTableFits(s) must hold.
void EncodeScoreText(game::Game& g, std::string_view s);

// The grid part of a load: decodes the grid read from the picture into ScoreData.
bool DecodeScoreGrid(game::Game& g);

// Whether a table of these four fields fits the picture's areas.
bool ScoreTableFits(std::string_view joinedTable);

}  // namespace halloffame
