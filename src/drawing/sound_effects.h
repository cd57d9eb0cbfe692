#pragma once
// The eleven sound effects, each opened once at start-up on one or three channels. The frequent
// ones rotate over three channels so up to three overlap; hit and item play once per frame.

#include <cstdint>
#include <string>

#include "game/game.h"

namespace drawing {

void OpenSoundCopies(game::Game& g, const std::string& fileName, int32_t effect,
                     int32_t lastChannel);
void OpenSoundAlias(game::Game& g, const std::string& fileName, int32_t effect, int32_t channel);
void CloseAllSounds(game::Game& g);

void PlaySeStart(game::Game& g);
void PlaySeCng(game::Game& g);
void PlaySeGat(game::Game& g);
void PlaySeLas(game::Game& g);
void PlaySeBab(game::Game& g);
void PlaySeWh(game::Game& g, int32_t frame);
void PlaySeBk1(game::Game& g, int32_t frame);
void PlaySeBk2(game::Game& g, int32_t frame);
void PlaySeBk3(game::Game& g, int32_t frame);
void PlaySeAdd(game::Game& g, int32_t frame);
void PlaySePu(game::Game& g, int32_t frame);

}  // namespace drawing
