/*
 * Tests loading a model's default .dat file and a user's .dat file into an image, a file info and
 * a settings record. Each test writes files with recognisable fill bytes into a temporary program
 * folder, loads them, and reads from the bytes which source won. A user file is loaded on top of
 * the default file, so a refusal leaves the defaults in place. The last tests call the image
 * completion directly, then check how family A chooses between the security value of the file and
 * that of the image.
 */
#include "settings/core/files/setting_file_load.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/files.h"
#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/files_strings.h"
#include "settings/core/files/image_completion.h"
#include "settings/core/files/model_scramble.h"
#include "settings/core/record/init_settings.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/ui/res_message.h"
#include "settings/kit/family_kit.h"
#include "tests/settings/core/files/temp_folder.h"
#include "tests/support/kit_of.h"

namespace tarnel {
namespace {

// 193 lines of 16 bytes, the full family D image.
constexpr size_t kImageBytes = 3088;

ModelRow SettingFileLoadRow(const char* name, const char* code1, const char* code2,
                            const char* version) {
  return {"NVR41-R", "NVR41-R", name, code1, code2, version, 'D'};
}

std::vector<uint8_t> Filled(uint8_t value) { return std::vector<uint8_t>(kImageBytes, value); }

// A .dat file with `lines` lines of `value`, made for the given identification.
void WriteDat(const std::string& path, const std::string& name, int lines, uint8_t value,
              const char* part1 = "1010", const char* part2 = "2010",
              const char* modelPart = "NVR4R08", const std::string& extra = {},
              const BluetoothFileKeys* bluetooth = nullptr) {
  // The info holds short codes such as "1010", as a file does; the model's row holds the long ones
  // such as "KP2DCPU1010".
  SETTING_FILE_INFO info;
  info.datName = name;
  info.datVersion = "1.00";
  info.date = "2026/01/01";
  info.identPart1 = part1;
  info.identPart2 = part2;
  info.modelPart = modelPart;
  info.lineCount = lines;
  // The preset name and prefix count are derived from the arguments, so a test can tell which file
  // filled the settings: 193 points to the default file, 20 to a user file of 20 lines.
  info.presetFile = "preset-" + name;
  info.prefixCount = lines;
  info.connectMethod = 2;
  info.security = 1;
  auto image = Filled(value);
  // `extra` follows the finished text, so it has to open its own section, as the Bluetooth cases
  // do.
  std::string text = DatFileText(info, image, kFamilyDFileFormat, bluetooth) + extra;
  ASSERT_TRUE(plat::WriteFileAtomically(path, text));
}

// Gives each test a temporary program folder with one good default file, a family D row that
// matches it, and a recording message box. The image conversion is replaced by a small function,
// so these tests exercise file handling and not the codec.
class LoadPaths : public ::testing::Test {
 protected:
  // Also called by the tests themselves at the start of a table case, to restore the default file,
  // the settings, the converter and the empty message list. It does not touch failConversion,
  // convertedLines or context.family, so what a case does to those carries over into the next one.
  void SetUp() override {
    plat::SetProgramFolderForTests(dir.Path().string());
    std::filesystem::create_directories(dir.Path() / "DefaultFiles");
    box.shown.clear();
    settings = std::make_unique<SETTINGS>();
    InitSettings(*settings, FamilyDProfile());
    row = SettingFileLoadRow("NVR41R08", "KP2DCPU1010", "KP2DOPT2010", "NVR4R08");
    context.row = row;
    context.ui.messages = &box;
    // Stand-in for the image codec: image byte 0 lands in one setting.
    context.imageToSettings = [this](std::span<const uint8_t> image, int lines, SETTINGS& s) {
      convertedLines = lines;
      // Written before the result is returned, so the record passed in changes even when the
      // conversion reports failure.
      s.Keyboard.specialKeyTransfer = image[0];
      return !failConversion;
    };
    // 0xDD marks bytes from the default file; the user files here use 0x5A and the untouched
    // buffers 0x11 or 0.
    WriteDat(DefaultPath(), "NVR41R08.dat", 193, 0xDD);
  }
  // The language is shared by the whole process. One test switches it to Japanese, and the others
  // compare English message texts.
  void TearDown() override { SetLanguage(plat::Language::English); }
  std::string DefaultPath() const { return dir.File("DefaultFiles/NVR41R08.dat"); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    for (const auto& m : box.shown) texts.push_back(m.text);
    return texts;
  }

