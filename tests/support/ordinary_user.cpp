/*
 * Picks the user that child processes run as, then runs a command as that user with fork and exec
 * while the parent gathers its standard error through a pipe. FindOrdinaryUser must succeed first,
 * since its result decides whether the command is wrapped in setpriv.
 */
#include "support/ordinary_user.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace testsupport {

namespace {

constexpr const char* kUserName = "nobody";
constexpr const char* kGroupName = "nogroup";

bool HaveSetpriv() {
  for (const char* folder : {"/usr/bin/", "/bin/", "/usr/sbin/", "/sbin/"}) {
    if (::access((std::string(folder) + "setpriv").c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

bool FindOrdinaryUser(OrdinaryUser& user, std::string& whyNot) {
  if (::geteuid() != 0) {
    user = {::geteuid(), ::getegid(), false};
    return true;
  }
  const passwd* nobody = ::getpwnam(kUserName);
  const group* nogroup = ::getgrnam(kGroupName);
  if (nobody == nullptr || nogroup == nullptr) {
    whyNot = "running as root, and there is no user nobody or group nogroup to switch to";
    return false;
  }
  if (!HaveSetpriv()) {
    whyNot = "running as root, and setpriv (util-linux) is not there to switch user";
    return false;
  }
  // The ids are copied out at once, because getpwnam and getgrnam return pointers to storage the
  // library may reuse.
  user = {nobody->pw_uid, nogroup->gr_gid, true};
  return true;
}

ChildResult RunAsOrdinaryUser(const OrdinaryUser& user, const std::vector<std::string>& argv) {
  std::vector<std::string> command;
  if (user.switched) {
    command = {"setpriv", "--reuid=" + std::to_string(user.uid),
               "--regid=" + std::to_string(user.gid), "--clear-groups"};
  }
  command.insert(command.end(), argv.begin(), argv.end());
  std::vector<char*> args;
  // These pointers refer into the strings of command, which must not change or go away before the
  // exec. The closing null ends the list for execvp.
  for (std::string& arg : command) args.push_back(arg.data());
  args.push_back(nullptr);

  // If the pipe or the fork fails, this goes back as it is, with status -1 and no text.
  ChildResult result;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return result;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    return result;
  }
  if (child == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  char buffer[4096];
  // Reads to end of file before waiting, since a child that filled the pipe would otherwise block
  // and never exit. The end comes only once every write end is closed, the parent's own included.
  for (;;) {
    const ssize_t got = ::read(pipeFds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    result.stderrText.append(buffer, static_cast<size_t>(got));
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal gives -1; one whose exec failed gives 127.
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace testsupport
