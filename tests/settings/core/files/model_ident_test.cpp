/*
 * Tests the text that ties a .dat file to a model: its scrambling, its building and splitting, and
 * the verdict on a file made for another version or model. The text joins the last four characters
 * of two hardware codes with the version, and splitting cuts it again after four and eight
 * characters. The verdict compares these parts with the model's row.
 */
#include "settings/core/files/model_ident.h"

#include <gtest/gtest.h>

#include "settings/core/files/model_scramble.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/model/model_rules.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

TEST(ModelScramble, RoundTripsAndStaysASafeProfileValue) {
  const char* texts[] = {"10102010NVR4R07", "31100420TLA20S :TL2A-10", "", "ab", "x'\"y \x81\x40"};
  for (const char* text : texts) {
    std::string scrambled = ScrambleModelText(text);
    EXPECT_EQ(UnscrambleModelText(scrambled), text);
    // Stops the test on a length mismatch, before the loop indexes `text` by the scrambled size.
    ASSERT_EQ(scrambled.size(), std::string_view(text).size());
    for (size_t i = 0; i < scrambled.size(); ++i) {
      unsigned char in = static_cast<unsigned char>(text[i]);
      unsigned char out = static_cast<unsigned char>(scrambled[i]);
      // Only printable ASCII other than the blank and the two quotes is changed, and the result
      // must stay within that same set, so scrambling adds no quote or blank to the value. The
      // blank and 0x81 in the last sample must come out as they went in.
      bool rotated = in > 0x20 && in < 0x7F && in != '"' && in != '\'';
      if (rotated)
        EXPECT_TRUE(out > 0x20 && out < 0x7F && out != '"' && out != '\'') << text;
      else
        EXPECT_EQ(out, in) << text;
    }
  }
  // The same characters scramble differently by position and by length case.
  EXPECT_NE(ScrambleModelText("AAAA").substr(0, 1), ScrambleModelText("AAAA").substr(1, 1));
  EXPECT_NE(ScrambleModelText("AAAAAAAAAAAAAAA")[0], ScrambleModelText("AAAAAAAAAAAAAAAA")[0]);
}

TEST(ModelIdent, BuildsAndSplitsTheIdentificationText) {
  EXPECT_EQ(BuildModelIdentText({"KP2DCPU1010", "KP2DOPT2010", "NVR4R07"}), "10102010NVR4R07");
  EXPECT_EQ(BuildModelIdentText({"KP2ACPU3110", "KP2AOPT0420", "TLA20S :TL2A-10"}),
            "31100420TLA20S :TL2A-10");
  // A code shorter than four characters goes in whole.
  EXPECT_EQ(BuildModelIdentText({"AB", "CD", "V1"}), "ABCDV1");
  FileModelParts parts = SplitModelIdentText("31100420TLA20S :TL2A-10");
  EXPECT_EQ(parts.part1, "3110");
  EXPECT_EQ(parts.part2, "0420");
  EXPECT_EQ(parts.modelPart, "TLA20S :TL2A-10");
  parts = SplitModelIdentText("123");
  EXPECT_EQ(parts.part1, "123");
  EXPECT_EQ(parts.part2, "");
  EXPECT_EQ(parts.modelPart, "");
}

TEST(ModelIdent, FileCheckMatrix) {
  const ModelIdent shortRow{"KP2DCPU1010", "KP2DOPT2010", "NVR4R07"};
  const ModelIdent longRow{"KP2ACPU3110", "KP2AOPT0420", "RV41XS :RV41-10"};
  using enum FileModelCheck;
  struct Case {
    const char* what;
    ModelIdent row;
    FileModelParts file;
    FileModelCheck want;
  };
  // On the short row a different first code at the same version (1020 against 1010) only turns the
  // verdict into completion, while a different option code refuses the file. In the last case the
  // file's NVR4R99 counts as older than NVR4R9A because '9' sorts before 'A'.
  const Case cases[] = {
      {"same hardware and version", shortRow, {"1010", "2010", "NVR4R07"}, AcceptUnchanged},
      {"older version, same option code",
       shortRow,
       {"1019", "2010", "NVR4R05"},
       AcceptWithCompletion},
      {"same version, other first code",
       shortRow,
       {"1020", "2010", "NVR4R07"},
       AcceptWithCompletion},
      {"newer version", shortRow, {"1010", "2010", "NVR4R08"}, Refuse},
      {"other option code", shortRow, {"1010", "2020", "NVR4R05"}, Refuse},
      {"labelled file on a short row", shortRow, {"1010", "2010", "RV41XS :RV41-05"}, Refuse},
      {"older file of the labelled series",
       longRow,
       {"3110", "0420", "RV4XS07"},
       AcceptWithCompletion},
      {"older file of the other series", longRow, {"3120", "0430", "RV4XH07"}, Refuse},
      {"older file of an unknown series", longRow, {"3110", "0990", "RV4XS07"}, Refuse},
      {"labelled, same version", longRow, {"3110", "0420", "RV41XS :RV41-10"}, AcceptUnchanged},
      {"labelled, older version",
       longRow,
       {"3110", "0420", "RV41XS :RV41-09"},
       AcceptWithCompletion},
      {"labelled, newer version", longRow, {"3110", "0420", "RV41XS :RV41-11"}, Refuse},
      {"other label", longRow, {"3120", "0430", "RV41XH :RV41-10"}, Refuse},
      {"versions compare as texts",
       {"KP2DCPU1010", "KP2DOPT2010", "NVR4R9A"},
       {"1010", "2010", "NVR4R99"},
       AcceptWithCompletion},
  };
  // The verdicts must hold with the oldFileLabels of all three families, so a change to one
  // family's labels is checked against the whole table.
  for (const Family family : {Family::D, Family::A, Family::B})
    for (const auto& c : cases)
      EXPECT_EQ(CheckFileModel(c.file, c.row, KitOf(family).modelRules.oldFileLabels), c.want)
          << c.what;
}

}  // namespace
}  // namespace tarnel
