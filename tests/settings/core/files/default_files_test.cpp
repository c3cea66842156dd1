#include "settings/core/files/default_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "launch_data/family_letter.h"
#include "launch_data/model_list.h"
#include "platform/files.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/setting_file_format.h"
#include "settings/core/image/block_held_fields.h"
#include "settings/core/image/codec_rows.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/model/model_rules.h"
#include "settings/core/vocab/comm_lists.h"
#include "settings/kit/family_kit.h"
#include "settings/kit/launch_rows.h"
#include "settings/kit/row_default_files.h"
#include "tests/settings/core/files/run_program.h"
#include "tests/settings/core/files/temp_folder.h"

namespace tarnel {
namespace {

std::string DefaultFilesBinFolder() {
  const char* bin = std::getenv("QUORELL_BIN_DIR");
  return bin ? bin : plat::ProgramFolder();
}

std::string DefaultFilesReadText(const std::string& path) {
  std::string text;
  plat::ReadWholeFile(path, text);
  return text;
}

std::string DefaultFilesFolder() { return plat::JoinPath(DefaultFilesBinFolder(), "DefaultFiles"); }

// The rows of the model list beside the program; empty when it cannot be read.
std::vector<MTYPE_DATA> ListedRows() {
  std::vector<MTYPE_DATA> rows;
  launch::ReadModelList(launch::ModelListPath(DefaultFilesBinFolder()), rows);
  return rows;
}

std::string ModelOf(const MTYPE_DATA& row) { return launch::Str(row.modelName); }

std::vector<std::string> ListedModels() {
  std::vector<std::string> models;
  for (const MTYPE_DATA& row : ListedRows()) models.push_back(ModelOf(row));
  return models;
}

// The cases below come from the list: one that cannot be read or gives no
// model would leave them out without a failure.
TEST(DefaultFiles, TheListBesideTheProgramGivesModels) {
  EXPECT_FALSE(ListedRows().empty()) << launch::ModelListPath(DefaultFilesBinFolder());
}

class DefaultFilesOfModel : public ::testing::TestWithParam<std::string> {};

TEST_P(DefaultFilesOfModel, BuiltBesideTheProgramAndReadable) {
  const std::string& model = GetParam();
  const std::vector<MTYPE_DATA> rows = ListedRows();
  const auto listed = std::find_if(rows.begin(), rows.end(),
                                   [&](const MTYPE_DATA& r) { return ModelOf(r) == model; });
  ASSERT_NE(listed, rows.end());
  const MTYPE_DATA& row = *listed;
  const std::string folder = DefaultFilesFolder();
  const std::string dat = plat::JoinPath(folder, model + ".dat");
  const FamilyKit& kit = *KitOfLetter(launch::FamilyLetterOf(row));
  const Family family = kit.profile.family;
  const SettingFileFormat& format = kit.fileFormat;
  // The model's files as python's configparser reads them, in one run of
  // python (its start costs more than the reading).
  std::vector<std::string> files{dat};
  const std::string adf = plat::JoinPath(folder, model + ".adf");
  if (plat::IsRegularFile(adf)) files.push_back(adf);
  const std::vector<std::string> parserErrors = tarnel_test::ConfigParserErrors(files);
  ASSERT_EQ(parserErrors.size(), files.size()) << "python did not read the files";

  SETTING_FILE_INFO info;
  std::vector<uint8_t> image(format.ImageBytes());
  ASSERT_TRUE(ReadDatFile(dat, info, image, true, format));
  const int expectedLines = model == "NVR45U07"   ? 30
                            : model == "SQB10R07" ? 20
                            : family == Family::D ? 193
                                                  : 65;
  EXPECT_EQ(info.lineCount, expectedLines);
  EXPECT_EQ(DefaultFileLineCount(kit.Files(), ModelRowOf(row)), expectedLines);
  EXPECT_EQ(
      info.identPart1 + info.identPart2 + info.modelPart,
      std::string(row.identCode1).substr(7) + std::string(row.identCode2).substr(7) +
          (std::string(row.paramVersion).size() > 12
               ? std::string(row.paramVersion)
               : std::string(row.paramVersion).substr(std::string(row.paramVersion).size() - 7)));
  EXPECT_EQ(parserErrors[0], "");

  const std::string definition =
      DefaultFilesReadText(plat::JoinPath(DefaultFilesBinFolder(), "ini/" + model + ".ini"));
  const bool offersAdf = definition.find("ADF_SCRIPT=ON") != std::string::npos;
  EXPECT_EQ(plat::IsRegularFile(adf), offersAdf);
  if (offersAdf) {
    auto buffer = std::make_unique<ADF_FILE_IMAGE>();
    EXPECT_TRUE(ReadAdfFile(adf, info, *buffer, true));
    EXPECT_EQ(parserErrors.back(), "");
  }

  // The files agree with the code: writing them again gives the same bytes.
  tarnel_test::TempFolder fresh;
  auto result = WriteRowDefaultFiles(
      ModelRowOf(row),
      plat::IniDocument::Load(plat::JoinPath(DefaultFilesBinFolder(), "ini/" + model + ".ini")),
      fresh.Path().string());
  ASSERT_TRUE(result.ok) << result.error;
  for (const auto& name : result.written)
    EXPECT_EQ(DefaultFilesReadText(fresh.File(name)),
              DefaultFilesReadText(plat::JoinPath(folder, name)))
        << name;
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgram, DefaultFilesOfModel, ::testing::ValuesIn(ListedModels()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return info.param;
                         });

// The defaults hold values their pages accept, read back from the image as
// a reader's would be: families A and B the A/D references 174 and 46, the
// read mode's times 10, an output signal of 500 ms after 100 ms and double
// reading prevented for a second (also where the block has no byte for it);
// their Bluetooth readers keep their own connection, where connecting by
// address would need an address the files cannot name. Family D's files
// still give the address keyword. Every family's RS-232C reader starts on
// the line it leaves the factory on and its simulated reader listens on,
// 38400 8N1 (the file is what the simulated reader holds).
TEST(DefaultFiles, HoldValuesTheirPagesAccept) {
  const auto lineOf = [](const SerialValues& line) {
    const auto at = [](const auto& list, size_t row) {
      return row < list.size() ? std::string(list[row]) : "row " + std::to_string(row);
    };
    return at(kBaudRates8, line.baudIndex) + " " + at(kLineDataBits, line.dataBitsIndex) + " " +
           at(kLineStopBits, line.stopBitsIndex) + " " + at(kLineParities, line.parityIndex);
  };
  std::vector<MTYPE_DATA> rows;
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(DefaultFilesBinFolder()), rows));
  int bluetooth = 0, readers = 0, serial = 0;
  for (const MTYPE_DATA& row : rows) {
    const std::string model = row.modelName;
    SCOPED_TRACE(model);
    ModelDefaults defaults;
    ASSERT_EQ(BuildModelDefaults(KitOfLetter(launch::FamilyLetterOf(row))->Files(), ModelRowOf(row),
                                 plat::IniDocument::Load(plat::JoinPath(DefaultFilesBinFolder(),
                                                                        "ini/" + model + ".ini")),
                                 defaults),
              "");
    const SETTINGS& s = *defaults.settings;
    if (s.Head.interfaceType == 1) {
      ++serial;
      EXPECT_EQ(lineOf(s.Serial), "38400 8 1 NONE");
    }
    const bool familyD = launch::FamilyLetterOf(row) == 'D';
    if (s.Head.interfaceType == 2) {
      ++bluetooth;
      const int kind = familyD ? 1 : 4;  // "ADDR", "NOCHG"
      EXPECT_EQ(s.Bluetooth.connectKind, kind);
      const SettingFileFormat& format = KitOfLetter(launch::FamilyLetterOf(row))->fileFormat;
      SETTING_FILE_INFO info;
      std::vector<uint8_t> image(format.ImageBytes());
      BluetoothFileRead bt;
      ASSERT_TRUE(
          ReadDatFile(plat::JoinPath(DefaultFilesBinFolder(), "DefaultFiles/" + model + ".dat"),
                      info, image, true, format, &bt));
      EXPECT_EQ(bt.connectKind, kind);
    }
    if (familyD) continue;
    ++readers;
    if (s.ADChange.availRead == 1) {
      EXPECT_EQ(s.ADChange.upper, 174);
      EXPECT_EQ(s.ADChange.lower, 46);
    }
    if (s.ReadMode.availRead == 1) {
      EXPECT_EQ(s.ReadMode.secondScanPrevention, 10);
      EXPECT_EQ(s.ReadMode.triggerDelay, 10);
      EXPECT_EQ(s.ReadMode.oneShotTime, 10);
    }
    if (s.OutData.availRead == 1) {
      EXPECT_EQ(s.OutTerminal.outputTime, 500);
      EXPECT_EQ(s.OutTerminal.outputDelay, 100);
    }
    if (s.Read2prevent.availTime == 1) {
      EXPECT_EQ(s.Read2prevent.period, 10);
    }
  }
  EXPECT_GT(bluetooth, 0);
  EXPECT_GT(readers, 0);
  EXPECT_GT(serial, 0);
}

