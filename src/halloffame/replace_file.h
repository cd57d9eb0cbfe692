#pragma once
// Replacing a file so that it is never lost: the new bytes go to a temporary file beside it,
// reach the disk, and only then take its name. Where that would change more than the contents
// (the owner could not be kept, other names share the file) or no file can be made beside it
// (a folder we may not write), the file is written in place instead, as a plain write would.

#include <cstdint>
#include <string>
#include <vector>

namespace halloffame {

// Replaces the contents of the file at `path` with `bytes`, keeping its owner, group and mode.
// A symbolic link is followed: the file it names is the one replaced, and the link stays.
// False, with `why` saying why in a few words, when the file was not written: it is marked
// read-only or may not be written, or the disk refused the bytes. The old file is then as it
// was (but where a write in place broke off halfway), and no temporary file of ours is left.
bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string& why);

// The temporary files a save makes are named `<file name>.XXXXXX`; one that a killed save left
// behind is removed by the next save into that folder. One still being written is held by its
// writer's lock and stays.
void RemoveLeftoverCopies(const std::string& folder, const std::string& fileName);

}  // namespace halloffame
