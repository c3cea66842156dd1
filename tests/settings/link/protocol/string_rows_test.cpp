// The link, protocol and setting-file texts join the library's one string
// table and follow its language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/core/files/files_strings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/link_strings.h"
#include "settings/link/protocol/protocol_strings.h"

namespace {

TEST(LibraryStrings, AreasShareOneTableWithoutConflictingIds) {
  // Each area's text function keeps its rows in the binary.
  EXPECT_EQ(tarnel::LinkString(10713), "Stop");
  EXPECT_EQ(tarnel::ProtocolText(tarnel::pids::kUpdateCompleted), "Update completed.");
  EXPECT_EQ(tarnel::FilesText(tarnel::ids::kConfigFileSaveFailed),
            "Configuration file save is failed.");
  EXPECT_EQ(tarnel::ConflictingStringIds(), std::vector<int>{});
}

TEST(LibraryStrings, AreaTextsFollowTheLibraryLanguage) {
  tarnel::SetLanguage(plat::Language::Japanese);
  const std::string stop = tarnel::LinkString(10713);
  tarnel::SetLanguage(plat::Language::English);
  EXPECT_EQ(stop, "中止");
  EXPECT_EQ(tarnel::LinkString(10713), "Stop");
}

}  // namespace
