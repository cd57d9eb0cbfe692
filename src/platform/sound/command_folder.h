#pragma once
// A folder named as the open command can carry it. The command quotes the path, and a double
// quote cannot stand inside the quotes; a folder whose name holds one is opened for the life of
// this object and named through the process's own descriptor table ("/proc/self/fd/N/"), a name
// of digits and slashes only. Every other folder is named as it stands, byte for byte.
//
// The sound service reads a file while its open command runs, so the name is needed no longer.

#include <string>

namespace sound {

class CommandFolder {
 public:
  // `prefix` is what the file name is appended to, as the game keeps its folders ("…/se/").
  explicit CommandFolder(const std::string& prefix);
  ~CommandFolder();
  CommandFolder(const CommandFolder&) = delete;
  CommandFolder& operator=(const CommandFolder&) = delete;

  // The text to put in place of `prefix`: the same folder, with no double quote in it where
  // that can be helped.
  const std::string& Prefix() const { return prefix_; }

 private:
  int folder_ = -1;
  std::string prefix_;
};

}  // namespace sound
