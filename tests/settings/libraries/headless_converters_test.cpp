// The converter exports as another program sees them: a C program without a
// display loads the library and gets the listing of a setting file.
#include "settings/libraries/headless_converters.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_ident.h"
#include "settings/core/files/param_image_reader.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/image_family.h"
#include "settings/kit/family_kit.h"
#include "tests/settings/report/listing_test_support.h"
#include "tests/support/failing_folders.h"
#include "tests/support/temp_folder.h"

namespace tarnel {
namespace {

using tarnel_test::BinFolder;
using tarnel_test::ReadWholeFile;

MTYPE_DATA Row(const char* model, const char* paramVersion) {
  MTYPE_DATA row{};
  std::snprintf(row.modelName, sizeof(row.modelName), "%s", model);
  std::snprintf(row.paramVersion, sizeof(row.paramVersion), "%s", paramVersion);
  return row;
}

// The identification a saved file carries, as the window writes it.
void StampModel(SETTING_FILE_INFO& info) {
  SetFileModelParts(info, BuildModelIdentText({info.identPart1, info.identPart2, info.modelPart}));
}

// The window tells the user of a missing definition and goes on with the
// defaults; the converter has no one to tell and lists nothing.
TEST(HeadlessConverters, AMissingDefinitionFailsInsteadOfListingDefaults) {
  const quorell_test::TempFolder temp("headless-missing");
  const std::filesystem::path dir = temp.Path();
  std::filesystem::copy(BinFolder() + "/ini", dir / "ini");
  std::filesystem::copy(BinFolder() + "/DefaultFiles", dir / "DefaultFiles");
  plat::SetProgramFolderForTests(dir.string());
  const ConverterPlace place{dir.string()};
  const std::string input = (dir / "DefaultFiles/NVR41R08.dat").string();
  const std::string text = (dir / "listing.txt").string();
  EXPECT_TRUE(ConvertSettingFileToText(FamilyDKit(), place, input, text));
  std::filesystem::remove(text);
  std::filesystem::remove(dir / "ini/NVR41R08.ini");
  EXPECT_FALSE(ConvertSettingFileToText(FamilyDKit(), place, input, text));
  EXPECT_FALSE(plat::FileExists(text));
  plat::SetProgramFolderForTests("");
}

// A listing that cannot be written, into a full disk or a read-only folder,
// fails and leaves no empty or half file; one written there before stays.
TEST(HeadlessConverters, AListingThatCannotBeWrittenFailsAndKeepsTheFileThere) {
  plat::SetProgramFolderForTests(BinFolder());
  const ConverterPlace place{BinFolder()};
  const struct {
    const char* name;
    bool (*convert)(const FamilyKit&, const ConverterPlace&, const std::string&,
                    const std::string&);
    const char* input;
  } listings[] = {{"settings",
                   [](const FamilyKit& k, const ConverterPlace& p, const std::string& in,
                      const std::string& out) { return ConvertSettingFileToText(k, p, in, out); },
                   "/DefaultFiles/NVR41R08.dat"},
                  {"script", &ConvertAdfFileToText, "/DefaultFiles/NVR41R08.adf"}};
  constexpr off_t kRoom = 100;  // less than either listing
  for (const auto& listing : listings)
    for (testing::WriteFailure failure :
         {testing::WriteFailure::FullDisk, testing::WriteFailure::ReadOnlyFolder}) {
      SCOPED_TRACE(std::string(listing.name) + " listing into " + testing::NameOf(failure));
      const quorell_test::TempFolder temp("headless-failing");
      const std::string input = BinFolder() + listing.input;
      const std::string good = temp.File("listing.txt");
      ASSERT_TRUE(listing.convert(FamilyDKit(), place, input, good));
      const std::string before = ReadWholeFile(good);
      ASSERT_GT(before.size(), static_cast<size_t>(kRoom));
      {
        const testing::FailingFolder failing(failure, temp.Path(), kRoom);
        ASSERT_EQ(failing.Fault(), "");
        EXPECT_FALSE(listing.convert(FamilyDKit(), place, input, good));
        EXPECT_FALSE(listing.convert(FamilyDKit(), place, input, temp.File("fresh.txt")));
      }
      EXPECT_TRUE(ReadWholeFile(good) == before);
      std::vector<std::string> names;
      for (const auto& e : std::filesystem::directory_iterator(temp.Path()))
        names.push_back(e.path().filename().string());
      EXPECT_EQ(names, std::vector<std::string>{"listing.txt"});
    }
  plat::SetProgramFolderForTests("");
}

// A definition without its link reads as an RS-232C reader's, where the
// model list names another: damaged, so the converter lists nothing rather
// than the file as an RS-232C reader's.
TEST(HeadlessConverters, ADefinitionWithoutItsLinkFailsInsteadOfListingAnotherReader) {
  const struct {
    const FamilyKit& (*kit)();
    const char* model;
    const char* typeLine;
  } cases[] = {{&FamilyDKit, "NVB45B07", "TYPE=BLUETOOTH\n"},
               {&FamilyAKit, "LM52U10", "TYPE=USB\n"},
               {&FamilyBKit, "SQB12U07", "TYPE=USB\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.model);
    const quorell_test::TempFolder temp("headless-link");
    const std::filesystem::path dir = temp.Path();
    std::filesystem::copy(BinFolder() + "/ini", dir / "ini");
    std::filesystem::copy(BinFolder() + "/DefaultFiles", dir / "DefaultFiles");
    plat::SetProgramFolderForTests(dir.string());
    const ConverterPlace place{dir.string()};
    const std::string input = (dir / "DefaultFiles" / (std::string(c.model) + ".dat")).string();
    const std::string text = (dir / "listing.txt").string();
    EXPECT_TRUE(ConvertSettingFileToText(c.kit(), place, input, text));
    std::filesystem::remove(text);
    const std::string definition = (dir / "ini" / (std::string(c.model) + ".ini")).string();
    std::string whole = ReadWholeFile(definition);
    const size_t at = whole.find(c.typeLine);
    ASSERT_NE(at, std::string::npos);
    ASSERT_TRUE(plat::WriteFileAtomically(definition, whole.erase(at, std::strlen(c.typeLine))));
    EXPECT_FALSE(ConvertSettingFileToText(c.kit(), place, input, text));
    EXPECT_FALSE(plat::FileExists(text));
    plat::SetProgramFolderForTests("");
  }
}

TEST(FindModelByParameterVersion, Cases) {
  const std::vector<MTYPE_DATA> rows = {
      Row("FIRST", "NVR41R :NV41R08"), Row("OTHER", "NVR41R :NV41R07"), Row("SHORT", "NVR4U07"),
      Row("LAST", "NVR41R :XX41R08"),  Row("LABEL", "NVR41RX:NV41R08"),
  };
  struct Case {
    const char* text;
    const char* found;  // null: no match
  };
  const Case cases[] = {
      {"NVR41R :NV41R08", "LAST"},   // two rows match: the one nearer the end wins
      {"NVR41R :AB41R07", "OTHER"},  // label and version decide, not the middle
      {"NVR4U07", nullptr},          // no ':' never matches, not even itself
      {"NVR41R :NV41R09", nullptr},
      {"nvr41r :NV41R08", nullptr},  // exact case
      {":8", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MTYPE_DATA found{};
    const bool ok = FindModelByParameterVersion(c.text, rows, found);
    EXPECT_EQ(ok, c.found != nullptr);
    if (ok && c.found) {
      EXPECT_STREQ(found.modelName, c.found);
    }
  }
}

class HeadlessExports : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = BinFolder() + "/headless_exports_" + std::to_string(::getpid());
    plat::MakeFolders(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // Runs the probe (by default the one beside the libraries) without display
  // variables, in the C locale.
  std::string Run(const char* library, const char* symbol, const std::string& input,
                  const std::string& output, const std::string& probe = "") {
    const std::string program = probe.empty() ? BinFolder() + "/headless_export_probe" : probe;
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C '" +
                                program + "' '" + BinFolder() + "/" + library + "' " + symbol +
                                " '" + input + "' '" + output + "'";
    std::string result;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[64];
      while (std::fgets(buffer, sizeof(buffer), pipe)) result += buffer;
      EXPECT_EQ(::pclose(pipe), 0) << command;
    }
    return result;
  }

  // A user's setting file of the RS-232C sample model with the golden
  // listing's changes.
  std::string WriteUserDatFile() {
    auto model = tarnel_test::ApplySampleModel("NVR41R08");
    model->current->Serial.parityIndex = 1;
    model->current->Serial.baudIndex = 7;
    std::vector<uint8_t> out(3088, 0);
    EXPECT_TRUE(BuildOutputImage(FamilyDImage(), model->info.lineCount, model->wide,
                                 model->lastRead, out, *model->current, nullptr));
    const std::string path = folder + "/user.dat";
    StampModel(model->info);
    EXPECT_TRUE(WriteDatFile(path, model->info, out, kFamilyDFileFormat));
    return path;
  }

  std::string folder;
};

TEST_F(HeadlessExports, SettingFileGivesTheGoldenListing) {
  const std::string text = folder + "/listing.txt";
  EXPECT_EQ(Run("TarnelD.so", "OutputScannerConfiguration", WriteUserDatFile(), text), "1\n");
  EXPECT_EQ(ReadWholeFile(text), ReadWholeFile(tarnel_test::SourceFolder() +
                                               "/tests/settings/report/listing/rs232c.txt"));
}

// A host program in a folder without the shipped data: both converters find
// the definitions and default files beside the library.
TEST_F(HeadlessExports, HostElsewhereUsesTheLibrarysFolder) {
  const std::string probe = folder + "/host";
  std::filesystem::copy_file(BinFolder() + "/headless_export_probe", probe);
  const std::string text = folder + "/listing.txt";
  EXPECT_EQ(Run("TarnelD.so", "OutputScannerConfiguration", WriteUserDatFile(), text, probe),
            "1\n");
  EXPECT_EQ(ReadWholeFile(text), ReadWholeFile(tarnel_test::SourceFolder() +
                                               "/tests/settings/report/listing/rs232c.txt"));
  const std::string script = folder + "/script.txt";
  EXPECT_EQ(
      Run("TarnelD.so", "OutputPellux", BinFolder() + "/DefaultFiles/NVR41R08.adf", script, probe),
      "1\n");
  EXPECT_EQ(ReadWholeFile(script).substr(0, 12), "ADF SCRIPT\r\n");
}

TEST_F(HeadlessExports, RefusedFilesWriteNothing) {
  const std::string text = folder + "/listing.txt";
  // A parameter version without ':' names no model.
  const std::string shortForm = BinFolder() + "/DefaultFiles/NVR45U07.dat";
  EXPECT_EQ(Run("TarnelD.so", "OutputScannerConfiguration", shortForm, text), "0\n");
  EXPECT_FALSE(plat::FileExists(text));
  // A model of another family: this library does not read its files.
  const std::string otherFamily = BinFolder() + "/DefaultFiles/RV41R09.dat";
  EXPECT_EQ(Run("TarnelD.so", "OutputScannerConfiguration", otherFamily, text), "0\n");
  EXPECT_FALSE(plat::FileExists(text));
  // A missing input leaves an existing text file as it was.
  ASSERT_TRUE(plat::WriteFileAtomically(text, "old"));
  EXPECT_EQ(Run("TarnelD.so", "OutputScannerConfiguration", folder + "/none.dat", text), "0\n");
  EXPECT_EQ(ReadWholeFile(text), "old");
}

TEST_F(HeadlessExports, AdfFileGivesTheScriptListing) {
  auto model = tarnel_test::ApplySampleModel("NVR41R08");
  SETTINGS& s = *model->current;
  s.Pellux.separateByChars = 1;
  s.Pellux.sepComma = 1;
  // A double-byte character (CP932) and a "%" go through unchanged.
  std::strcpy(s.Pellux.script, "SEND \"\x82\xa0 100%d\"\r\nEND");
  auto form = std::make_unique<ADF_FILE_IMAGE>();
  plat::RecordingMessageBox box;
  ASSERT_TRUE(SettingsToAdfFileImage({&box}, s, *form));
  const std::string adf = folder + "/user.adf";
  StampModel(model->info);
  ASSERT_TRUE(WriteAdfFile(adf, model->info, *form, kFamilyDFileFormat));

  const std::string text = folder + "/script.txt";
  EXPECT_EQ(Run("TarnelD.so", "OutputPellux", adf, text), "1\n");
  const std::string listing = ReadWholeFile(text);
  EXPECT_EQ(listing.substr(0, 12), "ADF SCRIPT\r\n");
  EXPECT_NE(listing.find("\tComma\tON\r\n"), std::string::npos) << listing;
  EXPECT_NE(listing.find("* ADF Script Edit\r\nSEND \"\xe3\x81\x82 100%d\"\r\nEND\r\n"),
            std::string::npos)
      << listing;
}

// Families A and B refuse a family-D file (and have no script converter).
TEST_F(HeadlessExports, FamiliesAAndBRefuseFamilyDFiles) {
  const std::string text = folder + "/listing.txt";
  const std::string user = WriteUserDatFile();
  for (const char* library : {"TarnelA.so", "TarnelB.so"}) {
    SCOPED_TRACE(library);
    EXPECT_EQ(Run(library, "OutputPellux", user, text), "missing\n");
    EXPECT_EQ(Run(library, "OutputScannerConfiguration", user, text), "0\n");
    EXPECT_FALSE(plat::FileExists(text));
  }
}

// The agent library finds the family's settings library beside itself and
// converts through it, in a program without a display.
TEST_F(HeadlessExports, AgentConvertsThroughTheFamilyLibrary) {
  const std::string text = folder + "/listing.txt";
  EXPECT_EQ(Run("Voskel.so", "ConvertConfigDatToTxt", WriteUserDatFile(), text), "0\n");
  EXPECT_EQ(ReadWholeFile(text), ReadWholeFile(tarnel_test::SourceFolder() +
                                               "/tests/settings/report/listing/rs232c.txt"));

  // Family A has no ADF converter.
  EXPECT_EQ(Run("Voskel.so", "ConvertAdfDatToTxt", BinFolder() + "/DefaultFiles/RV41U10.adf",
                folder + "/a.txt"),
            "2\n");
  // A file without a Model value; a short-form row's file, whose family the
  // agent finds and whose converter takes no version without a label; one
  // the library refuses.
  const std::string noModel = folder + "/nomodel.dat";
  ASSERT_TRUE(plat::WriteFileAtomically(noModel, "[PARAMETERS]\r\nCount=1\r\n"));
  EXPECT_EQ(Run("Voskel.so", "ConvertConfigDatToTxt", noModel, text), "1\n");
  EXPECT_EQ(
      Run("Voskel.so", "ConvertConfigDatToTxt", BinFolder() + "/DefaultFiles/NVR45U07.dat", text),
      "3\n");
  const std::string damaged = WriteUserDatFile();
  std::string content = ReadWholeFile(damaged);
  content.replace(content.find("Data5="), 6, "Data5=0\r\nX=");
  ASSERT_TRUE(plat::WriteFileAtomically(damaged, content));
  EXPECT_EQ(Run("Voskel.so", "ConvertConfigDatToTxt", damaged, text), "3\n");
}

}  // namespace
}  // namespace tarnel
