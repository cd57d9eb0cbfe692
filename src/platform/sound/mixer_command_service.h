#pragma once
// The command-string sound service over SDL2_mixer: "Open "path" alias name" loads a WAV onto a
// mixer channel of its own, "Play name from 0" restarts that channel and returns at once,
// "close all" stops and frees everything. The audio device opens with the first Open. Without a
// device, or with a missing or unplayable file, commands fail with a non-zero code; that the
// sound is off, and why, is said once on standard error, and the audio libraries' own lines
// about it are kept back where they let us.
//
// SDL_mixer has one mixer per process, so keep one service alive at a time.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace sound {

class QuietAlsaErrors;

// Result codes of Send.
enum SoundError : uint32_t {
  kSoundOk = 0,
  kSoundBadCommand = 1,      // not one of the three commands
  kSoundNoDevice = 2,        // the audio device could not be opened
  kSoundFileUnusable = 3,    // missing, unreadable or not a sound we can decode
  kSoundDuplicateAlias = 4,  // Open with an alias that is already open
  kSoundUnknownAlias = 5,    // Play of an alias that is not open
  kSoundPlayFailed = 6,      // the mixer refused to start the channel
};

class MixerCommandService {
 public:
  // Channels made ready when the device opens: one for each of the game's 29 aliases.
  static constexpr int kInitialChannels = 29;

  MixerCommandService();
  ~MixerCommandService();
  MixerCommandService(const MixerCommandService&) = delete;
  MixerCommandService& operator=(const MixerCommandService&) = delete;

  // Returns kSoundOk (0) on success, another SoundError otherwise. Never throws, never waits for
  // a sound.
  uint32_t Send(const std::string& command);

  // Aliases now open (for tests and diagnostics).
  size_t OpenCount() const { return devices_.size(); }

 private:
  struct Device {
    std::string alias;
    std::string path;
    // Shared by every alias opened from the same file: the sound is read and decoded once.
    Mix_Chunk* chunk = nullptr;
    int channel = 0;
  };
  enum class AudioState { kClosed, kOpen, kFailed };

  uint32_t Open(const std::string& path, const std::string& alias);
  uint32_t Play(const std::string& alias);
  uint32_t CloseAll();
  bool EnsureAudio();
  void SayOnce(const std::string& why);
  int FreeChannel();

  AudioState audio_ = AudioState::kClosed;
  int channelCount_ = 0;
  std::vector<Device> devices_;
  // Held while SDL has the audio subsystem up, so that ALSA stays quiet as long as it is used.
  std::unique_ptr<QuietAlsaErrors> quietAlsa_;
  bool saidSoundIsOff_ = false;
};

}  // namespace sound
