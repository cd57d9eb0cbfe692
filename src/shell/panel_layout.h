#pragma once
// Where the side panel's controls sit: each control's Left is the window's width less its
// distance k from the right edge; Top and size are the design values (twips).

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>

#include "platform/gdi/gdi.h"
#include "shell/shell_state.h"

namespace shell {

struct PanelPlace {
  std::string_view name;
  float k;
  float top;
  float width;
  float height;
};

inline constexpr std::array<PanelPlace, 39> kPanelPlaces = {{
    {"J1", 3000, 210, 480, 510},        {"J2", 2500, 210, 480, 510},
    {"J3", 2000, 210, 480, 510},        {"J4", 1500, 210, 480, 510},
    {"J5", 1000, 210, 480, 510},        {"Cur", 3020, 800, 2520, 700},
    {"Label43", 2900, 830, 900, 300},   {"Label40", 1500, 830, 690, 300},
    {"LV0", 850, 830, 300, 300},        {"bar0", 2960, 1100, 2400, 270},
    {"Label20", 2960, 1100, 480, 270},  {"Label21", 2480, 1100, 480, 270},
    {"Label22", 2000, 1100, 480, 270},  {"Label23", 1520, 1100, 480, 270},
    {"Label24", 1040, 1100, 480, 270},  {"Label13", 2900, 1530, 855, 255},
    {"Label12", 1500, 1530, 690, 300},  {"LV1", 850, 1530, 300, 300},
    {"bar1", 2960, 1800, 2400, 270},    {"Label26", 2960, 1800, 480, 270},
    {"Label25", 2480, 1800, 480, 270},  {"Label27", 2000, 1800, 480, 270},
    {"Label28", 1520, 1800, 480, 270},  {"Label29", 1040, 1800, 480, 270},
    {"Label18", 2900, 2230, 855, 255},  {"Label17", 1500, 2230, 690, 255},
    {"LV2", 850, 2230, 300, 300},       {"bar2", 2960, 2500, 2400, 270},
    {"Label31", 2960, 2500, 480, 270},  {"Label30", 2480, 2500, 480, 270},
    {"Label32", 2000, 2500, 480, 270},  {"Label33", 1520, 2500, 480, 270},
    {"Label34", 1040, 2500, 480, 270},  {"Label9", 2960, 3000, 1300, 375},
    {"Label10", 1590, 3000, 990, 255},  {"Label8", 3000, 3420, 1300, 255},
    {"Frame2", 1620, 3270, 1110, 495},  {"Frame3", 3000, 3840, 2500, 1650},
    {"Frame1", 3000, 5600, 2500, 4000},
}};

// Each place names one control, and the set-up keeps that control where the place stands.
consteval bool EveryPlaceNamedOnce() {
  for (size_t i = 0; i < kPanelPlaces.size(); ++i) {
    if (kPanelPlaces[i].name.empty()) {
      return false;
    }
    for (size_t j = 0; j < i; ++j) {
      if (kPanelPlaces[j].name == kPanelPlaces[i].name) {
        return false;
      }
    }
  }
  return true;
}
static_assert(EveryPlaceNamedOnce());
static_assert(kPanelPlaces.size() == std::tuple_size_v<decltype(ShellState::PanelControls)>);

// The place of a panel control, found when the program is compiled: a name the table lacks does
// not compile.
consteval const PanelPlace* PlaceOf(std::string_view name) {
  for (const PanelPlace& place : kPanelPlaces) {
    if (place.name == name) {
      return &place;
    }
  }
  throw "not a control of the panel table";
}

// Where a place stands in the table, which is where its control is kept (ShellState).
constexpr size_t PanelIndex(const PanelPlace* place) {
  return static_cast<size_t>(place - kPanelPlaces.data());
}

inline constexpr std::array<const PanelPlace*, 5> kLifeIconPlaces = {
    PlaceOf("J1"), PlaceOf("J2"), PlaceOf("J3"), PlaceOf("J4"), PlaceOf("J5")};

// The three weapon rows: title, "Level" label, digit, gauge, the five boxes, and the colour of
// the row's texts and gauge.
struct WeaponRow {
  std::string_view title;
  const PanelPlace* titleLabel;
  const PanelPlace* levelLabel;
  const PanelPlace* digit;
  const PanelPlace* gauge;
  std::array<const PanelPlace*, 5> boxes;
  gdi::ColorRef colour;
};

inline constexpr std::array<WeaponRow, 3> kWeaponRows = {{
    {"Gatling",
     PlaceOf("Label43"),
     PlaceOf("Label40"),
     PlaceOf("LV0"),
     PlaceOf("bar0"),
     {PlaceOf("Label20"), PlaceOf("Label21"), PlaceOf("Label22"), PlaceOf("Label23"),
      PlaceOf("Label24")},
     0x00C0C0FF},
    {"Laser",
     PlaceOf("Label13"),
     PlaceOf("Label12"),
     PlaceOf("LV1"),
     PlaceOf("bar1"),
     {PlaceOf("Label26"), PlaceOf("Label25"), PlaceOf("Label27"), PlaceOf("Label28"),
      PlaceOf("Label29")},
     0x00FFFFC0},
    {"Bubble",
     PlaceOf("Label18"),
     PlaceOf("Label17"),
     PlaceOf("LV2"),
     PlaceOf("bar2"),
     {PlaceOf("Label31"), PlaceOf("Label30"), PlaceOf("Label32"), PlaceOf("Label33"),
      PlaceOf("Label34")},
     0x0080FFFF},
}};

// Distance of Picture1's right edge from the window's right edge, and its fixed Left.
constexpr float kPicture1WidthCut = 3150;
constexpr float kPicture1Left = -120;
// The panel's width in pixels: what the play area leaves of the window.
constexpr float kPanelPixels = 219;

}  // namespace shell
