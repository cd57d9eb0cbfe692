#include "platform/sound/command_folder.h"

#include <fcntl.h>
#include <unistd.h>

namespace sound {

CommandFolder::CommandFolder(const std::string& prefix) : prefix_(prefix) {
  const size_t slash = prefix.rfind('/');
  if (prefix.find('"') == std::string::npos || slash == std::string::npos) {
    return;
  }
  const std::string tail = prefix.substr(slash + 1);
  if (tail.find('"') != std::string::npos) {
    return;  // the quote is not in the folder's name; nothing stands in for it
  }
  // O_PATH: only named through, never read, so even a folder we may not list serves.
  folder_ = ::open(prefix.substr(0, slash + 1).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ >= 0) {
    prefix_ = "/proc/self/fd/" + std::to_string(folder_) + "/" + tail;
  }
}

CommandFolder::~CommandFolder() {
  if (folder_ >= 0) {
    ::close(folder_);
  }
}

}  // namespace sound
