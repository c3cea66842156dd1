// Every file a settings library opens saves to a file that opens again with
// the same settings: each sample model's default files, and the variants of
// them that the readers take, opened as the user's, saved as Save As saves
// them and opened again; and a file saved from settings the pages make
// saves again, opened, as it was saved.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "platform/files.h"
#include "settings/core/record/char_cells.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/family_samples.h"
#include "tests/support/kit_of.h"
#include "tests/support/reopen_check.h"
#include "tests/support/saved_file_text.h"

namespace tarnel::testing {
namespace {

class SavedFilesReopen : public ::testing::TestWithParam<Family> {};

// The file with the value of `key` in `section` passed through `edit`.
std::string WithValue(std::string text, const std::string& section, const std::string& key,
                      const std::function<std::string(std::string)>& edit) {
  const size_t at = text.find("\n" + key + "=", text.find("[" + section + "]")) + key.size() + 2;
  const size_t end = text.find("\r\n", at);
  return text.replace(at, end - at, edit(text.substr(at, end - at)));
}

// What the readers take of a file written elsewhere, each a variant of the
// model's own file.
const struct {
  const char* what;
  std::function<std::string(std::string)> variant;
} kTakenVariants[] = {
    {"as written", [](std::string text) { return text; }},
    {"a 33rd character on a data line",
     [](std::string text) {
       return WithValue(text, "PARAMETERS", "Data1", [](std::string v) { return v + "x"; });
     }},
    {"lower-case digits",
     [](std::string text) {
       return WithValue(text, "PARAMETERS", "Data2", [](std::string v) {
         for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         return v;
       });
     }},
    {"a comment of lines",
     [](std::string text) {
       return WithValue(text, "FILEINFO", "Comment",
                        [](std::string v) { return v + "\x10two\rthree"; });
     }},
    {"a quoted version",
     [](std::string text) {
       return WithValue(text, "FILEINFO", "Version",
                        [](std::string) { return std::string("\"2.50\""); });
     }},
};

TEST_P(SavedFilesReopen, EverySamplesDefaultFiles) {
  const FamilyKit& kit = KitOf(GetParam());
  const auto& samples = FamilySamples(kit.profile.letter);
  ASSERT_FALSE(samples.empty());
  for (const FamilySample& sample : samples) {
    SCOPED_TRACE(sample.Name());
    tarnel_test::TempFolder dir;
    ModelFileRoad road(kit, sample.row, DefinitionOf(sample.row), dir.Path().string());
    ASSERT_EQ(road.Fault(), "");
    for (const SettingFileKind kind : {SettingFileKind::Parameters, SettingFileKind::Script}) {
      const std::string defaults = road.DefaultFile(kind);
      if (kind == SettingFileKind::Script && !plat::IsRegularFile(defaults)) continue;
      std::string text;
      ASSERT_TRUE(plat::ReadWholeFile(defaults, text));
      const std::string user = dir.File(kind == SettingFileKind::Script ? "user.adf" : "user.dat");
      for (const auto& v : kTakenVariants) {
        SCOPED_TRACE(v.what);
        ASSERT_TRUE(plat::WriteFileAtomically(user, v.variant(text)));
        OpenedFile opened;
        std::vector<std::string> shown;
        ASSERT_TRUE(road.Open(kind, user, opened, &shown)) << ::testing::PrintToString(shown);
        EXPECT_EQ(ReopenFault(road, kind, user), "");
      }
    }
  }
}

// A Count cut or edited short of the file's Data lines: read up to Count,
// the file would open and save other values in the lines after it (or
// refuse to save them), so every sample refuses it as damaged. Data lines
// past the model's own (left by a longer file written over) change nothing:
// that file opens and comes back.
TEST_P(SavedFilesReopen, ACountShortOfItsDataLinesIsRefused) {
  const FamilyKit& kit = KitOf(GetParam());
  for (const FamilySample& sample : FamilySamples(kit.profile.letter)) {
    SCOPED_TRACE(sample.Name());
    tarnel_test::TempFolder dir;
    ModelFileRoad road(kit, sample.row, DefinitionOf(sample.row), dir.Path().string());
    ASSERT_EQ(road.Fault(), "");
    std::string text;
    ASSERT_TRUE(plat::ReadWholeFile(road.DefaultFile(SettingFileKind::Parameters), text));
    const int lines = std::stoi(text.substr(text.find("\nCount=") + 7));
    const std::string user = dir.File("user.dat");
    for (const int count : {1, 2, lines / 2, lines - 1}) {
      SCOPED_TRACE(count);
      ASSERT_TRUE(plat::WriteFileAtomically(
          user, WithValue(text, "PARAMETERS", "Count",
                          [count](std::string) { return std::to_string(count); })));
      OpenedFile opened;
      std::vector<std::string> shown;
      EXPECT_FALSE(road.Open(SettingFileKind::Parameters, user, opened, &shown));
      EXPECT_EQ(shown, std::vector<std::string>{"Configuration file load is failed."});
    }
    if (lines >= kit.fileFormat.maxLines) continue;
    std::string longer = text;
    longer.insert(longer.find("Count="),
                  "Data" + std::to_string(lines + 1) + "=" + std::string(32, '7') + "\r\n");
    ASSERT_TRUE(plat::WriteFileAtomically(user, longer));
    OpenedFile opened;
    std::vector<std::string> shown;
    EXPECT_TRUE(road.Open(SettingFileKind::Parameters, user, opened, &shown))
        << ::testing::PrintToString(shown);
    EXPECT_EQ(ReopenFault(road, SettingFileKind::Parameters, user), "");
  }
}

// A file's text from [PARAMETERS] on: its name and date above differ.
std::string ParametersOf(const std::string& path) {
  std::string text;
  EXPECT_TRUE(plat::ReadWholeFile(path, text)) << path;
  return ParametersPart(text);
}

void PutText(CHAR_CELL* cells, int count, std::string_view text) {
  ClearCharCells(cells, count);
  for (size_t i = 0; i < text.size(); ++i) {
    cells[i].code = static_cast<uint8_t>(text[i]);
    SetCellText(cells[i], text.substr(i, 1));
  }
}

// Settings the pages make that reading a block drops or derives: a string
// picked while its transmission is off (the page counts its characters,
// the block ends it at a zero byte), and a multi-line line whose line
// before it has no code.
const struct {
  const char* what;
  bool (*offered)(const SETTINGS&);
  void (*make)(SETTINGS&);
  const char* saved;  // what the first save holds
} kPageSettings[] = {
    {"a suffix picked with its transmission off",
     [](const SETTINGS& s) { return s.Psfix.availSuffix == 1; },
     [](SETTINGS& s) {
       s.Psfix.suffixOn = 0;
       PutText(s.Psfix.suffix, 8, "#");
       s.Psfix.suffixCount = 1;
     },
     "\r\nSuffixCnt=1\r\n"},
    {"a prefix picked with its transmission off",
     [](const SETTINGS& s) { return s.Psfix.availPrefix == 1; },
     [](SETTINGS& s) {
       s.Psfix.prefixOn = 0;
       PutText(s.Psfix.prefix, 8, "AB");
       s.Psfix.prefixCount = 2;
     },
     "\r\nPrefixCnt=2\r\n"},
    {"a prefix with a NUL character picked with its transmission off",
     [](const SETTINGS& s) { return s.Psfix.availPrefix == 1; },
     [](SETTINGS& s) {
       s.Psfix.prefixOn = 0;
       PutText(s.Psfix.prefix, 8, std::string_view("A\0B", 3));
       s.Psfix.prefixCount = 3;
     },
     // Nothing past the NUL comes back, nor is it written.
     "\r\nPrefixCnt=1\r\n"},
    {"multi-line reading off with a code on the second line only",
     [](const SETTINGS& s) { return s.Stacked.availRead == 1; },
     [](SETTINGS& s) {
       s.Stacked.enabled = 0;
       s.Stacked.thirdLine = 0;
       s.Stacked.line[0].code = -1;
       s.Stacked.line[1].code = 7;  // UPC-A/EAN-13
     },
     "\r\nData13=00000000000000"},  // the second line, which reading drops, is not sent
};

TEST_P(SavedFilesReopen, WhatThePagesSetSavesAgainAsItWasSaved) {
  const FamilyKit& kit = KitOf(GetParam());
  for (const FamilySample& sample : FamilySamples(kit.profile.letter)) {
    tarnel_test::TempFolder dir;
    ModelFileRoad road(kit, sample.row, DefinitionOf(sample.row), dir.Path().string());
    ASSERT_EQ(road.Fault(), "");
    for (const auto& c : kPageSettings) {
      SCOPED_TRACE(sample.Name() + ": " + c.what);
      OpenedFile opened, again;
      ASSERT_TRUE(road.Open(SettingFileKind::Parameters,
                            road.DefaultFile(SettingFileKind::Parameters), opened));
      if (!c.offered(*opened.settings)) continue;
      c.make(*opened.settings);
      const std::string saved = dir.File("saved.dat"), reopened = dir.File("reopened.dat");
      ASSERT_TRUE(road.SaveAs(SettingFileKind::Parameters, opened, saved));
      const std::string first = ParametersOf(saved);
      EXPECT_NE(first.find(c.saved), std::string::npos) << c.saved;
      ASSERT_TRUE(road.Open(SettingFileKind::Parameters, saved, again));
      ASSERT_TRUE(road.SaveAs(SettingFileKind::Parameters, again, reopened));
      EXPECT_EQ(DifferentLine(first, ParametersOf(reopened)), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Families, SavedFilesReopen,
                         ::testing::Values(Family::D, Family::A, Family::B), [](const auto& info) {
                           return std::string(1, KitOf(info.param).profile.letter);
                         });

}  // namespace
}  // namespace tarnel::testing
