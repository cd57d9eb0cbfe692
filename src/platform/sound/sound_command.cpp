/*
 * Takes a sound command apart in two passes: SplitWords cuts the text into words and notes which
 * were quoted, then ParseSoundCommand compares them with three fixed shapes. A mismatch in either
 * pass ends in nullopt, so the caller gets a complete command or nothing. No state is kept between
 * calls, and the results own copies of their text.
 */
#include "platform/sound/sound_command.h"

#include <vector>

namespace sound {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Folds ASCII letters only; other bytes, such as those of a UTF-8 alias, pass unchanged whatever
// the locale.
char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Folded(std::string_view word) {
  std::string out(word);
  for (char& c : out) {
    c = FoldCase(c);
  }
  return out;
}

// Only `word` is folded, so `keyword` must already be in lower case.
bool SameWord(std::string_view word, std::string_view keyword) { return Folded(word) == keyword; }

struct Word {
  std::string text;
  bool quoted = false;
};

// Splits on blanks; a double-quoted run is one word (its quotes dropped). An unclosed quote, or a
// quote that starts or ends in the middle of a word, makes the whole text unreadable.
std::optional<std::vector<Word>> SplitWords(std::string_view text) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    Word word;
    if (text[i] == '"') {
      const size_t close = text.find('"', i + 1);
      if (close == std::string_view::npos) {
        return std::nullopt;
      }
      word.text = std::string(text.substr(i + 1, close - i - 1));
      word.quoted = true;
      i = close + 1;
      // A closing quote must be followed by a blank or the end: "a"b is refused.
      if (i < text.size() && !IsBlank(text[i])) {
        return std::nullopt;
      }
    } else {
      const size_t start = i;
      while (i < text.size() && !IsBlank(text[i])) {
        if (text[i] == '"') {
          return std::nullopt;
        }
        ++i;
      }
      word.text = std::string(text.substr(start, i - start));
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

std::optional<SoundCommand> ParseSoundCommand(std::string_view text) {
  const std::optional<std::vector<Word>> split = SplitWords(text);
  if (!split || split->empty()) {
    return std::nullopt;
  }
  const std::vector<Word>& w = *split;
  // A keyword never comes quoted; an alias never does either.
  auto keyword = [&w](size_t i, std::string_view k) {
    // Indexes without a bounds check, so callers test w.size() first.
    return !w[i].quoted && SameWord(w[i].text, k);
  };

  SoundCommand command;
  // Open "a b.wav" alias Hit splits into four words and gives the path a b.wav, with its letter
  // case kept, and the alias hit.
  if (w.size() == 4 && keyword(0, "open") && keyword(2, "alias") && !w[3].quoted &&
      !w[1].text.empty()) {
    command.verb = SoundVerb::kOpen;
    command.path = w[1].text;
    command.alias = Folded(w[3].text);
    return command;
  }
  if (w.size() == 4 && keyword(0, "play") && !w[1].quoted && keyword(2, "from") &&
      keyword(3, "0")) {
    command.verb = SoundVerb::kPlay;
    command.alias = Folded(w[1].text);
    return command;
  }
  if (w.size() == 2 && keyword(0, "close") && keyword(1, "all")) {
    command.verb = SoundVerb::kCloseAll;
    return command;
  }
  return std::nullopt;
}

}  // namespace sound
