#pragma once
// Replacing a file so that it is never lost: the new bytes go to a temporary file beside it,
// reach the disk, and only then take its name.

#include <cstdint>
#include <string>
#include <vector>

namespace halloffame {

// False when the folder or an existing file is not writable or the disk is full; the old file
// is then as it was and no temporary file is left behind.
bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace halloffame