// SQB10R07's reader keeps 20 of family B's 65 lines: no section its
// definition switches on may own a bit beyond them, or what the user sets
// there is neither sent nor kept. Each section's bits are its own owned-bits
// map; the section runs when its gates pass on the model's defaults.
TEST(DefaultFiles, TheShortBlockSampleSwitchesOnOnlySectionsItsLinesHold) {
  std::vector<MTYPE_DATA> rows;
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(DefaultFilesBinFolder()), rows));
  const auto row = std::find_if(rows.begin(), rows.end(), [](const MTYPE_DATA& r) {
    return launch::Str(r.modelName) == "SQB10R07";
  });
  ASSERT_NE(row, rows.end());
  ModelDefaults defaults;
  const FileFamily family = FamilyBKit().Files();
  ASSERT_EQ(BuildModelDefaults(family, ModelRowOf(*row),
                               plat::IniDocument::Load(
                                   plat::JoinPath(DefaultFilesBinFolder(), "ini/SQB10R07.ini")),
                               defaults),
            "");
  ASSERT_EQ(defaults.lines, 20);
  const ParamImageEnv env = DefaultsImageEnv(family, defaults);
  std::vector<uint8_t> image(env.family->ImageSize());
  const CodecRun run{image.data(), env.family->ImageSize(), *defaults.settings, kDirWrite, env};
  const int held = defaults.lines * kImageLineBytes;
  for (const Step& step : env.family->plan) {
    // A section every model writes is not the definition's choice.
    if (!step.gate && !step.libraryGate) continue;
    if (!StepRuns(run, step)) continue;
    const ImageFamily alone{env.family->lineCount, std::span(&step, 1)};
    const std::vector<uint8_t> owned = OwnedBitsMap(ParamImageEnv(alone, defaults.lines));
    for (int n = held; n < static_cast<int>(owned.size()); ++n)
      EXPECT_EQ(owned[n], 0) << step.converter->name << " owns byte " << n;
  }
}