  tarnel_test::TempFolder dir;
  plat::RecordingMessageBox box;
  std::unique_ptr<SETTINGS> settings;
  ModelRow row;
  SettingFileContext context{FamilyDKit().Files()};
  bool failConversion = false;
  // The line count the converter was last given, which shows whether the model's or the file's
  // count was used.
  int convertedLines = 0;
};

TEST_F(LoadPaths, DefaultFileFillsImageInfoAndSettings) {
  SETTING_FILE_INFO info;
  // Values from an earlier ADF file and a printed label. Loading a .dat file has to leave them as
  // they are.
  info.adfVersion = "adf-v";
  info.adfName = "old.adf";
  info.modelText = "printed label";
  const BluetoothFileKeys bt{"ADDR", ""};
  WriteDat(DefaultPath(), "NVR41R08.dat", 193, 0xDD, "1010", "2010", "NVR4R08", {}, &bt);
  // With availKey at 1 and Japanese as the language, the load is expected to end with keyboardType
  // 6.
  settings->Head.availKey = 1;
  SetLanguage(plat::Language::Japanese);
  auto image = Filled(0);
  ASSERT_TRUE(LoadDefaultDatFile(context, "NVR41R08", info, image, *settings));
  EXPECT_EQ(image, Filled(0xDD));
  // The file itself says Name=NVR41R08.dat, yet a default load leaves name and path empty: they
  // are filled only when a user's file is loaded.
  EXPECT_EQ(info.datName, "");
  EXPECT_EQ(info.datPath, "");
  EXPECT_EQ(info.datVersion, "1.00");
  EXPECT_EQ(info.adfVersion, "adf-v");
  EXPECT_EQ(info.adfName, "old.adf");
  EXPECT_EQ(info.modelText, "printed label");
  EXPECT_EQ(info.lineCount, 193);
  EXPECT_EQ(convertedLines, 193);
  // The converter sets only specialKeyTransfer, so the preset name, prefix count and connection
  // values checked here must come from the file's own keys.
  EXPECT_STREQ(settings->Datacmp.presetFile, "preset-NVR41R08.dat");
  EXPECT_EQ(settings->Psfix.prefixCount, 193);
  EXPECT_EQ(settings->Keyboard.specialKeyTransfer, 0xDD);
  EXPECT_EQ(settings->Keyboard.keyboardType, 6);
  EXPECT_EQ(settings->Bluetooth.connectMethod, 2);
  EXPECT_EQ(settings->Bluetooth.security, 1);
  EXPECT_TRUE(box.shown.empty());
}

TEST_F(LoadPaths, DefaultFileFailuresChangeNothing) {
  // The conversion case has to stay last, because SetUp does not clear failConversion and a later
  // case would fail for that reason instead of its own.
  const struct {
    const char* what;
    std::function<void()> arrange;
  } cases[] = {
      {"missing", [&] { std::filesystem::remove(DefaultPath()); }},
      {"name differs from the file", [&] { WriteDat(DefaultPath(), "OTHER.dat", 193, 0xDD); }},
      {"image does not convert", [&] { failConversion = true; }},
  };
  for (const auto& c : cases) {
    SetUp();
    c.arrange();
    SETTING_FILE_INFO info;
    info.datName = "keep.dat";
    auto image = Filled(0x11);
    EXPECT_FALSE(LoadDefaultDatFile(context, "NVR41R08", info, image, *settings)) << c.what;
    EXPECT_EQ(Shown(), std::vector<std::string>{"Default file load is failed."}) << c.what;
    // Holds for the failed conversion too: the file was read by then, but its bytes must not have
    // reached the caller's image.
    EXPECT_EQ(image, Filled(0x11)) << c.what;
    EXPECT_EQ(info.datName, "keep.dat") << c.what;
    EXPECT_EQ(settings->Psfix.prefixCount, 0) << c.what;
  }
  SETTING_FILE_INFO info;
  auto image = Filled(0);
  EXPECT_FALSE(LoadDefaultDatFile(context, "../NVR41R08", info, image, *settings));
}

TEST_F(LoadPaths, UserFileModelCheckAndCompletion) {
  const struct {
    const char* what;
    int lines;
    const char* part1;
    const char* modelPart;
    bool ok;
    int firstDefaultLine;  // first line taken from the default image, -1 none
  } cases[] = {
      {"same model: whole image replaced, lines after Count are 0", 40, "1010", "NVR4R08", true,
       -1},
      {"older version: completed from the default", 20, "1010", "NVR4R05", true, 20},
      {"newer version: refused", 193, "1010", "NVR4R09", false, -1},
  };
  for (const auto& c : cases) {
    SetUp();
    const std::string path = dir.File("user.dat");
    WriteDat(path, "user.dat", c.lines, 0x5A, c.part1, "2010", c.modelPart);
    SETTING_FILE_INFO info;
    info.adfName = "rules.adf";
    auto image = Filled(0);
    EXPECT_EQ(LoadDatFile(context, path, info, image, *settings), c.ok) << c.what;
    if (!c.ok) {
      EXPECT_EQ(Shown(), std::vector<std::string>{"The selected file cannot be used at this "
                                                  "model(NVR41-R 08). Please rechoose a file."});
      // The image started at 0, so 0xDD shows that the default file was loaded before the user's
      // file was turned down.
      EXPECT_EQ(image, Filled(0xDD)) << "the default stays loaded";
      continue;
    }
    for (int line = 0; line < 193; ++line) {
      uint8_t want = line < c.lines ? 0x5A : (c.firstDefaultLine >= 0 ? 0xDD : 0);
      // One byte stands for its line, since both files fill every line with a single value.
      ASSERT_EQ(image[line * 16], want) << c.what << " line " << line;
    }
    EXPECT_EQ(info.datName, "user.dat");
    EXPECT_EQ(info.datPath, path);
    EXPECT_EQ(info.lineCount, 193) << "the model's line count stays";
    // The identification is the row's long code, not the "1010" that the file holds.
    EXPECT_EQ(info.identPart1, "KP2DCPU1010");
    EXPECT_EQ(info.modelPart, "NVR4R08");
    EXPECT_EQ(info.modelLabel, "NVR41-R");
    EXPECT_EQ(info.adfName, "rules.adf");
    // The prefix count follows the user's file, while the converter still gets the model's 193
    // lines.
    EXPECT_EQ(settings->Psfix.prefixCount, c.lines);
    EXPECT_EQ(convertedLines, 193);
  }
}

TEST_F(LoadPaths, UserFileFailures) {
  SETTING_FILE_INFO info;
  auto image = Filled(0);
  EXPECT_FALSE(LoadDatFile(context, dir.File("none.dat"), info, image, *settings));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Configuration file load is failed."});

  box.shown.clear();
  WriteDat(dir.File("user.dat"), "user.dat", 193, 0x5A);
  // The default file is converted first, so the failure already strikes there and the message
  // names the default file, although the user's file is good.
  failConversion = true;
  EXPECT_FALSE(LoadDatFile(context, dir.File("user.dat"), info, image, *settings));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Default file load is failed."});
}

// A damaged user file is refused and changes nothing: one that lost lines
// (a missing Count means the whole image) as well as one with bad values.
TEST_F(LoadPaths, DamagedUserFilesAreRefused) {
  // Builds Data1 to Data`count`, 32 hexadecimal digits for the 16 bytes of a line. Only the fifth
  // line takes the caller's text, so a case can spoil one line in the middle.
  auto lines = [](int count, const std::string& data5) {
    std::string text;
    for (int k = 1; k <= count; ++k)
      text += "Data" + std::to_string(k) + "=" +
              (k == 5 ? data5 : std::string("5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A")) + "\r\n";
    return text;
  };
  const std::string good(32, 'A');
  // The model has 30 lines. Count may not exceed that, and a line beyond Count but within the 30
  // refuses the file: Count=6 with 8 lines fails, Count=30 with 32 passes. Without Count, 193
  // lines are expected, so 6 lines fail and 193 pass.
  const struct {
    const char* what;
    std::string parameters;
    bool accepted;
  } cases[] = {
      {"plain file", "Count=6\r\n" + lines(6, good), true},
      {"missing Count", lines(6, good), false},
      {"missing Count, every line there", lines(193, good), true},
      {"missing line", "Count=6\r\n" + lines(4, good), false},
      {"Count not a number", "Count=six\r\n" + lines(6, good), false},
      {"Count with trailing text", "Count=6x\r\n" + lines(6, good), false},
      {"Count 0", "Count=0\r\n" + lines(6, good), false},
      {"Count negative", "Count=-3\r\n" + lines(6, good), false},
      {"Count above the model's lines", "Count=31\r\n" + lines(31, good), false},
      {"Count short of its lines", "Count=6\r\n" + lines(8, good), false},
      {"Count 1 of many lines", "Count=1\r\n" + lines(30, good), false},
      // Left by a longer file written over: not the model's lines.
      {"lines past the model's", "Count=30\r\n" + lines(32, good), true},
      {"Count above the image", "Count=194\r\n" + lines(6, good), false},
      {"non-hexadecimal digit", "Count=6\r\n" + lines(6, "5A5A5A5A5A5A5A5A5A5A5A5A5A5A5AG1"),
       false},
      {"blank inside a line", "Count=6\r\n" + lines(6, "5A5A5A5A5A5A5A5A 5A5A5A5A5A5A5A5A"), false},
  };
  // The model's block has 30 lines.
  WriteDat(DefaultPath(), "NVR41R08.dat", 30, 0xDD);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.shown.clear();
    // Name and Model fit the file and the row, so the PARAMETERS text alone decides whether the
    // file is accepted.
    const std::string header =
        "[QUORELL_2D]\r\nVersion=3.26.2\r\n[FILEINFO]\r\nName=u.dat\r\nVersion=1.00\r\n"
        "Date=2026/01/01\r\n[SCANNERINFO]\r\nModel=" +
        ScrambleModelText("10102010NVR4R08") + "\r\n[PARAMETERS]\r\n";
    ASSERT_TRUE(plat::WriteFileAtomically(dir.File("u.dat"), header + c.parameters));
    SETTING_FILE_INFO info;
    info.datVersion = "before";
    auto image = Filled(0x11);
    settings->Keyboard.specialKeyTransfer = 0x22;
    EXPECT_EQ(LoadDatFile(context, dir.File("u.dat"), info, image, *settings), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(Shown(), std::vector<std::string>{});
      EXPECT_EQ(image[0], 0x5A);
    } else {
      EXPECT_EQ(Shown(), std::vector<std::string>{"Configuration file load is failed."});
      // The model's defaults stay loaded, the user file changes nothing.
      EXPECT_EQ(image[0], 0xDD);
      EXPECT_EQ(info.datName, "");
    }
  }
}

TEST_F(LoadPaths, BluetoothKeysOfAUserFile) {
  // For UO41 the data becomes "UO41--" and the last six characters, so XYZ0123456789 gives
  // UO41--456789. The names are case-sensitive: "name" is not NAME and leaves the kind at 1, but
  // its data is still taken.
  const struct {
    std::string section;
    int kind;
    const char* data;
  } cases[] = {
      {"[BLUETOOTH]\r\nCONNECT=UO41\r\nDATA=XYZ0123456789\r\n", 0, "UO41--456789"},
      {"[BLUETOOTH]\r\nCONNECT=NAME\r\nDATA=reader\r\n", 2, "reader"},
      // Outside the list: the kind the default file gave (none given: ADDR).
      {"[BLUETOOTH]\r\nCONNECT=name\r\nDATA=reader\r\n", 1, "reader"},
  };
  for (const auto& c : cases) {
    SetUp();
    // 4 is none of the expected kinds, so a load that left the field alone would fail the check.
    settings->Bluetooth.connectKind = 4;
    WriteDat(dir.File("bt.dat"), "bt.dat", 193, 0x5A, "1010", "2010", "NVR4R08", c.section);
    SETTING_FILE_INFO info;
    auto image = Filled(0);
    ASSERT_TRUE(LoadDatFile(context, dir.File("bt.dat"), info, image, *settings));
    EXPECT_EQ(settings->Bluetooth.connectKind, c.kind);
    EXPECT_STREQ(settings->Bluetooth.connectData, c.data);
  }
}

TEST(ImageCompletion, LinesTakenFromTheDefaultImage) {
  const struct {
    int fileLines, modelLines;
    std::vector<int> fromDefault;
    int movedLastLine;  // model line that receives the file's last line, -1 none
  } cases[] = {
      {22, 30, {22, 23, 24, 25, 26, 27, 28, 29}, -1},
      {23, 30, {22, 23, 24, 25, 26, 27, 28}, 29},
      {30, 30, {}, -1},
      {40, 30, {}, -1},
      {0, 3, {0, 1, 2}, -1},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> file(kImageBytes), current(kImageBytes);
    for (int line = 0; line < 193; ++line) {
      // Each line holds its own index, and the default's line differs from it by 0x80 even where
      // the sum wraps past 255, so a byte shows both its source and its original line.
      std::fill_n(file.begin() + line * 16, 16, static_cast<uint8_t>(line));
      std::fill_n(current.begin() + line * 16, 16, static_cast<uint8_t>(0x80 + line));
    }
    SETTING_FILE_INFO info;
    info.lineCount = c.fileLines;
    CompleteImageFromFile(info, file, current, c.modelLines, "NVR4R08", FamilyDModelRules());
    for (int line = 0; line < 193; ++line) {
      uint8_t want = static_cast<uint8_t>(line);
      if (std::find(c.fromDefault.begin(), c.fromDefault.end(), line) != c.fromDefault.end())
        want = static_cast<uint8_t>(0x80 + line);
      if (line == c.movedLastLine) want = static_cast<uint8_t>(c.fileLines - 1);
      // Checks the last byte of the line, so a copy that stops short of 16 bytes is noticed; lines
      // past the model's count must keep the file's bytes.
      ASSERT_EQ(file[line * 16 + 15], want)
          << c.fileLines << "/" << c.modelLines << " line " << line;
    }
  }
}

TEST(ImageCompletion, LineTwoRuleOfTheLabelledSeries) {
  const struct {
    const char* rowVersion;
    const char* fileModelPart;
    bool lineTwoFromDefault;
  } cases[] = {
      {"RV41XH :RV41-10", "RV41XH :RV41-09", true},  {"RV41XH :RV41-10", "RV41XH :RV41-10", false},
      {"RV41XH :RV41-09", "RV41XH :RV41-08", false}, {"RV41XS :RV41-10", "RV41XS :RV41-09", false},
      {"RV41XH:RV41-10", "RV41XH :RV41-09", false},
  };
  for (const auto& c : cases) {
    for (const Family family : {Family::D, Family::A}) {
      const int lines = family == Family::D ? 193 : 65;
      std::vector<uint8_t> file(lines * 16, 1), current(lines * 16, 2);
      SETTING_FILE_INFO info;
      info.lineCount = lines;
      info.modelPart = c.fileModelPart;
      CompleteImageFromFile(info, file, current, lines, c.rowVersion, KitOf(family).modelRules);
      EXPECT_EQ(file[2 * 16], c.lineTwoFromDefault ? 2 : 1)
          << c.rowVersion << " " << c.fileModelPart;
      // The neighbouring lines must stay the file's own.
      EXPECT_EQ(file[1 * 16], 1);
      EXPECT_EQ(file[3 * 16], 1);
    }
  }
}

}  // namespace
}  // namespace tarnel

