#include "drawing/sound_effects.h"

#include "platform/sound/command_folder.h"

namespace drawing {
namespace {

void SendPlay(game::Game& g, int32_t effect, int32_t channel) {
  const std::string& alias =
      g.sound.SoundAlias[static_cast<size_t>(effect)][static_cast<size_t>(channel)];
  // The result is not looked at: a channel that failed to open just stays silent.
  g.platform->SendSoundCommand("Play " + alias + " from 0");
}

// Moves the effect's cursor on before playing, so the first play after start uses channel 1.
void PlayRotating(game::Game& g, int32_t effect, int32_t& cursor) {
  cursor = (cursor + 1) % kRotatingChannels;
  SendPlay(g, effect, cursor);
}

// Several objects may ask for the same sound in one frame; only the first request sounds.
void PlayOncePerFrame(game::Game& g, int32_t effect, int32_t& cursor, int32_t& lastFrame,
                      int32_t frame) {
  if (frame == lastFrame) {
    return;
  }
  lastFrame = frame;
  PlayRotating(g, effect, cursor);
}

}  // namespace

std::string SoundAliasName(int32_t effect, int32_t channel) {
  return std::to_string(effect) + "_" + std::to_string(channel);
}

void OpenSoundCopies(game::Game& g, const std::string& fileName, int32_t effect,
                     int32_t lastChannel) {
  for (int32_t channel = 0; channel <= lastChannel; ++channel) {
    OpenSoundAlias(g, fileName, effect, channel);
  }
}

void OpenSoundAlias(game::Game& g, const std::string& fileName, int32_t effect, int32_t channel) {
  // Outside the alias table there is no channel to record.
  if (effect < 0 || effect >= kSoundEffects || channel < 0 || channel >= kSoundChannelColumns) {
    return;
  }
  const std::string alias = SoundAliasName(effect, channel);
  // A folder with a double quote in its name cannot stand between the command's quotes; it is
  // named another way for as long as the command runs.
  const sound::CommandFolder folder(g.sound.SeDir);
  g.platform->SendSoundCommand("Open \"" + folder.Prefix() + fileName + "\" alias " + alias);
  // Recorded whatever the open did, so later plays of a failed channel fail quietly too.
  g.sound.SoundAlias[static_cast<size_t>(effect)][static_cast<size_t>(channel)] = alias;
}

void CloseAllSounds(game::Game& g) { g.platform->SendSoundCommand("close all"); }

void PlaySeStart(game::Game& g) { SendPlay(g, kSeStart, 0); }
void PlaySeCng(game::Game& g) { SendPlay(g, kSeCng, 0); }
void PlaySeGat(game::Game& g) { PlayRotating(g, kSeGat, g.sound.GatChannel); }
void PlaySeLas(game::Game& g) { PlayRotating(g, kSeLas, g.sound.LasChannel); }
void PlaySeBab(game::Game& g) { PlayRotating(g, kSeBab, g.sound.BabChannel); }

void PlaySeWh(game::Game& g, int32_t frame) {
  PlayOncePerFrame(g, kSeWh, g.sound.WhChannel, g.sound.WhLastFrame, frame);
}

// The frame number is taken by every effect alike; explosions and the extra life play each time.
void PlaySeBk1(game::Game& g, int32_t /*frame*/) { PlayRotating(g, kSeBk1, g.sound.Bk1Channel); }
void PlaySeBk2(game::Game& g, int32_t /*frame*/) { PlayRotating(g, kSeBk2, g.sound.Bk2Channel); }
void PlaySeBk3(game::Game& g, int32_t /*frame*/) { PlayRotating(g, kSeBk3, g.sound.Bk3Channel); }
void PlaySeAdd(game::Game& g, int32_t /*frame*/) { PlayRotating(g, kSeAdd, g.sound.AddChannel); }

void PlaySePu(game::Game& g, int32_t frame) {
  PlayOncePerFrame(g, kSePu, g.sound.PuChannel, g.sound.PuLastFrame, frame);
}

}  // namespace drawing
