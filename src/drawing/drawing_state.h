#pragma once
// State of the drawing and sound layer: the two release lists, the sprite-set record and the
// sound channel table with its cursors.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"

namespace drawing {

// A colour-keyed sheet as three device contexts (see LoadSprite).
struct TSpriteSet {
  gdi::Hdc ImageDC = gdi::kNullHandle;
  gdi::Hdc InvMaskDC = gdi::kNullHandle;
  gdi::Hdc MaskDC = gdi::kNullHandle;
};

struct DrawingState {
  // Every handle made through this layer, in order of creation, freed only at exit.
  std::vector<gdi::Hdc> DCList;
  std::vector<gdi::HGdiObj> GdiObjectList;
  // The DC every surface is made compatible with (the main window's) and the back buffer that
  // DrawCircle, DrawLine and DrawPolyline draw on (Picture2's DC). Set by the shell.
  gdi::Hdc ScreenDC = gdi::kNullHandle;
  gdi::Hdc BackBufferDC = gdi::kNullHandle;
  // The bitmap folder, ending with '/'.
  std::string BmpDir;
};

constexpr int kSoundEffects = 11;
constexpr int kSoundChannelColumns = 5;

struct SoundState {
  std::string SeDir;  // the sound folder, ending with '/'
  std::array<std::array<std::string, kSoundChannelColumns>, kSoundEffects> SoundAlias{};
  int32_t GatChannel = 0;
  int32_t LasChannel = 0;
  int32_t BabChannel = 0;
  int32_t WhChannel = 0;
  int32_t Bk1Channel = 0;
  int32_t Bk2Channel = 0;
  int32_t Bk3Channel = 0;
  int32_t AddChannel = 0;
  int32_t PuChannel = 0;
  int32_t WhLastFrame = 0;
  int32_t PuLastFrame = 0;
};

}  // namespace drawing
