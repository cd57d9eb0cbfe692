/*
 * Builds one line of JSON by appending to a string in a fixed member order, so equal states give
 * equal text and two dumps can be compared as plain strings. DumpState reads the shell, combat and
 * stage states through const references and passes their arrays to helpers that write a pool, a
 * list of integers, the snakes or the boss grid. Pool skips the slots that are off and lets
 * overload resolution pick the Fields writer for the record type. Json places the commas, so the
 * writers need only keep their brackets paired.
 */
#include "runner/state_dump.h"

#include <cstdio>
#include <string_view>

namespace runner {

namespace {

// An append-only JSON writer whose one piece of state is whether the next item needs a comma
// before it. Open('{'), Int("X", 5), Int("Y", 7), Close('}') gives {"X":5,"Y":7}: the second key
// finds first_ false and writes the comma. Bracket pairing is not checked.
class Json {
 public:
  void Open(char bracket) {
    Comma();
    out_ += bracket;
    first_ = true;
  }
  void Close(char bracket) {
    out_ += bracket;
    // Needed for an empty container too: after [] the next sibling must still get its comma.
    first_ = false;
  }
  // The key is copied without escaping, so it must hold no quote, backslash or control character.
  void Key(std::string_view key) {
    Comma();
    out_ += '"';
    out_ += key;
    out_ += "\":";
    // The value that follows calls Comma itself; this keeps it from writing one right after the
    // colon.
    first_ = true;
  }
  void Int(int64_t v) {
    Comma();
    out_ += std::to_string(v);
  }
  void Bool(bool v) {
    Comma();
    out_ += v ? "true" : "false";
  }
  void Float(double v) {
    Comma();
    char buffer[32];
    // Nine significant digits are enough to tell any two 32-bit floats apart: 0.1f is written as
    // 0.100000001. A double that needs more digits would be rounded.
    std::snprintf(buffer, sizeof buffer, "%.9g", v);
    out_ += buffer;
  }
  void Int(std::string_view key, int64_t v) {
    Key(key);
    Int(v);
  }
  void Bool(std::string_view key, bool v) {
    Key(key);
    Bool(v);
  }
  void Float(std::string_view key, double v) {
    Key(key);
    Float(v);
  }
  const std::string& Text() const { return out_; }

