#include "platform/sound/sound_command.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using sound::ParseSoundCommand;
using sound::SoundCommand;
using sound::SoundVerb;

struct ParseCase {
  const char* text;
  bool known;
  SoundVerb verb;
  const char* path;
  const char* alias;
};

// Shows the command text, not the bytes of the case, in test names and failures.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseSoundCommandTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseSoundCommandTest, TakesTheCommandApart) {
  const ParseCase c = GetParam();
  const std::optional<SoundCommand> parsed = ParseSoundCommand(c.text);
  ASSERT_EQ(parsed.has_value(), c.known) << c.text;
  if (!c.known) {
    return;
  }
  EXPECT_EQ(parsed->verb, c.verb) << c.text;
  EXPECT_EQ(parsed->path, c.path) << c.text;
  EXPECT_EQ(parsed->alias, c.alias) << c.text;
}

constexpr SoundVerb kOpen = SoundVerb::kOpen;
constexpr SoundVerb kPlay = SoundVerb::kPlay;
constexpr SoundVerb kClose = SoundVerb::kCloseAll;

INSTANTIATE_TEST_SUITE_P(
    Table, ParseSoundCommandTest,
    testing::Values(
        // The three texts exactly as the game sends them.
        ParseCase{"Open \"/opt/quillon/se/SE_Gat.wav\" alias 2_1", true, kOpen,
                  "/opt/quillon/se/SE_Gat.wav", "2_1"},
        ParseCase{"Play 2_1 from 0", true, kPlay, "", "2_1"},
        ParseCase{"close all", true, kClose, "", ""},
        // Blanks and a non-ASCII folder survive inside the quotes.
        ParseCase{"Open \"/home/a b/ゲーム/se/SE_Wh.wav\" alias 5_0", true, kOpen,
                  "/home/a b/ゲーム/se/SE_Wh.wav", "5_0"},
        // Letter case and spacing of the keywords do not matter; aliases fold to lower case.
        ParseCase{"OPEN \"x.wav\" ALIAS Boom", true, kOpen, "x.wav", "boom"},
        ParseCase{"  play   10_2\tFROM 0 ", true, kPlay, "", "10_2"},
        ParseCase{"Close All", true, kClose, "", ""},
        // A path without blanks may go unquoted.
        ParseCase{"Open x.wav alias a", true, kOpen, "x.wav", "a"},
        // Everything else is refused.
        ParseCase{"", false, kClose, "", ""}, ParseCase{"   ", false, kClose, "", ""},
        ParseCase{"Open \"x.wav alias a", false, kClose, "", ""},
        ParseCase{"Open \"x.wav\"alias a", false, kClose, "", ""},
        ParseCase{"Open x\"y.wav alias a", false, kClose, "", ""},
        ParseCase{"Open \"\" alias a", false, kClose, "", ""},
        ParseCase{"Open \"x.wav\" alias", false, kClose, "", ""},
        ParseCase{"Open \"x.wav\" alias \"a\"", false, kClose, "", ""},
        ParseCase{"Open \"x.wav\" type waveaudio alias a", false, kClose, "", ""},
        ParseCase{"Play 2_1", false, kClose, "", ""},
        ParseCase{"Play  from 0", false, kClose, "", ""},
        ParseCase{"Play 2_1 from 10", false, kClose, "", ""},
        ParseCase{"Play 2_1 from 0 wait", false, kClose, "", ""},
        ParseCase{"\"Play\" 2_1 from 0", false, kClose, "", ""},
        ParseCase{"close", false, kClose, "", ""}, ParseCase{"close 2_1", false, kClose, "", ""},
        ParseCase{"stop all", false, kClose, "", ""}));

}  // namespace
