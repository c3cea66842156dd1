// The settings library answers every area's texts from one table: every id an
// area names has exactly one row with an English text, whether or not the
// area's object files are referenced.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/files_ids.h"
#include "settings/core/strings/link_ids.h"
#include "settings/core/strings/output_ids.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/report_format_ids.h"
#include "settings/core/strings/report_ids.h"
#include "settings/core/strings/report_listing_ids.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/core/strings/string_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/core/strings/window_ids.h"

namespace tarnel {
namespace {

struct Area {
  const char* name;
  std::span<const int> ids;
};

const Area kAreas[] = {
    {"core", ids::kCoreTextIds},
    {"files", ids::kFilesTextIds},
    {"link", ids::kLinkTextIds},
    {"protocol", ids::kProtocolTextIds},
    {"window", ids::kWindowTextIds},
    {"report", ids::kReportTextIds},
    {"report listing", ids::kReportListingTextIds},
    {"sound", ids::kSoundTextIds},
    {"report format", ids::kReportFormatTextIds},
    {"tools", ids::kToolsTextIds},
    {"output", ids::kOutputTextIds},
};

TEST(LibraryStrings, EveryNamedIdHasOneRowWithEnglishText) {
  std::map<int, int> rowsPerId;
  std::map<int, plat::StringEntry> rowOf;
  for (const plat::StringEntry& row : AllStringRows()) {
    ++rowsPerId[row.id];
    rowOf[row.id] = row;
  }
  for (const auto& [id, count] : rowsPerId)
    EXPECT_EQ(count, 1) << "id " << id << " has " << count << " rows";

  std::string withoutJapanese;
  for (const Area& area : kAreas) {
    for (int id : area.ids) {
      auto it = rowOf.find(id);
      ASSERT_NE(it, rowOf.end()) << area.name << " names id " << id << " without a row";
      EXPECT_TRUE(it->second.en && *it->second.en) << area.name << " id " << id;
      if (!it->second.ja || !*it->second.ja) withoutJapanese += " " + std::to_string(id);
    }
  }
  // Not a failure: the English text stands in. Listed for the translators.
  RecordProperty("ids_without_japanese", withoutJapanese);
  std::printf("Named ids without a Japanese text:%s\n", withoutJapanese.c_str());
}

TEST(LibraryStrings, AreaTextsComeFromTheOneTableInItsLanguage) {
  struct Case {
    int id;
    const char* english;
    const char* japanese;
  };
  const Case cases[] = {
      {ids::kStop, "Stop", "中止"},
      {ids::kUpdateCompleted, "Update completed.", "更新が完了しました。"},
      // Without a Japanese text the English one stands in.
      {ids::kStatusBarNotCreated, "Status Bar not created!", "Status Bar not created!"},
      {ids::kConfigFileSaveFailed, "Configuration file save is failed.",
       "設定ファイルの保存に失敗しました。"},
      {ids::kCannotLoadDll, "Cannot load the DLL.", "DLLを読み込めません。"},
      {ids::kConfigWriteFailed,
       "The application settings could not be written.\nCheck the data folder and try again.",
       "アプリケーション設定を書き込めませんでした。\nデータフォルダを確認してください。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoadResString(c.id), c.english) << c.id;
    SetLanguage(plat::Language::Japanese);
    EXPECT_EQ(LoadResString(c.id), c.japanese) << c.id;
    SetLanguage(plat::Language::English);
  }
}

TEST(LibraryStrings, FamilyRowsJoinTheTableAndWinOverSharedRows) {
  static const plat::StringEntry kFamily[] = {{ids::kStop, "Halt", nullptr},
                                              {95001, "Family only", "家族"}};
  std::string stop, own;
  {
    const ScopedLibraryTexts texts(kFamily);
    stop = LoadResString(ids::kStop);
    own = LoadResString(95001);
  }
  EXPECT_EQ(stop, "Halt");
  EXPECT_EQ(own, "Family only");
  EXPECT_EQ(LoadResString(ids::kStop), "Stop");
  EXPECT_EQ(LoadResString(95001), "");
}

// Two libraries in one process (a window and a converter, or the tests of
// two families) each read their own table: a library's texts live as long as
// its scope on its thread, and scopes may end in any order.
TEST(LibraryStrings, EachLibraryScopeReadsItsOwnTableOnItsThread) {
  static const plat::StringEntry kFirst[] = {{ids::kStop, "Halt", nullptr}};
  static const plat::StringEntry kSecond[] = {{ids::kStop, "Cease", nullptr}};
  static const plat::StringEntry kListing[] = {{ids::kStop, "Stop!", nullptr}};
  auto first = std::make_unique<ScopedLibraryTexts>(kFirst);
  EXPECT_EQ(LoadResString(ids::kStop), "Halt");
  std::string otherThread;
  std::thread([&otherThread] { otherThread = LoadResString(ids::kStop); }).join();
  EXPECT_EQ(otherThread, "Stop") << "a library's texts leaked to another thread";
  {
    const ScopedLibraryTexts second(kSecond);
    EXPECT_EQ(LoadResString(ids::kStop), "Cease");
    // An overlay goes over the newest library only while it lives.
    {
      const ScopedStringRows listing(kListing);
      EXPECT_EQ(LoadResString(ids::kStop), "Stop!");
    }
    EXPECT_EQ(LoadResString(ids::kStop), "Cease");
    first.reset();  // the older scope ends first
    EXPECT_EQ(LoadResString(ids::kStop), "Cease");
    EXPECT_EQ(LoadResString(ids::kUpdateCompleted), "Update completed.");  // shared rows beneath
  }
  EXPECT_EQ(LoadResString(ids::kStop), "Stop");
  // The same rows give the same table, built once.
  EXPECT_EQ(&LibraryStringTable(kFirst), &LibraryStringTable(kFirst));
}

TEST(LibraryStrings, AdapterQuestionNamesTheAdapterOfTheMainWindow) {
  EXPECT_NE(LoadResString(ids::kAdapterSubstitution).find("product number is 617302-0040."),
            std::string::npos);
}

}  // namespace
}  // namespace tarnel
