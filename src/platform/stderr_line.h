#pragma once
// One line on standard error, headed by the program's name as it was started (the base name of
// its argv[0]), the way command-line tools name themselves.

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// The base name of argv[0], as the C library took it when the program started.
inline std::string_view ProgramName() { return program_invocation_short_name; }

// Writes "<program>: <text>" and a line feed in one write, so lines of two processes sharing the
// terminal do not interleave.
inline void SayOnStderr(std::string_view text) {
  std::string line(ProgramName());
  line += ": ";
  line += text;
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace platform
