#pragma once
// Start-up (the main window's Initialize event) and shutdown (its QueryUnload event), with the
// files the game cannot start without.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "drawing/sound_effects.h"
#include "game/game.h"

namespace shell {

enum class AssetFolder { Sound, Bitmap };

struct RequiredAsset {
  AssetFolder folder;
  std::string_view file;
};

// Tested in this order; the first one missing is the one reported.
inline constexpr std::array<RequiredAsset, 28> kRequiredAssets = {{
    {AssetFolder::Sound, "SE_Add.wav"},  {AssetFolder::Sound, "SE_Bab.wav"},
    {AssetFolder::Sound, "SE_Bk1.wav"},  {AssetFolder::Sound, "SE_Bk2.wav"},
    {AssetFolder::Sound, "SE_Bk3.wav"},  {AssetFolder::Sound, "SE_Cng.wav"},
    {AssetFolder::Sound, "SE_Gat.wav"},  {AssetFolder::Sound, "SE_Las.wav"},
    {AssetFolder::Sound, "SE_Pu.wav"},   {AssetFolder::Sound, "SE_Start.wav"},
    {AssetFolder::Sound, "SE_Wh.wav"},   {AssetFolder::Bitmap, "BG.bmp"},
    {AssetFolder::Bitmap, "bk1.bmp"},    {AssetFolder::Bitmap, "bk2.bmp"},
    {AssetFolder::Bitmap, "bk3.bmp"},    {AssetFolder::Bitmap, "bk4.bmp"},
    {AssetFolder::Bitmap, "bk5.bmp"},    {AssetFolder::Bitmap, "boss.bmp"},
    {AssetFolder::Bitmap, "bossc.bmp"},  {AssetFolder::Bitmap, "bossi.bmp"},
    {AssetFolder::Bitmap, "cloud1.bmp"}, {AssetFolder::Bitmap, "Jiki.bmp"},
    {AssetFolder::Bitmap, "pu.bmp"},     {AssetFolder::Bitmap, "teki0.bmp"},
    {AssetFolder::Bitmap, "teki2.bmp"},  {AssetFolder::Bitmap, "teki3.bmp"},
    {AssetFolder::Bitmap, "teki4.bmp"},  {AssetFolder::Bitmap, "text.bmp"},
}};

struct SoundFile {
  std::string_view file;
  int32_t effect;
  int32_t lastChannel;
};

// Opened in this order: 29 channels in all.
inline constexpr int32_t kLastRotatingChannel = drawing::kRotatingChannels - 1;
inline constexpr std::array<SoundFile, 11> kSoundFiles = {{
    {"SE_Start.wav", drawing::kSeStart, 0},
    {"SE_Cng.wav", drawing::kSeCng, 0},
    {"SE_Gat.wav", drawing::kSeGat, kLastRotatingChannel},
    {"SE_Las.wav", drawing::kSeLas, kLastRotatingChannel},
    {"SE_Bab.wav", drawing::kSeBab, kLastRotatingChannel},
    {"SE_Wh.wav", drawing::kSeWh, kLastRotatingChannel},
    {"SE_Bk1.wav", drawing::kSeBk1, kLastRotatingChannel},
    {"SE_Bk2.wav", drawing::kSeBk2, kLastRotatingChannel},
    {"SE_Bk3.wav", drawing::kSeBk3, kLastRotatingChannel},
    {"SE_Add.wav", drawing::kSeAdd, kLastRotatingChannel},
    {"SE_Pu.wav", drawing::kSePu, kLastRotatingChannel},
}};

// The application's title: the main window's caption and the caption of every start-up box.
inline constexpr std::string_view kAppTitle = "Quillon";
// The exit status of a start-up that stopped at one of its boxes.
constexpr int kStartupFailedExitCode = 1;

std::string MissingFileMessage(std::string_view path);
std::string BadScorePictureMessage(std::string_view bmpDir);
inline constexpr std::string_view kScoreTableUnreadableMessage = "得点データの読込に失敗しました。";

// The Initialize event of U1: folders, the asset checks, the score picture, the sounds, the pens
// and brushes, the panel arrays and the explosion templates. A failed check shows its box and
// ends the program before any window shows.
void InitializeMainForm(game::Game& g);
// The QueryUnload event of U1: releases everything, shows the cursor, writes the score picture
// and ends the program.
[[noreturn]] void ShutDown(game::Game& g);

}  // namespace shell
