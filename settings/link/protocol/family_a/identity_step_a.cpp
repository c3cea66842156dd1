#include "settings/link/protocol/family_a/identity_step_a.h"

#include <string_view>

namespace tarnel {
namespace {

struct StepRow {
  std::string_view prefix;  // case-sensitive start of the third reply
  int fromVersion;          // 0: any version
};

// In order; a reader below its row's version goes on to the rows after it.
constexpr StepRow kStepRows[] = {
    {"LM41", 0},    {"LM43", 0},    {"LM5", 0},  {"FJ78", 0}, {"RV41XS", 12},
    {"RV41XH", 16}, {"RV41XW", 12}, {"ZE41", 0}, {"RV52", 0}, {"WP5", 0},
};

// The reply's last two characters read as a number: its leading digits, 0
// when the first of the two is no digit.
int VersionOf(std::string_view reply) {
  if (reply.size() < 2) return 0;
  int version = 0;
  for (char c : reply.substr(reply.size() - 2)) {
    if (c < '0' || c > '9') break;
    version = version * 10 + (c - '0');
  }
  return version;
}

}  // namespace

bool FamilyATakesIdentityStep(const ReaderIdentity& identity) {
  const std::string_view reply = identity.paramVersion;
  const int version = VersionOf(reply);
  for (const StepRow& row : kStepRows)
    if (reply.starts_with(row.prefix) && version >= row.fromVersion) return true;
  return false;
}

}  // namespace tarnel