// Which fields a model's block holds, as the pages ask: a short block loses
// what lies beyond its lines (NVR45U07's 30 lines end before the EAN-13
// country code at byte 496), and a reader that is not on a Bluetooth link
// carries none of the adapter's settings. A field no row names is left to
// its page.
TEST(DefaultFiles, TheHeldFieldsFollowTheModelsLinesAndLink) {
  std::vector<MTYPE_DATA> rows;
  ASSERT_TRUE(launch::ReadModelList(launch::ModelListPath(DefaultFilesBinFolder()), rows));
  const auto heldBy = [&](const std::string& model) {
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const MTYPE_DATA& r) {
      return launch::Str(r.modelName) == model;
    });
    ModelDefaults defaults;
    const FileFamily family = KitOfLetter(launch::FamilyLetterOf(*row))->Files();
    EXPECT_EQ(BuildModelDefaults(family, ModelRowOf(*row),
                                 plat::IniDocument::Load(plat::JoinPath(DefaultFilesBinFolder(),
                                                                        "ini/" + model + ".ini")),
                                 defaults),
              "");
    return BlockHeldFields::Of(*defaults.settings, DefaultsImageEnv(family, defaults));
  };
  constexpr FieldRef kCountry = Field<&SETTINGS::Upcean, &UpceanValues::ean13CountryCode>();
  constexpr FieldRef kEan8 = Field<&SETTINGS::Upcean, &UpceanValues::readEan8>();
  constexpr FieldRef kAdapterBaud = Field<&SETTINGS::UoSerial, &UoSerialValues::baudIndex>();
  constexpr FieldRef kCompare = Field<&SETTINGS::Datacmp, &DatacmpValues::mode>();
  const BlockHeldFields shortBlock = heldBy("NVR45U07");
  EXPECT_FALSE(shortBlock.Holds(kCountry));
  EXPECT_TRUE(shortBlock.Holds(kEan8));
  EXPECT_FALSE(shortBlock.Holds(kAdapterBaud));
  const BlockHeldFields wholeBlock = heldBy("NVR41R08");
  EXPECT_TRUE(wholeBlock.Holds(kCountry));
  EXPECT_FALSE(wholeBlock.Holds(kAdapterBaud));
  EXPECT_TRUE(wholeBlock.Holds(kCompare));
  EXPECT_TRUE(heldBy("NVB45B07").Holds(kAdapterBaud));
  EXPECT_TRUE(BlockHeldFields().Holds(kCountry));
}

