#pragma once
// The eleven sound effects, each opened once at start-up on one or three channels. The frequent
// ones rotate over three channels so up to three overlap; hit and item play once per frame.

#include <cstdint>
#include <string>

#include "game/game.h"

namespace drawing {

// Effects by number: the row of SoundAlias, and the number that starts each of its aliases.
inline constexpr int32_t kSeStart = 0;
inline constexpr int32_t kSeCng = 1;
inline constexpr int32_t kSeGat = 2;
inline constexpr int32_t kSeLas = 3;
inline constexpr int32_t kSeBab = 4;
inline constexpr int32_t kSeWh = 5;
inline constexpr int32_t kSeBk1 = 6;
inline constexpr int32_t kSeBk2 = 7;
inline constexpr int32_t kSeBk3 = 8;
inline constexpr int32_t kSeAdd = 9;
inline constexpr int32_t kSePu = 10;
static_assert(kSePu + 1 == kSoundEffects);

// The channels the frequent effects turn over; the start and change sounds have one.
inline constexpr int32_t kRotatingChannels = 3;

// The alias a channel of an effect is opened and played under: "<effect>_<channel>".
std::string SoundAliasName(int32_t effect, int32_t channel);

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
