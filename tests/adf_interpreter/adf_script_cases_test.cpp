// The table of scripts, run once in the C locale and once under a locale
// whose decimal point is a comma: number texts must not follow the locale.
#include "tests/adf_interpreter/adf_script_cases.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>

#include "adf_interpreter/adformat.h"

namespace {

using adf_test::ScriptCase;

// The case's `before` script runs first with the object's default showErr. errPos is set to
// kUnchanged only after that run, so a position left by the setup cannot pass for one from the
// script under test.
std::string runCase(const ScriptCase& c, CAdformat& adf) {
  adf.sepMode = c.sepMode;
  adf.sepChars = c.sepChars;
  adf.widthList = c.widthList;
  adf.byteMode = c.byteMode;
  adf.fld90Text = c.fld90;
  adf.msgLanguage = AdfMsgLanguage::English;
  if (!c.before.empty()) {
    adf.scriptText = c.before;
    adf.adfExec(c.input);
  }
  adf.scriptText = c.script;
  adf.showErr = c.showErr;
  adf.errPos = adf_test::kUnchanged;
  return adf.adfExec(c.input);
}

void checkCase(const ScriptCase& c) {
  CAdformat adf;
  const std::string output = runCase(c, adf);
  // Beyond 200 characters the sizes and a plain true or false are compared, so that a failure does
  // not print both texts in full.
  if (output.size() > 200 || c.output.size() > 200) {
    EXPECT_EQ(output.size(), c.output.size());
    EXPECT_TRUE(output == c.output);
  } else {
    EXPECT_EQ(output, c.output);
  }
  EXPECT_EQ(adf.errCode, c.errCode);
  EXPECT_EQ(adf.errFlag, c.errCode != 0 ? 1 : 0);
  EXPECT_EQ(adf.errPos, c.errPos);
  EXPECT_EQ(adf.errReported ? 1 : 0, c.messages);
  EXPECT_FALSE(adf.running);
  if (c.wait1 >= 0) {
    EXPECT_EQ(adf.waitTime1, c.wait1);
  }
  if (c.wait2 >= 0) {
    EXPECT_EQ(adf.waitTime2, c.wait2);
  }
}

std::string caseName(const testing::TestParamInfo<ScriptCase>& info) {
  std::string name;
  // googletest accepts only letters, digits and underscores here. "a b" and "a-b" both become
  // "a_b"; the index appended below keeps them apart.
  for (const char ch : info.param.name)
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name + "_" + std::to_string(info.index);
}

class ScriptTable : public testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptTable, GivesOutputAndErrors) { checkCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, ScriptTable, testing::ValuesIn(adf_test::scriptCases()), caseName);

// Looks for a locale whose decimal point is a comma: a generated one in the
// build tree first, then any installed one.
bool useCommaLocale() {
#ifdef ADF_TEST_LOCALE_DIR
  // Must come before the setlocale calls, which look up locales through this variable.
  setenv("LOCPATH", ADF_TEST_LOCALE_DIR, 1);
#endif
  for (const char* name :
       {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8", "de_DE", "fr_FR"}) {
    if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
      // setlocale alone leaves C++ streams on the classic locale; this switches them too.
      std::locale::global(std::locale(name));
      return true;
    }
  }
  unsetenv("LOCPATH");
  return false;
}

TEST(ScriptTableCommaLocale, WholeTablePasses) {
  if (!useCommaLocale())
    GTEST_SKIP() << "no locale with a decimal comma is available (localedef failed)";
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%.1f", 0.5);
  // Without this check the whole table could pass while never having met a comma.
  ASSERT_STREQ(buffer, "0,5") << "the comma locale is not in effect";
  for (const ScriptCase& c : adf_test::scriptCases()) {
    SCOPED_TRACE(c.name);
    checkCase(c);
  }
  // The locale belongs to the whole process, so later tests in this program would otherwise run
  // with the comma.
  std::setlocale(LC_ALL, "C");
  std::locale::global(std::locale::classic());
}

}  // namespace