// The build refuses a definition the window would take as damaged: one
// whose link is not its model-list row's, written out or left to its
// default, as well as one with a value outside its set.
TEST(DefaultFiles, RefuseADefinitionDisagreeingWithTheModelList) {
  const std::vector<MTYPE_DATA> rows = ListedRows();
  const struct {
    const char* model;
    const char* from;
    const char* to;
  } cases[] = {{"LM52U10", "TYPE=USB\n", ""},
               {"NVB45B07", "TYPE=BLUETOOTH", "TYPE=USB"},
               {"SQB10R07", "TYPE=RS-232C", "TYPE=BLUETOOTH"},
               {"NVR45U07", "TYPE=USB", "TYPE=U5B"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const MTYPE_DATA& r) { return ModelOf(r) == c.model; });
    ASSERT_NE(row, rows.end());
    std::string text = DefaultFilesReadText(
        plat::JoinPath(DefaultFilesBinFolder(), "ini/" + ModelOf(*row) + ".ini"));
    const size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    ModelDefaults defaults;
    const std::string error =
        BuildModelDefaults(KitOfLetter(launch::FamilyLetterOf(*row))->Files(), ModelRowOf(*row),
                           plat::IniDocument::Parse(text), defaults);
    EXPECT_NE(error.find("is damaged"), std::string::npos) << error;
  }
}

// A row of a family no library here runs gets no files rather than another
// family's.
TEST(DefaultFiles, RowOfAFamilyWithoutALibraryIsRefused) {
  ModelRow row;
  row.modelName = "NVR41R08";
  row.family = 'C';
  tarnel_test::TempFolder fresh;
  const auto result = WriteRowDefaultFiles(row, {}, fresh.Path().string());
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(result.written.empty());
  EXPECT_EQ(KitOfLetter(row.family), nullptr);
}

}  // namespace
}  // namespace tarnel
