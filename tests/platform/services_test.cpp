/*
 * Checks platform helpers that work without a window: string look-up and formatting, code page
 * conversion, time, recorded message boxes, library loading and decimal numbers. Each test builds
 * its own small input and compares exact results, mostly at the edges such as a missing id, a
 * counter wrap or half a number. The fakes for clock and message box are checked here too.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/decimal_text.h"
#include "platform/dynamic_library.h"
#include "platform/string_table.h"
#include "platform/text_codec.h"
#include "platform/window_services.h"
#include "tests/support/comma_locale.h"

namespace {

// The ids are unsorted and 10 occurs twice, so a look-up must not rely on order and must take the
// first match, "Ten". A null Japanese text falls back to English.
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
  // Each 字 takes three bytes in UTF-8, so a limit of 1023 characters gives 3069 bytes; a limit
  // counted in bytes would keep only 341 characters.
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
  // The second argument matters only when the first is true, and only the exact text "ON" then
  // selects English.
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
  // Unsigned subtraction wraps: 0x10 steps up to zero and 0x10 beyond it make 0x20.
  EXPECT_EQ(plat::ElapsedMs(0xFFFFFFF0u, 0x10u), 0x20u);
  plat::FakeClock clock(100, 5);
  // Each reading first adds the step of 5: 100 gives 105, then 1105 after Advance gives 1110.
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
  // The loader would search its own folders for a bare name, so the error text shows that the path
  // rule refused it.
  EXPECT_EQ(plat::DynamicLibrary::Open("libz.so.1", &error), nullptr);
  EXPECT_NE(error.find("absolute"), std::string::npos);
  EXPECT_EQ(plat::DynamicLibrary::Open("/nonexistent/TarnelQ.so", &error), nullptr);
}

}  // namespace

namespace {

TEST(DecimalText, IgnoresTheProcessLocale) {
  // Parsing keeps the longest plain decimal start and gives 0 without one: "0x10" stops at the x,
  // "1,5" at the comma.
  const struct {
    const char* text;
    double value;
  } parsed[] = {{"1.50", 1.5},  {" -2.25x", -2.25}, {"+.5", 0.5}, {"7.", 7.0},
                {"1e2", 100.0}, {".", 0.0},         {"-", 0.0},   {"", 0.0},
                {"0x10", 0.0},  {"1,5", 1.0},       {"inf", 0.0}};
  const struct {
    double value;
    int decimals;
    const char* text;
  } printed[] = {{1.5, 2, "1.50"}, {0.0, 2, "0.00"}, {99.99, 2, "99.99"}, {-3.456, 1, "-3.5"}};
  // The second pass runs under a decimal comma, where the C library's strtod would stop "1.50" at
  // the point and printf would write "1,50".
  for (const bool comma : {false, true}) {
    std::optional<quorell_test::CommaLocale> locale;
    if (comma) {
      locale.emplace();
      ASSERT_TRUE(locale->active()) << "no locale with a decimal comma";
    }
    for (const auto& c : parsed) EXPECT_DOUBLE_EQ(plat::ParseDecimal(c.text), c.value) << c.text;
    for (const auto& c : printed) EXPECT_EQ(plat::FormatFixed(c.value, c.decimals), c.text);
  }
}

}  // namespace
