/*
 * Builds the fullest frame inside a running game, keeps a copy of it and plays it again on demand.
 * The HeavyFrame constructor runs the real frame loop for one frame, and a hook before that frame
 * calls HeavyState::SetUp, which lowers the boss, fills the pools and takes the copy. Playing a
 * frame changes the state, so each later Run needs a Restore before it to start from the same
 * point. Failures do not throw: they are left as text in the error string, to be read before
 * anything else is used.
 */
#include "soak/heavy_frame.h"

#include "combat/explosions.h"
#include "combat/items.h"
#include "combat/weapons.h"
#include "platform/services.h"
#include "shell/frame_loop.h"
#include "stage/boss.h"

namespace soak {

namespace {

// Well after the last lowering step, so the boss stays where it is.
constexpr int32_t kFightFrame = 12000;
constexpr int32_t kTopLevel = 4;

// The middle of cell i when extent is cut into n equal cells. For n = 20 and extent = 1701, i = 0
// gives 42.525 and i = 19 gives 1658.475, so nothing lands on either edge while i is within 0 to n
// - 1.
float Spread(int32_t i, int32_t n, int32_t extent) {
  return static_cast<float>(extent) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
}

template <size_t N>
bool AllSet(const std::array<bool, N>& flags) {
  for (const bool on : flags) {
    if (!on) {
      return false;
    }
  }
  return true;
}

// Empty when every pool the frame should fill is full and every boss part is in play.
std::string WhatIsNotFull(const game::Game& g) {
  // Only the first shortage found is named, so a pool later in the order may be short as well.
  const combat::CombatState& c = g.combat;
  const stage::StageState& s = g.stage;
  if (!AllSet(c.GatlingOn) || !AllSet(c.PlayerLaserOn) || !AllSet(c.BubbleOn)) {
    return "player shots";
  }
  // Explosions and items are placed through the game's own spawn functions, and FillPools does not
  // look at the outcome. A spawn that took no slot shows up only here.
  if (!AllSet(c.ExplosionOn)) {
    return "explosions";
  }
  if (!AllSet(c.ItemOn)) {
    return "items";
  }
  if (!AllSet(s.EnemyBulletOn) || !AllSet(s.BossShotOn) || !AllSet(s.EnemyLaserOn)) {
    return "enemy shots";
  }
  int32_t parts = 0;
  for (const auto& column : s.BossParts) {
    for (const stage::TBossPart& part : column) {
      parts += part.Active ? 1 : 0;
    }
  }
  // All but the 4 x 4 block of the core.
  if (parts != stage::kBossGrid * stage::kBossGrid - 16) {
    return "boss parts";
  }
  return {};
}

// The pools of player shots, explosions, items and enemy shots, full, spread over the play
// area.
void FillPools(game::Game& g) {
  // Shots are written straight into their slots, so this function must also set each live counter
  // to the number of flags it sets. The counters and flags have to agree after every frame.
  combat::CombatState& c = g.combat;
  stage::StageState& s = g.stage;
  const int32_t w = g.shell.PlayWidth;
  const int32_t h = g.shell.PlayHeight;
  // Enemy shots stay above the ship's rows, so the frame is one of play, not of a lost ship.
  const int32_t shotRows = h - 160;

  for (int32_t i = 0; i < combat::kGatlingSlots; ++i) {
    // Slots fill a grid of 20 columns by 5 rows while the velocity cycles through 11 fan entries.
    // Slot 47 gets column 7, row 2 and fan entry 3.
    const game::TVelocity v = combat::kGatlingFan[static_cast<size_t>(i % 11)];
    c.GatlingShots[static_cast<size_t>(i)] = {Spread(i % 20, 20, w), Spread(i / 20, 5, h), v.VX,
                                              v.VY};
    c.GatlingOn[static_cast<size_t>(i)] = true;
  }
  c.Weapons[0].ShotCount = combat::kGatlingSlots;
  for (int32_t i = 0; i < combat::kPlayerLaserSlots; ++i) {
    const auto x = static_cast<int32_t>(Spread(i, combat::kPlayerLaserSlots, w));
    c.PlayerLasers[static_cast<size_t>(i)] = {x, h / 4, h - 100, false};
    c.PlayerLaserOn[static_cast<size_t>(i)] = true;
  }
  c.Weapons[1].ShotCount = combat::kPlayerLaserSlots;
  for (int32_t i = 0; i < combat::kBubbleSlots; ++i) {
    const auto x = static_cast<int32_t>(Spread(i, combat::kBubbleSlots, w));
    // Three staggered rows 40 px apart: with a height of 1080 they lie at 540, 580 and 620.
    c.Bubbles[static_cast<size_t>(i)] = {x, h / 2 + 40 * (i % 3), 11, 44, false, false};
    c.BubbleOn[static_cast<size_t>(i)] = true;
  }
  c.Weapons[2].ShotCount = combat::kBubbleSlots;

  for (int32_t i = 0; i < combat::kExplosionSlots; ++i) {
    const auto x = static_cast<int32_t>(Spread(i % 10, 10, w));
    const auto y = static_cast<int32_t>(Spread(i / 10, 5, h));
    // The kind runs from 1 to 5 and starts over, so the pool holds a mix of explosions.
    combat::SpawnExplosion(g, x, y, 1 + i % 5, 0);
  }
  // With every weapon at its top level no item drops, so the levels step aside meanwhile.
  const std::array<combat::TWeapon, 3> weapons = c.Weapons;
  for (combat::TWeapon& weapon : c.Weapons) {
    weapon.Level = 0;
  }
  for (int32_t i = 0; i < combat::kItemSlots; ++i) {
    combat::SpawnItem(g, static_cast<int32_t>(Spread(i, combat::kItemSlots, w)), h / 3);
  }
  // Put back before SetUp takes its copy, so the frame is played at the real levels. The saved
  // array includes the ShotCount values set above.
  c.Weapons = weapons;

  for (int32_t i = 0; i < stage::kEnemyBulletSlots; ++i) {
    // With a height of 1080, shotRows is 920 and the lowest of the five rows lies at 828.
    s.EnemyBullets[static_cast<size_t>(i)] = {Spread(i % 20, 20, w), Spread(i / 20, 5, shotRows),
                                              1.5f, 3.0f};
    s.EnemyBulletOn[static_cast<size_t>(i)] = true;
  }
  s.EnemyShotCount[0] = stage::kEnemyBulletSlots;
  for (int32_t i = 0; i < stage::kBossShotSlots; ++i) {
    s.BossShots[static_cast<size_t>(i)] = {static_cast<int32_t>(Spread(i % 10, 10, w)),
                                           static_cast<int32_t>(Spread(i / 10, 5, shotRows)), -1.0f,
                                           4.0f, i};
    s.BossShotOn[static_cast<size_t>(i)] = true;
  }
  s.EnemyShotCount[1] = stage::kBossShotSlots;
  for (int32_t i = 0; i < stage::kEnemyLaserSlots; ++i) {
    const auto x = static_cast<int32_t>(Spread(i % 10, 10, w));
    const auto y = static_cast<int32_t>(Spread(i / 10, 5, shotRows));
    s.EnemyLasers[static_cast<size_t>(i)] = {x, y + 24, x, y, 0.0f, 8.0f, 4};
    s.EnemyLaserOn[static_cast<size_t>(i)] = true;
  }
  s.EnemyShotCount[2] = stage::kEnemyLaserSlots;
}

}  // namespace

// The two writes follow SetUpBoss so that they stand whatever state it sets: no rows left hidden,
// and the last row is the bottom one of the grid.
void LowerBossAtOnce(game::Game& g) {
  stage::SetUpBoss(g);
  g.stage.BossState[stage::kBossHidden] = 0;
  g.stage.BossState[stage::kBossLastRow] = stage::kBossGrid - 1;
}

// The key change at index 0 holds Z from the first frame on. The number of frames is left to the
// caller.
runner::RunOptions HeavyFrameOptions() {
  runner::RunOptions options;
  options.seed = 7;
  options.startFrame = kFightFrame;
  options.levels = std::array<int32_t, 3>{kTopLevel, kTopLevel, kTopLevel};
  options.script.changes[0] = {platform::kVkZ};
  return options;
}

std::string HeavyState::SetUp(game::Game& g) {
  LowerBossAtOnce(g);
  FillPools(g);
  // Copied after filling and before any step has run. The copy is taken even when the check at the
  // end reports a shortage, so the caller must look at the result.
  combat_ = g.combat;
  stage_ = g.stage;
  // Only these five fields of counters_ are filled. The live shell also holds the window and its
  // drawing objects, so counters_ must never be assigned back as a whole.
  counters_.FrameCount = g.shell.FrameCount;
  counters_.Score = g.shell.Score;
  counters_.Lives = g.shell.Lives;
  counters_.NextExtendScore = g.shell.NextExtendScore;
  counters_.DeathTimer = g.shell.DeathTimer;
  random_ = g.random;
  return WhatIsNotFull(g);
}

// Needs an earlier SetUp, and can be repeated since it leaves the copy unchanged. A further shell
// field that alters the picture must be added both here and in SetUp.
void HeavyState::Restore(game::Game& g) const {
  g.combat = combat_;
  g.stage = stage_;
  g.shell.FrameCount = counters_.FrameCount;
  g.shell.Score = counters_.Score;
  g.shell.Lives = counters_.Lives;
  g.shell.NextExtendScore = counters_.NextExtendScore;
  g.shell.DeathTimer = counters_.DeathTimer;
  // The same random state makes each replay draw the same numbers, and so the same picture.
  g.random = random_;
}

HeavyFrame::HeavyFrame(int32_t screenWidth, int32_t screenHeight,
                       const std::string& programFolder) {
  runner::RunOptions options = HeavyFrameOptions();
  options.screenWidth = screenWidth;
  options.screenHeight = screenHeight;
  options.programFolder = programFolder;
  options.frames = 1;
  options.digests = true;
  options.beforeFrame = [this](game::Game& g, int32_t frame) {
    // This index counts from 0 within the run, although the game's FrameCount starts at 12000.
    if (frame == 0) {
      if (const std::string missing = state_.SetUp(g); !missing.empty()) {
        error_ = "the heavy frame lacks " + missing;
      }
    }
  };
  runner_ = std::make_unique<runner::GameRunner>(options);
  const runner::RunResult result = runner_->Run();
  // A shortage is reported ahead of any fault of the run itself. On both error paths the loop
  // digest stays 0.
  if (!error_.empty()) {
    return;
  }
  if (result.end != runner::RunEnd::Frames || result.digests.size() != 1) {
    error_ =
        std::string("the frame loop did not play the frame: ") + runner::RunEndName(result.end);
    return;
  }
  loopDigest_ = result.digests[0];
  // Held again for the frames played outside the loop.
  Services().PressKey(platform::kVkZ);
}

void HeavyFrame::Restore() {
  state_.Restore(Game());
  // Keeps the list of sound commands from growing over a long series of replays.
  Services().ClearSoundCommands();
}

// Bypasses the loop, so neither the hook nor the digest option applies. A caller who wants to
// compare pictures takes the digest afterwards.
void HeavyFrame::Run() {
  game::Game& g = Game();
  shell::RunFrameSteps(g);
  shell::PresentFrame(g);
}

}  // namespace soak
