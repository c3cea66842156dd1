/*
 * Checks the formatting of integer lists and the launcher's texts in both languages.
 */
#include "launch_data/text_routines.h"

#include <gtest/gtest.h>

#include "launcher/launcher_strings.h"

namespace {

TEST(TextRoutines, FormatIntList) {
  const int a[] = {3, 0, 5};
  EXPECT_EQ(launch::FormatIntList(a, 3), "3, 5");
  // Only values above zero are printed, and only the first four are looked at: 0 and -1 drop out,
  // and 7 lies past the count.
  const int b[] = {0, -1, 4, 9, 7};
  EXPECT_EQ(launch::FormatIntList(b, 4), "4, 9");  // no separator before the first value
  EXPECT_EQ(launch::FormatIntList(b, 0), "");
  EXPECT_EQ(launch::FormatIntList(nullptr, 3), "");
}

TEST(TextRoutines, LauncherStrings) {
  launch::SetLauncherLanguage(plat::Language::English);
  EXPECT_EQ(launch::LoadResString(launch::kStrModelListNotFound),
            "Scanner Model selection file not found.");
  EXPECT_EQ(launch::LoadResString(99999), "");
  launch::SetLauncherLanguage(plat::Language::Japanese);
  EXPECT_EQ(launch::LoadResString(launch::kStrAlreadyStarted), "%s は既に起動されています。");
  // Every launcher text exists in both languages.
  for (const auto& row : launch::LauncherStrings().Rows()) {
    EXPECT_TRUE(row.en && *row.en) << row.id;
    EXPECT_TRUE(row.ja && *row.ja) << row.id;
  }
  // The language outlives this test, so English is put back for whatever runs next.
  launch::SetLauncherLanguage(plat::Language::English);
}

}  // namespace
