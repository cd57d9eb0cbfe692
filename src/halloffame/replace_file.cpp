#include "halloffame/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace halloffame {

namespace {

constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
// mkstemp's "XXXXXX": letters and digits.
constexpr size_t kRandomPartLength = 6;
// Only a save clearing leftovers at the same moment takes a new copy from us; a few tries do.
constexpr int kCreateAttempts = 10;

enum class Outcome { kReplaced, kFailed, kWriteInPlace };

struct FolderAndName {
  std::string folder;  // ends with '/', or is empty for the working folder
  std::string name;
};

FolderAndName Split(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return {"", path};
  }
  return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

std::string Reason(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool IsLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsCopyName(const std::string& entry, const std::string& fileName) {
  if (entry.size() != fileName.size() + 1 + kRandomPartLength ||
      entry.compare(0, fileName.size(), fileName) != 0 || entry[fileName.size()] != '.') {
    return false;
  }
  for (size_t i = fileName.size() + 1; i < entry.size(); ++i) {
    if (!IsLetterOrDigit(entry[i])) {
      return false;
    }
  }
  return true;
}

// From the file's first byte; false with errno set.
bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (written == 0) {
      errno = EIO;
      return false;
    }
    done += static_cast<size_t>(written);
  }
  return true;
}

// A new, empty copy beside the file, locked so that no other save takes it for a leftover;
// -1 with errno set when none can be made.
int CreateLockedCopy(const FolderAndName& target, std::string& copyPath) {
  for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
    copyPath = target.folder + target.name + ".XXXXXX";
    const int fd = ::mkostemp(copyPath.data(), O_CLOEXEC);
    if (fd < 0) {
      return -1;
    }
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno != EWOULDBLOCK) {
      return fd;  // a file system without locks: nothing to guard against there
    }
    // Between its making and our lock another save may have taken it for a leftover; that save
    // removes it, and we start again under a new name.
    struct stat opened {};
    struct stat named {};
    if (locked && ::fstat(fd, &opened) == 0 && ::lstat(copyPath.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The plain write: not safe from a crash halfway, so it serves only where the safe way is
// closed. The file keeps its owner, group, mode and every name it has.
bool WriteInPlace(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = Reason("cannot write it", errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 &&
            ::fsync(fd) == 0;
  const int error = errno;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    why = Reason("cannot write it in place", error);
  }
  return ok;
}

Outcome ReplaceByRename(const std::string& target, const struct stat* old,
                        const std::vector<uint8_t>& bytes, std::string& why) {
  const FolderAndName parts = Split(target);
  RemoveLeftoverCopies(parts.folder, parts.name);
  std::string copy;
  const int fd = CreateLockedCopy(parts, copy);
  if (fd < 0) {
    return Outcome::kWriteInPlace;  // a folder that takes no new file
  }
  // Removed while still ours, so no other save sees it as a leftover meanwhile.
  const auto giveUp = [&](Outcome outcome) {
    ::unlink(copy.c_str());
    ::close(fd);
    return outcome;
  };
  if (old != nullptr) {
    struct stat made {};
    if (::fstat(fd, &made) != 0) {
      why = Reason("cannot make a new copy beside it", errno);
      return giveUp(Outcome::kFailed);
    }
    // Only the superuser gives a file away; anyone else keeps the owner by writing in place.
    if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0) {
      return giveUp(Outcome::kWriteInPlace);
    }
    // After the owner: a change of owner clears the set-ID bits.
    if (::fchmod(fd, old->st_mode & 07777) != 0) {
      return giveUp(Outcome::kWriteInPlace);
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::fchmod(fd, 0666 & ~mask) != 0) {
      why = Reason("cannot make a new copy beside it", errno);
      return giveUp(Outcome::kFailed);
    }
  }
  if (!WriteAll(fd, bytes)) {
    why = Reason("cannot write a new copy beside it", errno);
    return giveUp(Outcome::kFailed);
  }
  if (::fsync(fd) != 0) {
    why = Reason("cannot bring the new copy to the disk", errno);
    return giveUp(Outcome::kFailed);
  }
  if (std::rename(copy.c_str(), target.c_str()) != 0) {
    const int error = errno;
    // A name we may not replace (a sticky folder, a file mounted on its own) can still be
    // written through.
    if (error == EACCES || error == EPERM || error == EBUSY) {
      return giveUp(Outcome::kWriteInPlace);
    }
    why = Reason("cannot put the new copy in its place", error);
    return giveUp(Outcome::kFailed);
  }
  ::close(fd);
  // The new name itself reaches the disk with the folder.
  SyncFolder(parts.folder);
  return Outcome::kReplaced;
}

}  // namespace

void RemoveLeftoverCopies(const std::string& folder, const std::string& fileName) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) {
    return;
  }
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsCopyName(entry->d_name, fileName)) {
      continue;
    }
    const std::string path = folder + entry->d_name;
    constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDONLY | kFlags);
    if (fd < 0) {
      fd = ::open(path.c_str(), O_WRONLY | kFlags);
    }
    if (fd < 0) {
      continue;
    }
    struct stat opened {};
    struct stat named {};
    // A copy whose writer still lives is locked; the lock of a killed one went with it.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
        SameFile(opened, named)) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

bool ReplaceFileContents(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string& why) {
  std::string target = path;
  if (char* real = ::realpath(path.c_str(), nullptr)) {
    target = real;
    std::free(real);
  } else {
    const int error = errno;
    struct stat link {};
    if (error == ENOENT && ::lstat(path.c_str(), &link) == 0) {
      // A link to nothing: writing through it makes the file it names, and the link stays.
      return WriteInPlace(path, bytes, why);
    }
    if (error != ENOENT) {
      why = Reason("cannot find the file", error);
      return false;
    }
  }

  struct stat old {};
  const bool exists = ::stat(target.c_str(), &old) == 0;
  if (exists) {
    if (!S_ISREG(old.st_mode)) {
      why = "it is not a plain file";
      return false;
    }
    // A file marked read-only stays as it is: a new file in its place would bypass the mark,
    // even for a user whom the system would let write it.
    if ((old.st_mode & kWriteBits) == 0) {
      why = "it is marked read-only";
      return false;
    }
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
      why = Reason("it may not be written", errno);
      return false;
    }
    // Its other names would keep the old contents if a new file took this one.
    if (old.st_nlink > 1) {
      return WriteInPlace(target, bytes, why);
    }
  }
  switch (ReplaceByRename(target, exists ? &old : nullptr, bytes, why)) {
    case Outcome::kReplaced:
      return true;
    case Outcome::kFailed:
      return false;
    case Outcome::kWriteInPlace:
      break;
  }
  return WriteInPlace(target, bytes, why);
}

}  // namespace halloffame
