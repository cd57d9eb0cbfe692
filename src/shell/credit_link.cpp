/*
 * Joins the program's folder and the page's file name, percent-encodes the path and hands the
 * address to the platform to open.
 */
#include "shell/credit_link.h"

#include <cstdint>

namespace shell {

std::string FileAddress(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string address = "file://";
  for (const char c : path) {
    // Unsigned, so that bytes from 0x80 up give table indexes of 0 to 15 and not negative ones.
    const auto byte = static_cast<uint8_t>(c);
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                       c == '~' || c == '/';
    if (plain) {
      address += c;
    } else {
      // A space (0x20) becomes %20; UTF-8 text is encoded byte by byte.
      address += '%';
      address += kHex[byte >> 4];
      address += kHex[byte & 0x0F];
    }
  }
  return address;
}

std::string CreditPageAddress(game::Game& g) {
  return FileAddress(g.platform->ProgramFolder() + std::string(kCreditPageFile));
}

void OpenCreditPage(game::Game& g) { g.platform->OpenUrl(CreditPageAddress(g)); }

}  // namespace shell
