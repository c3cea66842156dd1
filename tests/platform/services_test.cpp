#include <gtest/gtest.h>

#include "platform/dynamic_library.h"
#include "platform/string_table.h"
#include "platform/text_codec.h"
#include "platform/window_services.h"

namespace {

const plat::StringEntry kRows[] = {
    {20, "Twenty", "二十"},
    {10, "Ten", nullptr},
    {10, "Duplicate", nullptr},
};

TEST(StringTable, LooksUpByIdAndLanguage) {
  plat::StringTable table(kRows);
  EXPECT_EQ(table.Load(20, plat::Language::English), "Twenty");
  EXPECT_EQ(table.Load(20, plat::Language::Japanese), "二十");
  EXPECT_EQ(table.Load(10, plat::Language::Japanese), "Ten");  // English when no Japanese text
  EXPECT_EQ(table.Load(99, plat::Language::English), "");
  EXPECT_EQ(table.Load(20, plat::Language::English, 3), "Twe");
}

TEST(StringTable, CutCountsCharactersAndKeepsWholeCharacters) {
  // A long Japanese text cut at 1,023 characters keeps 1,023 whole characters.
  std::string longJapanese;
  for (int i = 0; i < 1100; ++i) longJapanese += "字";
  const plat::StringEntry rows[] = {{1, "x", longJapanese.c_str()}};
  plat::StringTable table(rows);
  const std::string cut = table.Load(1, plat::Language::Japanese, 1023);
  EXPECT_EQ(cut.size(), 1023u * 3);
  EXPECT_EQ(cut.substr(cut.size() - 3), "字");
  EXPECT_EQ(table.Load(1, plat::Language::Japanese).size(), 1100u * 3);
}

TEST(StringTable, LanguageRule) {
  using plat::Language;
  EXPECT_EQ(plat::ChooseLanguage(false, "OFF"), Language::English);
  EXPECT_EQ(plat::ChooseLanguage(false, ""), Language::English);
  EXPECT_EQ(plat::ChooseLanguage(true, "ON"), Language::English);
  EXPECT_EQ(plat::ChooseLanguage(true, "on"), Language::Japanese);
  EXPECT_EQ(plat::ChooseLanguage(true, ""), Language::Japanese);
}

TEST(StringTable, FormatsArguments) {
  EXPECT_EQ(plat::FormatMessageText("model(%s) %d%%", {"X1", "5"}), "model(X1) 5%");
}

TEST(TextCodec, Cp932RoundTrip) {
  const std::string cp932 = "\x83\x65\x83\x58\x83\x67 A";  // "テスト A"
  EXPECT_EQ(plat::Cp932ToUtf8(cp932), "テスト A");
  EXPECT_EQ(plat::Utf8ToCp932("テスト A"), cp932);
  EXPECT_EQ(plat::Utf8ToCp932("a😀b"), "a?b");
}

TEST(Clock, ElapsedCountsAcrossTheWrap) {
  EXPECT_EQ(plat::ElapsedMs(0xFFFFFFF0u, 0x10u), 0x20u);
  plat::FakeClock clock(100, 5);
  EXPECT_EQ(clock.NowMs(), 105u);
  clock.Advance(1000);
  EXPECT_EQ(clock.NowMs(), 1110u);
}

TEST(MessageRecorder, AnswersFromQueueThenDefaults) {
  plat::RecordingMessageBox box;
  box.QueueAnswer(plat::MsgAnswer::No);
  EXPECT_EQ(box.Show(plat::MsgKind::Confirmation, "q?", plat::MsgButtons::YesNo),
            plat::MsgAnswer::No);
  EXPECT_EQ(box.Show(plat::MsgKind::Confirmation, "q?", plat::MsgButtons::YesNo),
            plat::MsgAnswer::Yes);
  ASSERT_EQ(box.shown.size(), 2u);
  EXPECT_STREQ(plat::CaptionText(box.shown[0].kind), "CONFIRMATION");
}

TEST(DynamicLibrary, OnlyAbsolutePaths) {
  std::string error;
  EXPECT_EQ(plat::DynamicLibrary::Open("libz.so.1", &error), nullptr);
  EXPECT_NE(error.find("absolute"), std::string::npos);
  EXPECT_EQ(plat::DynamicLibrary::Open("/nonexistent/TarnelQ.so", &error), nullptr);
}

}  // namespace
