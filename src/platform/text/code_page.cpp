/*
 * Converts between UTF-8 and CP932 one character at a time, through two iconv descriptors that
 * live as long as the converter. Encode cuts the text with SplitCharacters and sends each valid
 * piece through Convert; Decode builds one or two bytes from a code and accepts the result only if
 * it is exactly one character. SequenceLength is the shared judge of what counts as valid UTF-8.
 * The descriptors carry conversion state, so two threads must not use one converter at the same
 * time.
 */
#include "platform/text/code_page.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace text {

namespace {

constexpr const char* kCodePage = "CP932";

iconv_t AsIconv(void* handle) { return static_cast<iconv_t>(handle); }

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

// The length of the valid UTF-8 sequence at the start of `rest`, or 0 when it is not one.
size_t SequenceLength(std::string_view rest) {
  // Reads the first byte unchecked, so `rest` must not be empty.
  const auto lead = static_cast<unsigned char>(rest[0]);
  size_t length = 0;
  uint32_t codePoint = 0;
  if (lead < 0x80u) {
    return 1;
  } else if (lead >= 0xC2u && lead <= 0xDFu) {
    // C0 and C1 could only start overlong forms of ASCII, so this range begins at C2 and needs no
    // overlong test below.
    length = 2;
    codePoint = lead & 0x1Fu;
  } else if (lead >= 0xE0u && lead <= 0xEFu) {
    length = 3;
    codePoint = lead & 0x0Fu;
  } else if (lead >= 0xF0u && lead <= 0xF4u) {
    length = 4;
    codePoint = lead & 0x07u;
  } else {
    return 0;
  }
  if (rest.size() < length) {
    return 0;
  }
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(rest[i]);
    if (!IsContinuation(byte)) {
      return 0;
    }
    // Each continuation byte adds six bits: E3 81 82 starts as 0x03, becomes 0xC1, then 0x3042.
    codePoint = (codePoint << 6) | (byte & 0x3Fu);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not characters.
  const bool overlong =
      (length == 3 && codePoint < 0x800u) || (length == 4 && codePoint < 0x10000u);
  const bool surrogate = codePoint >= 0xD800u && codePoint <= 0xDFFFu;
  if (overlong || surrogate || codePoint > 0x10FFFFu) {
    return 0;
  }
  return length;
}

// Runs one whole conversion; false when iconv refuses any of the input.
bool Convert(iconv_t cd, std::string_view input, std::string& output) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
  // Room for one character in either direction; output that does not fit makes iconv fail, and so
  // Convert return false.
  std::array<char, 16> buffer{};
  char* in = const_cast<char*>(input.data());
  size_t inLeft = input.size();
  char* out = buffer.data();
  size_t outLeft = buffer.size();
  if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) || inLeft != 0) {
    return false;
  }
  // A call without input flushes whatever the descriptor still holds back, so the output is
  // complete.
  if (iconv(cd, nullptr, nullptr, &out, &outLeft) == static_cast<size_t>(-1)) {
    return false;
  }
  // Reached only on success; after a failure `output` keeps its old content.
  output.assign(buffer.data(), static_cast<size_t>(out - buffer.data()));
  return true;
}

}  // namespace

Cp932Converter::Cp932Converter() {
  iconv_t to = iconv_open(kCodePage, "UTF-8");
  iconv_t from = iconv_open("UTF-8", kCodePage);
  // iconv_open reports failure as -1, not null. The destructor does not run when a constructor
  // throws, so a descriptor that did open is closed here.
  if (to == reinterpret_cast<iconv_t>(-1) || from == reinterpret_cast<iconv_t>(-1)) {
    if (to != reinterpret_cast<iconv_t>(-1)) iconv_close(to);
    if (from != reinterpret_cast<iconv_t>(-1)) iconv_close(from);
    throw std::runtime_error("the CP932 code page is not available to iconv");
  }
  toCp932_ = to;
  fromCp932_ = from;
}

Cp932Converter::~Cp932Converter() {
  iconv_close(AsIconv(toCp932_));
  iconv_close(AsIconv(fromCp932_));
}

std::vector<CharCode> Cp932Converter::Encode(std::string_view utf8) {
  std::vector<CharCode> codes;
  codes.reserve(utf8.size());
  std::string bytes;
  for (std::string_view character : SplitCharacters(utf8)) {
    CharCode code = kReplacementCode;
    // SplitCharacters hands over an invalid byte as a piece of length 1, for which SequenceLength
    // gives 0, so it keeps the replacement code.
    if (SequenceLength(character) == character.size() &&
        Convert(AsIconv(toCp932_), character, bytes)) {
      if (bytes.size() == 1) {
        code = static_cast<unsigned char>(bytes[0]);
      } else if (bytes.size() == 2) {
        // Lead byte first: 0x82 and 0xA0 give 0x82A0. The unsigned casts keep bytes above 0x7F
        // from being sign-extended.
        code = (static_cast<CharCode>(static_cast<unsigned char>(bytes[0])) << 8) |
               static_cast<unsigned char>(bytes[1]);
      }
    }
    codes.push_back(code);
  }
  return codes;
}

std::optional<std::string> Cp932Converter::Decode(CharCode code) {
  std::string bytes;
  if (code < 0x100u) {
    bytes.push_back(static_cast<char>(code));
  } else if (code <= 0xFFFFu) {
    bytes.push_back(static_cast<char>(code >> 8));
    bytes.push_back(static_cast<char>(code & 0xFFu));
  } else {
    return std::nullopt;
  }
  std::string utf8;
  // The empty test must come before SequenceLength, which reads the first byte.
  if (!Convert(AsIconv(fromCp932_), bytes, utf8) || utf8.empty() ||
      SequenceLength(utf8) != utf8.size()) {
    return std::nullopt;  // not exactly one character
  }
  return utf8;
}

std::vector<std::string_view> SplitCharacters(std::string_view utf8) {
  std::vector<std::string_view> characters;
  size_t at = 0;
  while (at < utf8.size()) {
    size_t length = SequenceLength(utf8.substr(at));
    if (length == 0) {
      // Stepping over one invalid byte keeps the loop moving and lets it pick up again at the next
      // valid character.
      length = 1;
    }
    characters.push_back(utf8.substr(at, length));
    at += length;
  }
  return characters;
}

size_t CountCharacters(std::string_view utf8) { return SplitCharacters(utf8).size(); }

}  // namespace text
