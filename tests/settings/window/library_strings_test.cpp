// Every area of the settings library answers from one string table; two
// areas never give one id different texts.
#include <gtest/gtest.h>

#include <vector>

#include "settings/core/files/files_strings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/link/link_strings.h"
#include "settings/link/protocol/protocol_strings.h"
#include "settings/pages/framework/shell_strings.h"
#include "settings/pages/framework/shell_text.h"
#include "settings/window/transfer_strings.h"

namespace tarnel {
namespace {

TEST(LibraryStrings, WindowLibraryHasOneTableWithoutConflictingIds) {
  // Each area's text function keeps its rows in the binary.
  EXPECT_FALSE(UiText(kTextCannotLoadDll).empty());
  EXPECT_FALSE(WindowText(wids::kConfigWriteFailed).empty());
  EXPECT_EQ(ProtocolText(pids::kUpdateCompleted), "Update completed.");
  EXPECT_EQ(LinkString(10713), "Stop");
  EXPECT_EQ(FilesText(ids::kConfigFileSaveFailed), "Configuration file save is failed.");
  EXPECT_EQ(ConflictingStringIds(), std::vector<int>{});
}

}  // namespace
}  // namespace tarnel
