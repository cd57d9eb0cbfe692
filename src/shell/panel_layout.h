#pragma once
// Where the side panel's controls sit: each control's Left is the window's width less its
// distance k from the right edge; Top and size are the design values (twips).

#include <array>
#include <string_view>

#include "platform/gdi/gdi.h"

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

// The three weapon rows: title, "Level" label, digit, gauge, the five boxes, and the colour of
// the row's texts and gauge.
struct WeaponRow {
  std::string_view title;
  std::string_view titleLabel;
  std::string_view levelLabel;
  std::string_view digit;
  std::string_view gauge;
  std::array<std::string_view, 5> boxes;
  gdi::ColorRef colour;
};

inline constexpr std::array<WeaponRow, 3> kWeaponRows = {{
    {"Gatling",
     "Label43",
     "Label40",
     "LV0",
     "bar0",
     {"Label20", "Label21", "Label22", "Label23", "Label24"},
     0x00C0C0FF},
    {"Laser",
     "Label13",
     "Label12",
     "LV1",
     "bar1",
     {"Label26", "Label25", "Label27", "Label28", "Label29"},
     0x00FFFFC0},
    {"Bubble",
     "Label18",
     "Label17",
     "LV2",
     "bar2",
     {"Label31", "Label30", "Label32", "Label33", "Label34"},
     0x0080FFFF},
}};

// Distance of Picture1's right edge from the window's right edge, and its fixed Left.
constexpr float kPicture1WidthCut = 3150;
constexpr float kPicture1Left = -120;
// The panel's width in pixels: what the play area leaves of the window.
constexpr float kPanelPixels = 219;

}  // namespace shell
