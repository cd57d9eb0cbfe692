#pragma once
// Child processes run as an ordinary user, for the tests whose point is what the system lets
// such a user do. As root they run through setpriv as nobody:nogroup without supplementary
// groups; as anyone else they run as that user.

#include <sys/types.h>

#include <string>
#include <vector>

namespace testsupport {

struct OrdinaryUser {
  uid_t uid = 0;
  gid_t gid = 0;
  bool switched = false;  // true when the children run as another user than the test
};

// The user the children run as; false, with `whyNot`, when none can be had (root without
// setpriv or without the user nobody).
bool FindOrdinaryUser(OrdinaryUser& user, std::string& whyNot);

struct ChildResult {
  int exitStatus = -1;  // -1 when it did not exit normally
  std::string stderrText;
};

// Runs `argv` as that user, its standard error gathered; its standard output goes to ours.
ChildResult RunAsOrdinaryUser(const OrdinaryUser& user, const std::vector<std::string>& argv);

}  // namespace testsupport
