#pragma once
// Keeps the ALSA library from printing its own error lines to standard error (eight of them on
// a machine without a sound card) while SDL tries to open the audio device through it. The
// library is reached with dlopen, under the name SDL loads it by, so that SDL's copy and ours
// are one and no build dependency is added; without the library this does nothing.

namespace sound {

class QuietAlsaErrors {
 public:
  QuietAlsaErrors();
  // Gives ALSA back its own handler and lets the library go.
  ~QuietAlsaErrors();
  QuietAlsaErrors(const QuietAlsaErrors&) = delete;
  QuietAlsaErrors& operator=(const QuietAlsaErrors&) = delete;

  // Whether the library was there to be quietened.
  bool Active() const { return library_ != nullptr; }

 private:
  void* library_ = nullptr;
};

}  // namespace sound