 private:
  void Comma() {
    if (!first_) {
      out_ += ',';
    }
    first_ = false;
  }
  std::string out_;
  bool first_ = true;
};

// Field writers, one per record type.
void Fields(Json& j, const combat::TGatlingShot& s) {
  j.Float("X", s.X);
  j.Float("Y", s.Y);
  j.Float("VX", s.VX);
  j.Float("VY", s.VY);
}
void Fields(Json& j, const combat::TPlayerLaser& s) {
  j.Int("X", s.X);
  j.Int("Top", s.Top);
  j.Int("Bottom", s.Bottom);
  j.Bool("HitThisFrame", s.HitThisFrame);
}
void Fields(Json& j, const combat::TBubble& s) {
  j.Int("X", s.X);
  j.Int("Y", s.Y);
  j.Int("Size", s.Size);
  j.Int("Radius", s.Radius);
  j.Bool("Growing", s.Growing);
  j.Bool("HitThisFrame", s.HitThisFrame);
}
void Fields(Json& j, const combat::TExplosion& s) {
  j.Int("Kind", s.Kind);
  j.Int("X", s.X);
  j.Int("Y", s.Y);
  j.Int("HalfSize", s.HalfSize);
  j.Int("Tick", s.Tick);
  j.Int("LastFrame", s.LastFrame);
  j.Int("DropChance", s.DropChance);
}
void Fields(Json& j, const combat::TItem& s) {
  j.Int("X", s.X);
  j.Int("Y", s.Y);
  j.Int("BaseX", s.BaseX);
  j.Float("T", s.T);
  j.Int("Kind", s.Kind);
}
void Fields(Json& j, const stage::TEnemy& s) {
  j.Int("X", s.X);
  j.Int("Y", s.Y);
  j.Float("VX", s.VX);
  j.Float("VY", s.VY);
  j.Int("HP", s.HP);
  j.Int("Aux1", s.Aux1);
  j.Int("Aux2", s.Aux2);
}
void Fields(Json& j, const stage::TEnemyBullet& s) {
  j.Float("X", s.X);
  j.Float("Y", s.Y);
  j.Float("VX", s.VX);
  j.Float("VY", s.VY);
}
void Fields(Json& j, const stage::TBossShot& s) {
  j.Int("X", s.X);
  j.Int("Y", s.Y);
  j.Float("VX", s.VX);
  j.Float("VY", s.VY);
  j.Int("Age", s.Age);
}
void Fields(Json& j, const stage::TEnemyLaser& s) {
  j.Int("HeadX", s.HeadX);
  j.Int("HeadY", s.HeadY);
  j.Int("TailX", s.TailX);
  j.Int("TailY", s.TailY);
  j.Float("VX", s.VX);
  j.Float("VY", s.VY);
  j.Int("Age", s.Age);
}

// Writes the live records of a pool as an array of objects. Both arrays share one index, so the
// flags must cover every record. With slots 0 and 2 on, the array has two objects whose "slot"
// values are 0 and 2, so a change of slot shows up in the text.
template <class Records, class Flags>
void Pool(Json& j, std::string_view name, const Records& records, const Flags& on) {
  j.Key(name);
  j.Open('[');
  for (size_t i = 0; i < records.size(); ++i) {
    if (on[i]) {
      j.Open('{');
      j.Int("slot", static_cast<int64_t>(i));
      Fields(j, records[i]);
      j.Close('}');
    }
  }
  j.Close(']');
}

// Writes every value, zeros included, so the position in the list is the index in the array.
template <class Array>
void Ints(Json& j, std::string_view name, const Array& values) {
  j.Key(name);
  j.Open('[');
  for (const auto v : values) {
    j.Int(v);
  }
  j.Close(']');
}

// Pool's layout with one more member, which is why snakes have their own writer: each live snake
// also gets its trail as [X,Y] pairs in stored order.
void Snakes(Json& j, const stage::StageState& s) {
  j.Key("Snakes");
  j.Open('[');
  for (size_t i = 0; i < s.Snakes.size(); ++i) {
    if (s.SnakeOn[i]) {
      j.Open('{');
      j.Int("slot", static_cast<int64_t>(i));
      Fields(j, s.Snakes[i]);
      j.Key("Trail");
      j.Open('[');
      for (const game::TPoint& p : s.SnakeTrail[i]) {
        j.Open('[');
        j.Int(p.X);
        j.Int(p.Y);
        j.Close(']');
      }
      j.Close(']');
      j.Close('}');
    }
  }
  j.Close(']');
}

// Here the live flag is inside the record and the grid has two indices, so each active part is
// named by col and row instead of a slot.
void BossParts(Json& j, const stage::StageState& s) {
  j.Key("BossParts");
  j.Open('[');
  for (size_t col = 0; col < s.BossParts.size(); ++col) {
    for (size_t row = 0; row < s.BossParts[col].size(); ++row) {
      const stage::TBossPart& p = s.BossParts[col][row];
      if (p.Active) {
        j.Open('{');
        j.Int("col", static_cast<int64_t>(col));
        j.Int("row", static_cast<int64_t>(row));
        j.Int("X", p.X);
        j.Int("Y", p.Y);
        j.Bool("Blink", p.Blink);
        j.Int("HP", p.HP);
        j.Close('}');
      }
    }
  }
  j.Close(']');
}

}  // namespace

// The order of the calls is the order of the members in the text, so moving, adding or renaming
// one changes every dump.
std::string DumpState(const game::Game& g) {
  const shell::ShellState& sh = g.shell;
  const combat::CombatState& c = g.combat;
  const stage::StageState& s = g.stage;
  Json j;
  j.Open('{');
  j.Int("FrameCount", sh.FrameCount);
  j.Int("Score", sh.Score);
  j.Int("Lives", sh.Lives);
  j.Int("NextExtendScore", sh.NextExtendScore);
  j.Bool("IsPlaying", sh.IsPlaying);
  j.Bool("IsCleared", sh.IsCleared);
  j.Int("DeathTimer", sh.DeathTimer);
  j.Int("RestartFrame", sh.RestartFrame);
  j.Key("Ship");
  j.Open('{');
  j.Int("PlayerX", c.PlayerX);
  j.Int("PlayerY", c.PlayerY);
  j.Bool("PlayerAlive", c.PlayerAlive);
  j.Close('}');
  j.Int("CurrentWeapon", c.CurrentWeapon);
  j.Key("Weapons");
  j.Open('[');
  for (const combat::TWeapon& w : c.Weapons) {
    j.Open('{');
    j.Int("Level", w.Level);
    j.Int("ShotCount", w.ShotCount);
    j.Close('}');
  }
  j.Close(']');
  Pool(j, "GatlingShots", c.GatlingShots, c.GatlingOn);
  Pool(j, "PlayerLasers", c.PlayerLasers, c.PlayerLaserOn);
  Pool(j, "Bubbles", c.Bubbles, c.BubbleOn);
  Pool(j, "Explosions", c.Explosions, c.ExplosionOn);
  Pool(j, "Items", c.Items, c.ItemOn);
  j.Int("ItemCount", c.ItemCount);
  Pool(j, "Fighters", s.Fighters, s.FighterOn);
  Snakes(j, s);
  Pool(j, "Drones", s.Drones, s.DroneOn);
  Pool(j, "Turrets", s.Turrets, s.TurretOn);
  Pool(j, "Fallers", s.Fallers, s.FallerOn);
  Ints(j, "EnemyCount", s.EnemyCount);
  Pool(j, "EnemyBullets", s.EnemyBullets, s.EnemyBulletOn);
  Pool(j, "BossShots", s.BossShots, s.BossShotOn);
  Pool(j, "EnemyLasers", s.EnemyLasers, s.EnemyLaserOn);
  Ints(j, "EnemyShotCount", s.EnemyShotCount);
  BossParts(j, s);
  Ints(j, "BossState", s.BossState);
  j.Bool("BossDefeated", s.BossDefeated);
  j.Int("BgScroll", s.BgScroll);
  j.Close('}');
  return j.Text();
}

}  // namespace runner
