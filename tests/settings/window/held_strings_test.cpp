// A character string a sample model offers fits its parameter block whole:
// written at its full length, kept only in the lines the model uses (all a
// setting file and the reader hold), and read back, every character comes
// back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/core/image/param_image_codec.h"
#include "settings/core/record/char_cells.h"
#include "settings/core/record/settings_record.h"
#include "tests/settings/link/protocol/model_reader.h"
#include "tests/settings/window/sample_windows.h"
#include "tests/settings/window/window_rig.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

// One row for each string: where its cells are, how many it has, whether a model offers it, and
// the switches to set before writing.
struct OfferedString {
  const char* name;
  // Takes the record as an argument, so the same row reaches the cells in the record written and
  // in the one read back.
  CHAR_CELL* (*cells)(SETTINGS&);
  int length;
  bool (*offered)(const SETTINGS&);
  void (*use)(SETTINGS&);  // what makes the string count
};

const OfferedString kStrings[] = {
    {"the data verification's preset data", [](SETTINGS& s) { return s.Datacmp.presetData; }, 99,
     [](const SETTINGS& s) { return s.Datacmp.availPresetRegi != 0; },
     [](SETTINGS& s) {
       s.Datacmp.mode = 1;
       s.Datacmp.presetOn = 1;
     }},
    {"the prefix", [](SETTINGS& s) { return s.Psfix.prefix; }, 8,
     [](const SETTINGS& s) { return s.Psfix.availPrefix != 0; },
     [](SETTINGS& s) {
       // The count matches the row's length of 8, so all the cells filled below are in use.
       s.Psfix.prefixOn = 1;
       s.Psfix.prefixCount = 8;
     }},
    {"the suffix", [](SETTINGS& s) { return s.Psfix.suffix; }, 8,
     [](const SETTINGS& s) { return s.Psfix.availSuffix != 0; },
     [](SETTINGS& s) {
       s.Psfix.suffixOn = 1;
       s.Psfix.suffixCount = 8;
     }},
};

// Any letter other than A or B is taken as family D.
Family FamilyOf(char letter) {
  return letter == 'A' ? Family::A : letter == 'B' ? Family::B : Family::D;
}

class HeldStrings : public ::testing::TestWithParam<char> {};

// For each sample model, fills one offered string at a time, writes the settings over the reader's
// own block, clears what lies past the model's lines and decodes the rest. Strings are tried
// separately, so a failure names the one that does not fit.
TEST_P(HeldStrings, EveryOfferedStringFitsTheModelsBlockWhole) {
  const ImageFamily& family = KitOf(FamilyOf(GetParam())).image;
  for (const std::string& model : testing::SampleModels(GetParam())) {
    testing::WindowRig rig;
    testing::SampleWindow sample(rig, {model, "en_US.UTF-8"});
    sim::ModelReader reader;
    std::string error;
    ASSERT_TRUE(sim::LoadModelReader(rig.folder.Path(), model, reader, error)) << error;
    const ParamImageEnv env(family, reader.lineCount);
    for (const OfferedString& string : kStrings) {
      if (!string.offered(*reader.settings)) continue;
      // A fresh copy each time, so the switches and text of the previous string do not carry over.
      SETTINGS set = *reader.settings;
      string.use(set);
      CHAR_CELL* cells = string.cells(set);
      for (int i = 0; i < string.length; ++i) {
        // The letters run A to Z and start again: index 25 is Z, 26 is A, and the last of 99
        // characters, index 98, is U.
        const char c = static_cast<char>('A' + i % 26);
        SetCellText(cells[i], std::string(1, c));
        cells[i].code = c;
      }
      // As long as the reader's block. A line is 16 bytes, so a model with 20 lines keeps 320 of
      // them; the min below covers a block shorter than that.
      std::vector<uint8_t> image(reader.image.size(), 0);
      ASSERT_TRUE(WriteParamImageFromBase(reader.image, image, set, env)) << model;
      // What a setting file and the reader keep: the model's lines.
      std::fill(image.begin() + std::min(image.size(), size_t(reader.lineCount) * 16), image.end(),
                0);
      SETTINGS back = *reader.settings;
      ASSERT_TRUE(ParamImageToSettings(image, back, env)) << model;
      // Counts matching codes from the start and stops at the first difference, so a string cut
      // after 40 characters reports 40.
      int kept = 0;
      while (kept < string.length && string.cells(back)[kept].code == cells[kept].code) ++kept;
      EXPECT_EQ(kept, string.length) << model << ": " << string.name << " of " << string.length
                                     << " characters comes back with its first " << kept << " only";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SampleModels, HeldStrings, ::testing::Values('D', 'A', 'B'));

}  // namespace
}  // namespace tarnel
