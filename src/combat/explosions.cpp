#include "combat/explosions.h"

#include <array>

#include "combat/items.h"
#include "drawing/sprites.h"
#include "game/numbers.h"

namespace combat {

namespace {

// Each animation frame of a sheet shows for this many game frames.
constexpr int32_t kTicksPerFrame = 3;

struct Template {
  int32_t halfSize;
  int32_t lastFrame;
};

// Kinds 1 to 5: bk1.bmp to bk5.bmp, one row of square frames of side 2 x halfSize.
constexpr std::array<Template, 5> kTemplates = {{
    {18, 9},
    {64, 9},
    {32, 14},
    {20, 8},
    {32, 15},
}};

}  // namespace

void InitExplosionTypes(game::Game& g) {
  for (int32_t kind = 1; kind <= 5; ++kind) {
    TExplosion& t = g.combat.ExplosionType[static_cast<size_t>(kind)];
    const Template& src = kTemplates[static_cast<size_t>(kind - 1)];
    t.Kind = kind;
    t.Tick = 0;
    t.HalfSize = src.halfSize;
    t.LastFrame = src.lastFrame;
  }
}

void SpawnExplosion(game::Game& g, int32_t x, int32_t y, int32_t kind, int32_t dropChance) {
  CombatState& c = g.combat;
  if (kind < 0 || static_cast<size_t>(kind) >= c.ExplosionType.size()) {
    return;
  }
  for (size_t i = 0; i < c.Explosions.size(); ++i) {
    if (c.ExplosionOn[i]) {
      continue;
    }
    c.ExplosionOn[i] = true;
    TExplosion& e = c.Explosions[i];
    e = c.ExplosionType[static_cast<size_t>(kind)];
    e.X = x;
    e.Y = y;
    e.DropChance = dropChance;
    return;
  }
}

void UpdateExplosions(game::Game& g) {
  CombatState& c = g.combat;
  for (size_t i = 0; i < c.Explosions.size(); ++i) {
    if (!c.ExplosionOn[i]) {
      continue;
    }
    TExplosion& e = c.Explosions[i];
    const int32_t side = 2 * e.HalfSize;
    const int32_t frame = game::FloorToInt(static_cast<double>(e.Tick) / kTicksPerFrame);
    drawing::DrawSprite(g.drawing.BackBufferDC, e.X - e.HalfSize, e.Y - e.HalfSize, side, side,
                        g.shell.SprBlast[static_cast<size_t>(e.Kind)], side * frame, 0);
    if (e.Tick == e.LastFrame * kTicksPerFrame + kTicksPerFrame - 1) {
      c.ExplosionOn[i] = false;
      // The draw is taken for every explosion that ends, whatever its chance.
      const double u = g.random.Next();
      if (u * e.DropChance < 1.0) {
        SpawnItem(g, e.X - e.HalfSize, e.Y - e.HalfSize);
      }
    } else {
      e.Tick += 1;
    }
  }
}

}  // namespace combat
