// The benchmark's heaviest frame is the frame loop's own: played outside the loop after a
// Restore, it draws the very picture the loop drew, again and again, and makes no graphics
// objects.

#include "soak/heavy_frame.h"

#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"

namespace {

struct Screen {
  int32_t width;
  int32_t height;
  int32_t playWidth;
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.width << 'x' << s.height; }

class HeavyFrameTest : public ::testing::TestWithParam<Screen> {};

TEST_P(HeavyFrameTest, OutsideTheLoopDrawsTheLoopsFrame) {
  soak::HeavyFrame frame(GetParam().width, GetParam().height, "");
  ASSERT_EQ(frame.Error(), "");
  game::Game& g = frame.Game();
  EXPECT_EQ(g.shell.PlayWidth, GetParam().playWidth);
  const gdi::HandleCounts before = gdi::CountLiveHandles();
  for (int run = 0; run < 3; ++run) {
    frame.Restore();
    frame.Run();
    EXPECT_EQ(runner::DigestBitmap(g.shell.Picture2->Bitmap()), frame.LoopDigest()) << run;
    // Still a frame of play: the ship is there and the boss fights on.
    EXPECT_TRUE(g.combat.PlayerAlive);
    EXPECT_FALSE(g.stage.BossDefeated);
  }
  // Frames draw with the pens, brushes and surfaces made before: they make no new ones.
  const gdi::HandleCounts after = gdi::CountLiveHandles();
  EXPECT_EQ(after.dcs, before.dcs);
  EXPECT_EQ(after.bitmaps, before.bitmaps);
  EXPECT_EQ(after.pens, before.pens);
  EXPECT_EQ(after.brushes, before.brushes);
}

INSTANTIATE_TEST_SUITE_P(Screens, HeavyFrameTest,
                         ::testing::Values(Screen{1920, 1080, 1701}, Screen{1024, 768, 805}),
                         [](const ::testing::TestParamInfo<Screen>& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