namespace tarnel {
namespace {

TEST_F(LoadPaths, FamilyAKeepsTheImagesSecurityWhenTheModelOffersSsp) {
  for (const bool ssp : {false, true}) {
    SetUp();
    // Family and converter are replaced after SetUp, which would otherwise install its own
    // converter again.
    context.family = FamilyAKit().Files();
    context.imageToSettings = [](std::span<const uint8_t>, int, SETTINGS& s) {
      s.Bluetooth.security = 7;  // what the image says
      return true;
    };
    SETTING_FILE_INFO file;
    file.datName = "NVR41R08.dat";
    file.datVersion = "1";
    file.date = "2026/01/01";
    file.identPart1 = "1010";
    file.modelPart = "NVR4R08";
    file.security = 1;
    // 65 lines of 16 bytes, the family A image size.
    std::vector<uint8_t> image(1040, 0);
    const BluetoothFileKeys bt{"ADDR", ""};
    ASSERT_TRUE(plat::WriteFileAtomically(DefaultPath(),
                                          DatFileText(file, image, kFamilyABFileFormat, &bt)));
    settings->Serial.availBluetoothSecurityssp = ssp ? 1 : 0;
    SETTING_FILE_INFO info;
    ASSERT_TRUE(LoadDefaultDatFile(context, "NVR41R08", info, image, *settings));
    EXPECT_EQ(info.lineCount, 65);
    // The file says 1 and the image says 7. With the ssp flag set the image's 7 stays; without it
    // the file's 1 replaces it. The info has to report the same value as the settings.
    EXPECT_EQ(settings->Bluetooth.security, ssp ? 7 : 1);
    EXPECT_EQ(info.security, ssp ? 7 : 1);
  }
}

}  // namespace
}  // namespace tarnel
