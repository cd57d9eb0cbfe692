#include "platform/sound/mixer_command_service.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/sound/alsa_quiet.h"
#include "platform/sound/sound_command.h"
#include "platform/stderr_line.h"

namespace sound {
namespace {

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// Small enough that a shot is heard in the frame it is fired (about 23 ms at 44.1 kHz).
constexpr int kChunkFrames = 1024;

}  // namespace

MixerCommandService::MixerCommandService() = default;

MixerCommandService::~MixerCommandService() { CloseAll(); }

uint32_t MixerCommandService::Send(const std::string& command) {
  const std::optional<SoundCommand> parsed = ParseSoundCommand(command);
  if (!parsed) {
    return kSoundBadCommand;
  }
  switch (parsed->verb) {
    case SoundVerb::kOpen:
      return Open(parsed->path, parsed->alias);
    case SoundVerb::kPlay:
      return Play(parsed->alias);
    case SoundVerb::kCloseAll:
      return CloseAll();
  }
  return kSoundBadCommand;
}

bool MixerCommandService::EnsureAudio() {
  if (audio_ == AudioState::kOpen) {
    return true;
  }
  if (audio_ == AudioState::kFailed) {
    return false;
  }
  audio_ = AudioState::kFailed;
  quietAlsa_ = std::make_unique<QuietAlsaErrors>();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SayOnce(SDL_GetError());
    quietAlsa_.reset();
    return false;
  }
  if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kChunkFrames) != 0) {
    const std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SayOnce(why);
    quietAlsa_.reset();
    return false;
  }
  channelCount_ = Mix_AllocateChannels(kInitialChannels);
  // Nothing else of ours plays on these channels, so none is ever held back for groups.
  Mix_ReserveChannels(0);
  audio_ = AudioState::kOpen;
  return true;
}

// The game goes on without sound; one line says so, however many channels then fail to open.
void MixerCommandService::SayOnce(const std::string& why) {
  if (saidSoundIsOff_) {
    return;
  }
  saidSoundIsOff_ = true;
  platform::SayOnStderr("sound is off: " + (why.empty() ? std::string("no audio device") : why));
}

int MixerCommandService::FreeChannel() {
  for (int c = 0; c < channelCount_; ++c) {
    const bool taken = std::any_of(devices_.begin(), devices_.end(),
                                   [c](const Device& d) { return d.channel == c; });
    if (!taken) {
      return c;
    }
  }
  // More aliases than channels: grow the mixer by one.
  channelCount_ = Mix_AllocateChannels(channelCount_ + 1);
  return channelCount_ - 1;
}

uint32_t MixerCommandService::Open(const std::string& path, const std::string& alias) {
  if (!EnsureAudio()) {
    return kSoundNoDevice;
  }
  const bool duplicate = std::any_of(devices_.begin(), devices_.end(),
                                     [&alias](const Device& d) { return d.alias == alias; });
  if (duplicate) {
    return kSoundDuplicateAlias;
  }
  const auto sameFile = std::find_if(devices_.begin(), devices_.end(),
                                     [&path](const Device& d) { return d.path == path; });
  Mix_Chunk* chunk = sameFile != devices_.end() ? sameFile->chunk : Mix_LoadWAV(path.c_str());
  if (chunk == nullptr) {
    return kSoundFileUnusable;
  }
  devices_.push_back(Device{alias, path, chunk, FreeChannel()});
  return kSoundOk;
}

uint32_t MixerCommandService::Play(const std::string& alias) {
  if (audio_ != AudioState::kOpen) {
    return kSoundNoDevice;
  }
  const auto device = std::find_if(devices_.begin(), devices_.end(),
                                   [&alias](const Device& d) { return d.alias == alias; });
  if (device == devices_.end()) {
    return kSoundUnknownAlias;
  }
  // Playing on a busy channel stops it first, so this restarts the sound from its beginning.
  if (Mix_PlayChannel(device->channel, device->chunk, 0) < 0) {
    return kSoundPlayFailed;
  }
  return kSoundOk;
}

uint32_t MixerCommandService::CloseAll() {
  const bool failed = audio_ == AudioState::kFailed;
  if (audio_ == AudioState::kOpen) {
    Mix_HaltChannel(-1);
    std::vector<Mix_Chunk*> chunks;
    for (const Device& d : devices_) {
      if (std::find(chunks.begin(), chunks.end(), d.chunk) == chunks.end()) {
        chunks.push_back(d.chunk);
      }
    }
    for (Mix_Chunk* chunk : chunks) {
      Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  quietAlsa_.reset();
  devices_.clear();
  channelCount_ = 0;
  // The next Open tries the device again.
  audio_ = AudioState::kClosed;
  return failed ? kSoundNoDevice : kSoundOk;
}

}  // namespace sound
