// The agent's setting files: what it writes, what it accepts, and that files
// pass both ways between the agent and the settings libraries.
#include "agent/setting_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "agent/adf_fields.h"
#include "agent/agent_state.h"
#include "agent/model_lookup.h"
#include "platform/files.h"
#include "platform/ini_profile.h"
#include "settings/core/files/adf_file.h"
#include "settings/core/files/dat_file.h"
#include "settings/core/files/model_scramble.h"
#include "tests/settings/link/link_test_support.h"
#include "tests/support/failing_folders.h"

namespace voskel {
namespace {

using tarnel::testing::TempFolder;

// The record as a version reply would leave it, but with paramVersion empty. The model text is
// then built from the reported model and the interface letter, which is why the files below carry
// "QX50R  R:X.XX.07".
READER_INFO Reader(const char* interfaceLetter = "R", const char* family = "D") {
  READER_INFO r{};
  CopyField(r.familyLetter, family);
  CopyField(r.reportedModel, "QX50R");
  CopyField(r.interfaceLetter, interfaceLetter);
  CopyField(r.lastTwo, "07");
  CopyField(r.modelName, "QX50R07");
  return r;
}

// The step of 7 makes neighbouring bytes and neighbouring 16-byte lines differ, so a shifted or
// swapped line shows. The values repeat only after 256 bytes, which is 16 lines.
std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
  return v;
}

// A configuration file with the agent's Model and the given PARAMETERS lines.
std::string WriteConfig(const TempFolder& t, const std::string& params,
                        const std::string& model = "XXXXXXXXQX50R  R:X.XX.07") {
  // The Model value is stored scrambled, so it goes through the library's own function here; the
  // readers unscramble it before they look at it.
  const std::string path = plat::JoinPath(t.Path(), "c.dat");
  plat::WriteFileAtomically(path, "[SCANNERINFO]\r\nModel=" + tarnel::ScrambleModelText(model) +
                                      "\r\n[PARAMETERS]\r\n" + params);
  return path;
}

TEST(ConfigFile, WrittenFileReadsBackHereAndInTheSettingsLibrary) {
  TempFolder t;
  const std::string path = plat::JoinPath(t.Path(), "read.dat");
  const auto image = Pattern(kConfigImageBytes);
  // 3072 bytes are 192 lines of 16 bytes, one line below the family's limit of 193. The closing 2
  // names a Bluetooth link.
  ASSERT_TRUE(WriteConfigDat(path, image, 3072, Reader(), 2));

  const plat::IniDocument doc = plat::IniDocument::Load(path);
  EXPECT_EQ(doc.GetString("QUORELL_2D", "Version"), "1.0.0");
  EXPECT_EQ(doc.GetString("FILEINFO", "Name"), "read.dat");
  EXPECT_EQ(doc.GetString("SCANNERINFO", "ResourceName"), "QX50R07");
  EXPECT_EQ(tarnel::UnscrambleModelText(doc.GetString("SCANNERINFO", "Model")),
            "XXXXXXXXQX50R  R:X.XX.07");
  EXPECT_EQ(doc.GetInt("PARAMETERS", "Count", -1), 192);
  // The first 16 bytes of the pattern as 32 hex digits: 3, 10, 17 and so on in steps of 7.
  EXPECT_EQ(doc.GetString("PARAMETERS", "Data1"), "030A11181F262D343B424950575E656C");
  // The model's letter is R, yet the key is there because the link is Bluetooth.
  EXPECT_EQ(doc.GetString("PARAMETERS", "Security"), "0");
  EXPECT_FALSE(doc.Find("PARAMETERS", "Data193"));
  // Month and day padded with a blank.
  const std::string date = doc.GetString("FILEINFO", "Date");
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[4], '/');

  // The buffer starts out as 0xEE, so the zero found after the last line proves that the read
  // clears what the file does not fill.
  std::vector<uint8_t> back(kConfigImageBytes, 0xEE);
  int length = -1;
  READER_INFO record{};
  ASSERT_EQ(ReadConfigDat(path, back, &length, record, tarnel::kFamilyDFileFormat), kFileRead);
  EXPECT_EQ(length, 3072);
  EXPECT_TRUE(std::equal(image.begin(), image.begin() + 3072, back.begin()));
  EXPECT_EQ(back[3072], 0);
  // The model text is split by position: four characters for code, four for column8, and the rest
  // for paramVersion.
  EXPECT_STREQ(record.code, "XXXX");
  EXPECT_STREQ(record.column8, "XXXX");
  EXPECT_STREQ(record.paramVersion, "QX50R  R:X.XX.07");

  // The same file must open in the settings library with the same lines and the same model text.
  tarnel::SETTING_FILE_INFO info;
  std::vector<uint8_t> theirs(tarnel::kFamilyDFileFormat.ImageBytes());
  ASSERT_TRUE(tarnel::ReadDatFile(path, info, theirs, true, tarnel::kFamilyDFileFormat));
  EXPECT_EQ(info.lineCount, 192);
  EXPECT_EQ(tarnel::ModelTextOf(info), "XXXXXXXXQX50R  R:X.XX.07");
  EXPECT_TRUE(std::equal(image.begin(), image.begin() + 3072, theirs.begin()));
}

TEST(ConfigFile, SettingsLibraryFileReadsHere) {
  TempFolder t;
  const std::string path = plat::JoinPath(t.Path(), "theirs.dat");
  tarnel::SETTING_FILE_INFO info;
  info.datName = "theirs.dat";
  info.identPart1 = "C001";
  info.identPart2 = "O002";
  info.modelPart = "QX50R  :QX50R07";
  // The line count is left at its default, which yields a full file: 193 lines, 3088 bytes,
  // exactly the size of the agent's image.
  const auto image = Pattern(tarnel::kFamilyDFileFormat.ImageBytes());
  ASSERT_TRUE(tarnel::WriteDatFile(path, info, image, tarnel::kFamilyDFileFormat));
  std::vector<uint8_t> back(kConfigImageBytes);
  int length = 0;
  READER_INFO record{};
  ASSERT_EQ(ReadConfigDat(path, back, &length, record, tarnel::kFamilyDFileFormat), kFileRead);
  EXPECT_EQ(length, 193 * 16);
  EXPECT_EQ(back, image);
  EXPECT_STREQ(record.code, "C001");
  EXPECT_STREQ(record.paramVersion, "QX50R  :QX50R07");
}

// A Bluetooth model's file as the settings library writes it, with link
// keys no reader would assume.
std::string LibraryBluetoothFile() {
  tarnel::SETTING_FILE_INFO info;
  info.datName = "bt.dat";
  info.identPart1 = "C001";
  info.identPart2 = "O002";
  info.modelPart = "QX50B  :QX50B07";
  // Fewer lines than the family allows, so the file is complete by its own Count and only the link
  // keys decide whether it passes.
  info.lineCount = 65;
  info.connectMethod = 1;
  info.security = 1;
  const tarnel::BluetoothFileKeys keys{"NAME", "reader-4711"};
  return tarnel::DatFileText(info, Pattern(tarnel::kFamilyDFileFormat.ImageBytes()),
                             tarnel::kFamilyDFileFormat, &keys);
}

// For a Bluetooth reader a file without its whole link keys was cut after its
// last Data line: the agent refuses it as the settings libraries do. Its own
// files and whole library files pass.
TEST(ConfigFile, BluetoothReadersFileCutAfterItsDataIsRefused) {
  TempFolder t;
  const std::string whole = LibraryBluetoothFile();
  const std::string path = plat::JoinPath(t.Path(), "bt.dat");
  // The keys a file must have depend on the reader and on the link in use; ReadConfigDat refuses a
  // file that lacks one of them.
  const tarnel::BluetoothKeys required = ReaderBluetoothKeys(t.Path(), Reader("B"), 2);
  // Gives the verdict on a text as if it were the file on disk. Image, length and record are fresh
  // each time, so no cut can profit from an earlier read.
  const auto read = [&](const std::string& text) {
    EXPECT_TRUE(plat::WriteFileAtomically(path, text));
    std::vector<uint8_t> image(kConfigImageBytes);
    int length = 0;
    READER_INFO record{};
    return ReadConfigDat(path, image, &length, record, tarnel::kFamilyDFileFormat, required);
  };
  EXPECT_EQ(read(whole), kFileRead);
  // The position just after the line break of the last Data line. The search respects case, so the
  // DATA key of the Bluetooth section is not mistaken for a Data line.
  const size_t lastDataEnd = whole.find("\r\n", whole.rfind("\nData")) + 2;
  int cuts = 0;
  for (size_t at = lastDataEnd; at < whole.size(); ++at) {
    // Cuts only after a line break or an '=', the places where the remaining text still looks like
    // a well-formed file. The end of the file itself is not among the cuts.
    if (whole[at - 1] != '\n' && whole[at - 1] != '=') continue;
    const std::string cut = whole.substr(0, at);
    // Cut right after DATA's '=' the file is whole with an empty DATA, which
    // this family takes as it does not send the file's connection.
    const int verdict = cut.ends_with("\nDATA=") ? kFileRead : kFileRefused;
    EXPECT_EQ(read(cut), verdict) << "..." << cut.substr(cut.size() - 20);
    ++cuts;
  }
  // Guards against a loop that passes because it found hardly any place to cut.
  EXPECT_GE(cuts, 7);
  EXPECT_EQ(read(whole.substr(0, whole.find("[BLUETOOTH]"))), kFileRefused);
  // Without its final line break the file is whole.
  EXPECT_EQ(read(whole.substr(0, whole.size() - 2)), kFileRead);

  ASSERT_TRUE(WriteConfigDat(path, Pattern(kConfigImageBytes), 1040, Reader("B"), 2));
  std::string agentFile;
  ASSERT_TRUE(plat::ReadWholeFile(path, agentFile));
  EXPECT_EQ(read(agentFile), kFileRead);
  // The family's own files end with an empty DATA: whole without the break.
  ASSERT_TRUE(agentFile.ends_with("\r\nDATA=\r\n"));
  // Taking off two characters removes the line break and taking off one leaves its CR; both keep
  // "DATA=". Taking off four leaves "DAT", so the key is gone and the file is refused.
  EXPECT_EQ(read(agentFile.substr(0, agentFile.size() - 2)), kFileRead);
  EXPECT_EQ(read(agentFile.substr(0, agentFile.size() - 1)), kFileRead);
  EXPECT_EQ(read(agentFile.substr(0, agentFile.size() - 4)), kFileRefused);
}

// A Bluetooth model's file lacking one of its link keys is refused as its
// settings library refuses it, whatever link the reader named: the shipped
// Bluetooth models answer the version query without the link's letter.
TEST(ConfigFile, BluetoothModelsFileLackingALinkKeyIsRefused) {
  // The required keys follow from the model or from the link: a Bluetooth model needs them on any
  // link, while an RS-232C model on another link does not.
  TempFolder t;
  const std::string whole = LibraryBluetoothFile();
  // Removes one whole line, from the first letter of the key to the line break, so the rest stays
  // well formed. The key has to be in the text: if it were not found, the position would wrap to 0
  // and the first line would go instead.
  const auto without = [&](const std::string& key) {
    std::string text = whole;
    const size_t at = text.find("\n" + key + "=") + 1;
    return text.erase(at, text.find("\r\n", at) + 2 - at);
  };
  struct Case {
    const char* name;
    READER_INFO reader;
    // 2 is the Bluetooth link; 0 and 1 are other links.
    int interfaceKind;
    std::string text;
    int result;
  } cases[] = {
      {"whole, Bluetooth link", Reader("B"), 2, whole, kFileRead},
      {"whole, other link", Reader("B"), 1, whole, kFileRead},
      {"no Security, Bluetooth link", Reader("B"), 2, without("Security"), kFileRefused},
      {"no Security, other link", Reader("B"), 1, without("Security"), kFileRefused},
      {"no ConnectMethod, other link", Reader("B"), 0, without("ConnectMethod"), kFileRefused},
      {"no Security, RS-232C model", Reader("R"), 1, without("Security"), kFileRead},
  };
  const std::string path = plat::JoinPath(t.Path(), "bt.dat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(plat::WriteFileAtomically(path, c.text));
    std::vector<uint8_t> image(kConfigImageBytes);
    int length = 0;
    READER_INFO record{};
    // The reader differs from case to case, so its required keys are worked out anew for each one.
    EXPECT_EQ(ReadConfigDat(path, image, &length, record, tarnel::kFamilyDFileFormat,
                            ReaderBluetoothKeys(t.Path(), c.reader, c.interfaceKind)),
              c.result);
  }
}

// The label of the reader's row, so that both libraries find the row again.
TEST(ConfigFile, ModelTextCarriesTheReadersLabel) {
  // With no paramVersion, the label is the reported model padded to seven characters plus the
  // interface letter. With one, the label is what stands before its colon: "QX50R  :QX50R07" gives
  // "QX50R  :X.XX.07", without an R. The last two digits come from lastTwo both times.
  READER_INFO r = Reader();
  EXPECT_EQ(AgentModelText(r), "XXXXXXXXQX50R  R:X.XX.07");
  CopyField(r.paramVersion, "QX50R  :QX50R07");
  EXPECT_EQ(AgentModelText(r), "XXXXXXXXQX50R  :X.XX.07");
}

// The Bluetooth marker line never makes a 194th line.
TEST(ConfigFile, BluetoothMarkerOnlyBelowTheLineLimit) {
  struct Case {
    int length;
    int count;
    bool marker;
  } cases[] = {{3072, 193, true}, {3088, 193, false}, {0, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    TempFolder t;
    const std::string path = plat::JoinPath(t.Path(), "b.dat");
    // The link is 0 here although the model is a Bluetooth one, so the keys checked below can only
    // come from the model's letter.
    ASSERT_TRUE(WriteConfigDat(path, Pattern(kConfigImageBytes), c.length, Reader("B"), 0));
    const plat::IniDocument doc = plat::IniDocument::Load(path);
    EXPECT_EQ(doc.GetInt("PARAMETERS", "Count", -1), c.count);
    // The marker is looked for in the last counted line, since it is added after the image's own
    // lines.
    EXPECT_EQ(doc.GetString("PARAMETERS", "Data" + std::to_string(c.count)) ==
                  "00800000000000000000000000000000",
              c.marker);
    // A Bluetooth model's file carries the keys its library reads, whatever
    // link the version reply named.
    EXPECT_EQ(doc.GetString("PARAMETERS", "ConnectMethod"), "0");
    EXPECT_EQ(doc.GetString("PARAMETERS", "Security"), "0");
    std::vector<uint8_t> back(kConfigImageBytes);
    int length = 0;
    READER_INFO record{};
    EXPECT_EQ(ReadConfigDat(path, back, &length, record, tarnel::kFamilyDFileFormat), kFileRead);
  }
}

// A reader's file has its family's layout: the settings library of that
// family reads it, and the agent takes it back for a reader of that family.
TEST(ConfigFile, EachFamilyGetsItsOwnLayout) {
  // Family D takes up to 193 lines, A and B up to 65. A reply of 1040 bytes therefore fills an A
  // or B file completely and leaves no room for a marker, and the last case cuts 3088 bytes down
  // to 65 lines.
  struct Case {
    const char* family;
    const char* link;
    int length;  // what the reader sent
    int count;
    bool marker;
  } cases[] = {
      {"D", "B", 3072, 193, true}, {"D", "R", 3088, 193, false}, {"A", "B", 1040, 65, false},
      {"B", "B", 1040, 65, false}, {"A", "U", 1040, 65, false},  {"B", "R", 3088, 65, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.family) + c.link + std::to_string(c.length));
    TempFolder t;
    const std::string path = plat::JoinPath(t.Path(), "f.dat");
    const READER_INFO reader = Reader(c.link, c.family);
    const auto image = Pattern(kConfigImageBytes);
    ASSERT_TRUE(WriteConfigDat(path, image, c.length, reader, c.link[0] == 'B' ? 2 : 0));
    const plat::IniDocument doc = plat::IniDocument::Load(path);
    EXPECT_EQ(doc.GetInt("PARAMETERS", "Count", -1), c.count);
    // No line may follow the counted ones: a file with more lines than its Count is refused on
    // reading.
    EXPECT_FALSE(doc.Find("PARAMETERS", "Data" + std::to_string(c.count + 1)));
    EXPECT_EQ(doc.GetString("PARAMETERS", "Data" + std::to_string(c.count)) ==
                  "00800000000000000000000000000000",
              c.marker);

    const tarnel::SettingFileFormat& format = ConfigFileFormatOf(reader);
    EXPECT_EQ(format.maxLines, c.family[0] == 'D' ? 193 : 65);
    tarnel::SETTING_FILE_INFO info;
    std::vector<uint8_t> theirs(format.ImageBytes());
    ASSERT_TRUE(tarnel::ReadDatFile(path, info, theirs, true, format));
    EXPECT_EQ(info.lineCount, c.count);
    // The marker line is not part of what the reader sent, so it is left out of the comparison
    // with the image.
    const size_t imageLines = static_cast<size_t>(c.marker ? c.count - 1 : c.count);
    EXPECT_TRUE(std::equal(theirs.begin(), theirs.begin() + imageLines * 16, image.begin()));

    std::vector<uint8_t> back(kConfigImageBytes);
    int length = 0;
    READER_INFO record{};
    ASSERT_EQ(ReadConfigDat(path, back, &length, record, format), kFileRead);
    // The length counts the marker line too: the first case sent 3072 bytes and reads back as
    // 3088.
    EXPECT_EQ(length, c.count * 16);
  }
}

// A model that uses fewer lines than its family's image: the file holds the
// lines of the model's default file, as the family's library writes them.
TEST(ConfigFile, ModelLinesLimitTheFile) {
  TempFolder t;
  READER_INFO reader = Reader("R", "B");
  CopyField(reader.modelName, "QX20R07");
  // Without a default file for the model, the limit is that of the family.
  EXPECT_EQ(ModelConfigLines(t.Path(), reader), 65);  // no default file
  tarnel::SETTING_FILE_INFO info;
  info.datName = "QX20R07.dat";
  info.datVersion = "1";
  info.date = "2026/01/01";
  info.identPart1 = "C001";
  info.identPart2 = "O002";
  info.modelPart = "QX20R  :QX20R07";
  info.lineCount = 20;
  plat::MakeFolders(plat::JoinPath(t.Path(), "DefaultFiles"));
  // The default file is found by the model name, in DefaultFiles with the ending .dat, and its
  // Count of 20 becomes the model's limit.
  ASSERT_TRUE(tarnel::WriteDatFile(plat::JoinPath(t.Path(), "DefaultFiles/QX20R07.dat"), info,
                                   Pattern(1040), tarnel::kFamilyABFileFormat));
  EXPECT_EQ(ModelConfigLines(t.Path(), reader), 20);
  CopyField(reader.modelName, "../QX20R07");
  // A model name that leads out of the folder is treated like one without a default file.
  EXPECT_EQ(ModelConfigLines(t.Path(), reader), 65);

  const std::string path = plat::JoinPath(t.Path(), "m.dat");
  // The reader sent 65 lines, but the last argument stops the file after 20.
  ASSERT_TRUE(WriteConfigDat(path, Pattern(kConfigImageBytes), 1040, reader, 0, 20));
  EXPECT_EQ(plat::IniDocument::Load(path).GetInt("PARAMETERS", "Count", -1), 20);
  // A Bluetooth reader's marker line still fits below the model's lines.
  ASSERT_TRUE(WriteConfigDat(path, Pattern(kConfigImageBytes), 304, Reader("B", "B"), 2, 20));
  const plat::IniDocument doc = plat::IniDocument::Load(path);
  EXPECT_EQ(doc.GetInt("PARAMETERS", "Count", -1), 20);
  EXPECT_EQ(doc.GetString("PARAMETERS", "Data20"), "00800000000000000000000000000000");
}

// The reader's security and connection, as the family's library reads them.
TEST(ConfigFile, BluetoothValuesOfTheImage) {
  TempFolder t;
  const std::string path = plat::JoinPath(t.Path(), "bt.dat");
  // Security 1 and a connection by name, all different from the "0", NOCHG and empty DATA that are
  // written when no values are given.
  const BluetoothFileValues values{1, "NAME", "READER1"};
  ASSERT_TRUE(
      WriteConfigDat(path, Pattern(kConfigImageBytes), 1040, Reader("B", "B"), 1, 0, &values));
  tarnel::SETTING_FILE_INFO info;
  std::vector<uint8_t> theirs(tarnel::kFamilyABFileFormat.ImageBytes());
  tarnel::BluetoothFileRead bluetooth;
  ASSERT_TRUE(
      tarnel::ReadDatFile(path, info, theirs, true, tarnel::kFamilyABFileFormat, &bluetooth));
  EXPECT_EQ(info.security, 1);
  EXPECT_EQ(info.connectMethod, 0);
  // CONNECT=NAME reads back as kind 2, with the name itself as its data.
  EXPECT_EQ(bluetooth.connectKind, 2);
  EXPECT_EQ(bluetooth.connectData, "READER1");
  // Not a Bluetooth model nor link: none of these keys.
  ASSERT_TRUE(WriteConfigDat(plat::JoinPath(t.Path(), "r.dat"), Pattern(kConfigImageBytes), 1040,
                             Reader("R", "B"), 1, 0, &values));
  const plat::IniDocument doc = plat::IniDocument::Load(plat::JoinPath(t.Path(), "r.dat"));
  EXPECT_FALSE(doc.Find("PARAMETERS", "Security"));
  EXPECT_FALSE(doc.Find("BLUETOOTH", "CONNECT"));
}

// Without the image's connection (no model definition beside the agent) a
// Bluetooth model's file still holds its whole keys, asking for no
// connection (the reader keeps its own): its family's library and the agent
// take it.
TEST(ConfigFile, BluetoothFileWithoutTheImagesValuesIsWhole) {
  // All three families are checked because their layouts differ: the image is as long as the
  // family's format says, so no marker line fits here.
  for (const char* family : {"D", "A", "B"}) {
    SCOPED_TRACE(family);
    TempFolder t;
    const std::string path = plat::JoinPath(t.Path(), "bt.dat");
    const READER_INFO reader = Reader("B", family);
    const tarnel::SettingFileFormat& format = ConfigFileFormatOf(reader);
    ASSERT_TRUE(WriteConfigDat(path, Pattern(kConfigImageBytes),
                               static_cast<int>(format.ImageBytes()), reader, 1));
    const plat::IniDocument doc = plat::IniDocument::Load(path);
    EXPECT_EQ(doc.GetString("PARAMETERS", "Security"), "0");
    EXPECT_EQ(doc.GetString("BLUETOOTH", "CONNECT"), "NOCHG");
    // The key must be present with an empty value. Find tells that apart from a missing key, which
    // GetString alone might not show.
    EXPECT_EQ(doc.Find("BLUETOOTH", "DATA"), std::optional<std::string>(""));

    // Both readers of the file get the keys this reader requires, so a file lacking one of them
    // would fail here.
    const tarnel::BluetoothKeys keys = ReaderBluetoothKeys(t.Path(), reader, 1);
    tarnel::SETTING_FILE_INFO info;
    std::vector<uint8_t> theirs(format.ImageBytes());
    EXPECT_TRUE(tarnel::ReadDatFile(path, info, theirs, true, format, nullptr, 0, keys));
    std::vector<uint8_t> back(kConfigImageBytes);
    int length = 0;
    READER_INFO record{};
    EXPECT_EQ(ReadConfigDat(path, back, &length, record, format, keys), kFileRead);
  }
}

// Other keys of a file written over stay; its Data lines past the new Count
// go, or every reader of the file would refuse it as short of its lines.
TEST(ConfigFile, RewritingKeepsOtherKeysButNoLinesPastItsCount) {
  TempFolder t;
  const std::string path = plat::JoinPath(t.Path(), "k.dat");
  // "data150" is in lower case because keys are matched without regard to case, so it would count
  // as a line too. The Data3 in [MINE] shows that only [PARAMETERS] is cleaned.
  plat::WriteFileAtomically(
      path, "[MINE]\r\nKeep=1\r\nData3=BB\r\n[PARAMETERS]\r\nData3=AA\r\ndata150=AA\r\n");
  // 32 bytes make two lines, so Data3 and everything above it is left over from the old file.
  ASSERT_TRUE(WriteConfigDat(path, Pattern(kConfigImageBytes), 32, Reader(), 0));
  const plat::IniDocument doc = plat::IniDocument::Load(path);
  EXPECT_EQ(doc.GetString("MINE", "Keep"), "1");
  EXPECT_EQ(doc.GetString("MINE", "Data3"), "BB");
  EXPECT_EQ(doc.Find("PARAMETERS", "Data3"), std::nullopt);
  EXPECT_EQ(doc.Find("PARAMETERS", "Data150"), std::nullopt);
  EXPECT_EQ(doc.GetInt("PARAMETERS", "Count", -1), 2);
  std::vector<uint8_t> image(kConfigImageBytes);
  int length = 0;
  READER_INFO record{};
  EXPECT_EQ(ReadConfigDat(path, image, &length, record, tarnel::kFamilyDFileFormat), kFileRead);
}

TEST(ConfigFile, FailedWriteLeavesTheOldFile) {
  TempFolder t;
  // A folder where the file should go cannot be replaced.
  const std::string taken = plat::JoinPath(t.Path(), "taken.dat");
  // The folder inside makes the target a folder that is not empty, so a file cannot take its
  // place; it also shows afterwards that nothing was removed.
  plat::MakeFolders(plat::JoinPath(taken, "inside"));
  EXPECT_FALSE(WriteConfigDat(taken, Pattern(kConfigImageBytes), 32, Reader(), 0));
  EXPECT_TRUE(plat::FileExists(plat::JoinPath(taken, "inside")));
  const std::string folder = plat::JoinPath(t.Path(), "ro");
  plat::MakeFolders(folder);
  const std::string path = plat::JoinPath(folder, "old.dat");
  plat::WriteFileAtomically(path, "old");
  {
    const tarnel::testing::FailingFolder readOnly(tarnel::testing::WriteFailure::ReadOnlyFolder,
                                                  folder);
    // The failure has to be in place before the write is tried, or the false expected below would
    // prove nothing about a read-only folder.
    ASSERT_EQ(readOnly.Fault(), "");
    EXPECT_FALSE(WriteConfigDat(path, Pattern(kConfigImageBytes), 32, Reader(), 0));
  }
  EXPECT_EQ(tarnel::testing::ReadFile(path), "old");
}

// The agent takes a file's lines as the settings libraries take them (one
// check): what they refuse is never sent.
TEST(ConfigFile, ReadAcceptsAndRefuses) {
  // 32 hex digits are one full line of 16 bytes.
  const std::string good(32, 'a');
  // Builds the lines numbered from `from` to `to`, both included. Two calls joined leave a gap or
  // repeat a number, as some cases need.
  const auto lines = [&good](int from, int to) {
    std::string text;
    for (int n = from; n <= to; ++n) text += "Data" + std::to_string(n) + "=" + good + "\r\n";
    return text;
  };
  const tarnel::SettingFileFormat& d = tarnel::kFamilyDFileFormat;
  const tarnel::SettingFileFormat& ab = tarnel::kFamilyABFileFormat;
  // A line needs 32 hex digits: one character more is ignored, while 31 or 34 are refused.
  // Repeated keys pass only when their values agree. Without a Count, an A or B file must hold all
  // 65 lines. A Count below the lines present is refused, unless the extra lines lie past the
  // model's own limit: Count 2 with three lines passes for a model of two lines and gives 32
  // bytes.
  struct Case {
    const char* name;
    std::string params;
    int result;
    int length;
    const tarnel::SettingFileFormat* format = nullptr;  // family D's when null
    // 0 means no limit by model, only the family's.
    int modelLines = 0;
  } cases[] = {
      {"33 characters", "Count=1\r\nData1=" + good + "Z\r\n", kFileRead, 16},
      {"31 characters", "Count=1\r\nData1=" + good.substr(1) + "\r\n", kFileRefused, 0},
      {"34 characters", "Count=1\r\nData1=" + good + "00\r\n", kFileRefused, 0},
      {"bad digit", "Count=1\r\nData1=" + good.substr(2) + "G0\r\n", kFileRefused, 0},
      {"Count 193", "Count=193\r\n" + lines(1, 193), kFileRead, 3088},
      {"Count 194", "Count=194\r\n" + lines(1, 194), kFileRefused, 0},
      {"Count 0", "Count=0\r\n" + lines(1, 2), kFileRefused, 0},
      {"Count 0 alone", "Count=0\r\n", kFileRefused, 0},
      {"Count negative", "Count=-1\r\n", kFileRefused, 0},
      {"Count not a number", "Count=two\r\n" + lines(1, 2), kFileRefused, 0},
      {"a missing line", "Count=3\r\n" + lines(1, 1) + lines(3, 3), kFileRefused, 0},
      {"Count short of its lines", "Count=2\r\n" + lines(1, 3), kFileRefused, 0},
      {"lines past the model's left alone", "Count=2\r\n" + lines(1, 3), kFileRead, 32, &d, 2},
      {"Count above the model's lines", "Count=3\r\n" + lines(1, 3), kFileRefused, 0, &d, 2},
      {"keys ignore case", "COUNT=1\r\nDATA1=" + good + "\r\n", kFileRead, 16},
      {"Count 65 of a family-A or B reader", "Count=65\r\n" + lines(1, 65), kFileRead, 1040, &ab},
      {"Count 66 of a family-A or B reader", "Count=66\r\n" + lines(1, 66), kFileRefused, 0, &ab},
      {"no Count of a family-A or B reader", lines(1, 65), kFileRead, 1040, &ab},
      {"no Count, lines missing", lines(1, 64), kFileRefused, 0, &ab},
      {"a line given twice, two values",
       "Count=2\r\n" + lines(1, 2) + "Data2=" + std::string(32, 'b') + "\r\n", kFileRefused, 0},
      {"Count given twice, two values", "Count=2\r\n" + lines(1, 2) + "Count=1\r\n", kFileRefused,
       0},
      {"a line given twice, the same", "Count=2\r\n" + lines(1, 2) + lines(2, 2), kFileRead, 32},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new folder for each case, so no lines are left over from the file before.
    TempFolder t;
    const std::string path = WriteConfig(t, c.params);
    std::vector<uint8_t> image(kConfigImageBytes, 0x55);
    int length = -1;
    READER_INFO record{};
    const tarnel::SettingFileFormat& format = c.format ? *c.format : d;
    // The empty braces ask for no Bluetooth keys, so the verdict rests on the Count and the lines
    // alone.
    ASSERT_EQ(ReadConfigDat(path, image, &length, record, format, {}, nullptr, c.modelLines),
              c.result);
    // The length is compared only after a successful read; for a refused file the table's 0 is
    // just a filler.
    if (c.result == kFileRead) {
      EXPECT_EQ(length, c.length);
    }
  }
  TempFolder t;
  std::vector<uint8_t> image(kConfigImageBytes);
  int length = 0;
  READER_INFO record{};
  // A file that does not exist has a code of its own, apart from a file that is there but refused.
  EXPECT_EQ(ReadConfigDat(plat::JoinPath(t.Path(), "none.dat"), image, &length, record, d),
            kFileMissing);
  EXPECT_EQ(ReadConfigDat(WriteConfig(t, "Count=1\r\n", ""), image, &length, record, d),
            kFileRefused);
  EXPECT_EQ(ReadConfigDat(WriteConfig(t, "Count=1\r\n", "X" + std::string(80, 'Y')), image, &length,
                          record, d),
            kFileRefused);
}

TEST(ConfigFile, AutoReflectMarksLine193OnlyWhenCountReachesIt) {
  std::vector<uint8_t> image(kConfigImageBytes, 0x11);
  MarkAutoReflect(image, 192 * 16);
  EXPECT_EQ(image[192 * 16 + 1], 0x11);
  // Now the line is covered and is replaced as a whole: 00, 40, then zeros, with nothing left of
  // the 0x11 that was there.
  MarkAutoReflect(image, 193 * 16);
  EXPECT_EQ(image[192 * 16], 0x00);
  EXPECT_EQ(image[192 * 16 + 1], 0x40);
  EXPECT_EQ(image[192 * 16 + 15], 0x00);
}

// ADF setting files ----------------------------------------------------------

std::vector<uint8_t> ReaderAdfBlock(std::string_view script) {
  // Rounds the rule area and the script up to whole 16-byte lines, with zeros at the end. For the
  // 8 characters of "[1]\r\n[2]" that is 144 + 8 = 152, rounded up to 160.
  std::vector<uint8_t> block((tarnel::kAdfRuleAreaBytes + script.size() + 15) / 16 * 16, 0);
  block[0] = 1;
  block[2] = ',';  // separator entry ',' low byte first
  // The number of separator entries; the comma above is the only one.
  block[22] = 1;
  // 16 is 10 00 and 513 is 01 02 when the low byte comes first. 513 has two different bytes that
  // are not zero, so a missed swap would show.
  block[32] = 0x10;  // field lengths 16 and 513, low byte first
  block[34] = 0x01;
  block[35] = 0x02;
  std::copy(script.begin(), script.end(), block.begin() + tarnel::kAdfRuleAreaBytes);
  return block;
}

TEST(AdfFile, WrittenFileReadsBackInFileOrder) {
  TempFolder t;
  const std::string path = plat::JoinPath(t.Path(), "a.adf");
  const auto readerBlock = ReaderAdfBlock("[1]\r\n[2]");
  ASSERT_TRUE(WriteAdfDat(path, readerBlock, Reader(), 1));
  const plat::IniDocument doc = plat::IniDocument::Load(path);
  EXPECT_EQ(doc.GetInt("PARAMETERS", "ADFCount", -1), 1);
  // The file keeps its entries high byte first: the comma that is 2C 00 in the reader's block is
  // written as 00 2C. The first two bytes are not swapped.
  EXPECT_EQ(doc.GetString("PARAMETERS", "Data1"), "0100002C000000000000000000000000");
  EXPECT_EQ(doc.GetString("FILEINFO", "Version"), "1.00");
  tarnel::ADF_FILE_IMAGE block;
  size_t length = 0;
  READER_INFO record{};
  ASSERT_EQ(ReadAdfDat(path, block, &length, record), kFileRead);
  // The padding counts: the file holds the 160 bytes of the rounded block, not the 152 in use.
  EXPECT_EQ(length, 160u);
  // The block read back is still in file order, 00 10 and 02 01, so it goes to the decoder for
  // file blocks.
  EXPECT_EQ(block[32], 0x00);
  EXPECT_EQ(block[33], 0x10);
  EXPECT_EQ(block[34], 0x02);
  EXPECT_EQ(block[35], 0x01);
  EXPECT_STREQ(record.paramVersion, "QX50R  R:X.XX.07");
  ADF_FIELDS fields;
  ASSERT_TRUE(DecodeAdfFileBlock(block, fields));
  EXPECT_STREQ(fields.fieldCounts, "16,513");
  EXPECT_EQ(fields.sepComma, 1);
  // The zeros that pad the last line do not show up in the script text.
  EXPECT_STREQ(fields.script, "[1]\r\n[2]");
}

// A Bluetooth model's ADF file holds its whole link keys, asking for no
// connection (an ADF read learns none): its family's library takes it.
TEST(AdfFile, BluetoothModelsFileOpensInItsFamilysLibrary) {
  for (const char* family : {"D", "A", "B"}) {
    SCOPED_TRACE(family);
    TempFolder t;
    const std::string path = plat::JoinPath(t.Path(), "bt.adf");
    const READER_INFO reader = Reader("B", family);
    ASSERT_TRUE(WriteAdfDat(path, ReaderAdfBlock("[1]"), reader, 1));
    const plat::IniDocument doc = plat::IniDocument::Load(path);
    EXPECT_EQ(doc.GetString("BLUETOOTH", "CONNECT"), "NOCHG");
    EXPECT_EQ(doc.Find("BLUETOOTH", "DATA"), std::optional<std::string>(""));
    tarnel::SETTING_FILE_INFO info;
    auto theirs = std::make_unique<tarnel::ADF_FILE_IMAGE>();
    // The library is asked to insist on this reader's link keys, so the call fails if the section
    // is missing.
    EXPECT_TRUE(tarnel::ReadAdfFile(path, info, *theirs, true, nullptr, nullptr,
                                    ReaderBluetoothKeys(t.Path(), reader, 1)));
  }
  // Not a Bluetooth model nor link: no such section.
  TempFolder t;
  const std::string path = plat::JoinPath(t.Path(), "r.adf");
  ASSERT_TRUE(WriteAdfDat(path, ReaderAdfBlock("[1]"), Reader(), 1));
  EXPECT_FALSE(plat::IniDocument::Load(path).Find("BLUETOOTH", "CONNECT"));
}

TEST(AdfFile, ReadAcceptsAndRefuses) {
  // One valid rule line of 16 zero bytes. The rule area of 144 bytes takes Data1 to Data9, so the
  // script starts at Data10; rule lines that are absent do not make a file refused.
  const std::string rule = "Data1=" + std::string(32, '0') + "\r\n";
  // A left-over hex digit is dropped: "5B315D3" gives three bytes and a length of 144 + 3 = 147.
  // The block holds 40000 bytes in all. Two lines of 19999 bytes would need 144 + 39998 = 40142
  // and are refused; a second line of 19857 bytes ends exactly at 40000.
  struct Case {
    const char* name;
    std::string params;
    int result;
    size_t length;
  } cases[] = {
      {"no ADFCount, line 10 present", rule + "Data10=5B315D\r\n", kFileRefused, 0},
      {"ADFCount 0", rule + "ADFCount=0\r\n", kFileRefused, 0},
      {"missing script line", rule + "ADFCount=1\r\n", kFileRead, 148},
      {"odd last character", rule + "ADFCount=1\r\nData10=5B315D3\r\n", kFileRead, 147},
      {"bad script digit", rule + "ADFCount=1\r\nData10=5B3X\r\n", kFileRefused, 0},
      {"rule line 31", "Data1=" + std::string(31, '0') + "\r\nADFCount=1\r\n", kFileRefused, 0},
      {"script beyond the block",
       rule + "ADFCount=2\r\nData10=" + std::string(39998, '4') +
           "\r\nData11=" + std::string(39998, '4') + "\r\n",
       kFileRefused, 0},
      {"script fills the block",
       rule + "ADFCount=2\r\nData10=" + std::string(39998, '4') +
           "\r\nData11=" + std::string(2 * (40000 - 144 - 19999), '4') + "\r\n",
       kFileRead, 40000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder t;
    const std::string path = WriteConfig(t, c.params);
    tarnel::ADF_FILE_IMAGE block;
    size_t length = 0;
    READER_INFO record{};
    ASSERT_EQ(ReadAdfDat(path, block, &length, record), c.result);
    if (c.result == kFileRead) {
      EXPECT_EQ(length, c.length);
    }
  }
}

// ADF codec --------------------------------------------------------------------

struct CodecCase {
  // The rules are pairs of offset and value, put into a block that is otherwise zero; sent is what
  // must remain of the script once its comments are gone.
  const char* name;
  std::vector<std::pair<size_t, uint8_t>> rules;  // file-order bytes
  std::string script;
  bool encodes;
  std::string sent;  // script bytes in the reader's block
};

TEST(AdfCodec, FileBlockToReaderBlock) {
  // The longest script that still fits the reader's block.
  const std::string big(4096, 'A');
  // Comments run from ';' to the line break or to the end and are removed before the length is
  // checked, so 4096 bytes with a comment still fit. A backslash keeps the semicolon as text.
  // Brackets must balance. Offsets 32 and 33 hold the first field length, high byte first: 20 00
  // is 8192 and passes, 27 0F is 9999 and is refused.
  const CodecCase cases[] = {
      {"plain", {}, "[1]", true, "[1]"},
      {"comment with CR LF", {}, "[1];note\r\n", true, "[1]"},
      {"comment to the end", {}, "[1];note", true, "[1]"},
      {"escaped semicolon", {}, "\\;[1]", true, "\\;[1]"},
      {"one [ too many", {}, "[[1]", false, ""},
      {"one ] too many", {}, "[1]]", false, ""},
      {"4096 bytes and a comment", {}, big + ";c\r\n", true, big},
      {"4097 bytes", {}, big + "B", false, ""},
      {"length 9999", {{32, 0x27}, {33, 0x0F}}, "", false, ""},
      {"length 8192", {{32, 0x20}, {33, 0x00}}, "", true, ""},
      {"length 65535", {{32, 0xFF}, {33, 0xFF}}, "", false, ""},
  };
  for (const CodecCase& c : cases) {
    SCOPED_TRACE(c.name);
    tarnel::ADF_FILE_IMAGE file{};
    for (auto [at, value] : c.rules) file[at] = value;
    std::copy(c.script.begin(), c.script.end(), file.begin() + 144);
    ADF_FIELDS fields;
    // Decoding succeeds in every case, even with unbalanced brackets or a length out of range;
    // these limits are enforced when the reader's block is encoded.
    ASSERT_TRUE(DecodeAdfFileBlock(file, fields));
    tarnel::ADF_IMAGE block;
    size_t length = 0;
    ASSERT_EQ(EncodeAdfReaderBlock(fields, block, &length), c.encodes);
    if (!c.encodes) continue;
    // The encoded length is exact, without padding to whole lines.
    EXPECT_EQ(length, 144 + c.sent.size());
    EXPECT_EQ(std::string(block.begin() + 144, block.begin() + 144 + c.sent.size()), c.sent);
    EXPECT_EQ(block[0] & 0x80, 0);
  }
}

TEST(AdfCodec, DoubledCommaGivesTwoCommaEntries) {
  tarnel::ADF_FILE_IMAGE file{};
  // Separator entries are two bytes each from offset 2 on. In the file's order the low byte comes
  // second, so the commas stand at 3 and 5.
  file[3] = ',';
  file[5] = ',';
  file[6] = 0x82;  // a double-byte separator, high byte first
  file[7] = 0xA0;
  ADF_FIELDS fields;
  ASSERT_TRUE(DecodeAdfFileBlock(file, fields));
  EXPECT_EQ(fields.sepComma, 1);
  // The first comma sets the flag and the second is kept among the other separators, so that
  // encoding gives back as many entries as the file had.
  EXPECT_STREQ(fields.sepOthers, ",\x82\xA0");
  EXPECT_STREQ(fields.fieldCounts, "");
  tarnel::ADF_IMAGE block;
  size_t length = 0;
  ASSERT_TRUE(EncodeAdfReaderBlock(fields, block, &length));
  // Three entries: the comma of the flag first, then the second comma and the double-byte one in
  // the order of the text.
  EXPECT_EQ(block[22], 3);
  EXPECT_EQ(block[2], ',');
  EXPECT_EQ(block[3], 0);
  EXPECT_EQ(block[4], ',');
  EXPECT_EQ(block[6], 0xA0);  // low byte first in the reader's block
  EXPECT_EQ(block[7], 0x82);
  EXPECT_EQ(block[32], 0);  // no field-length entry
  EXPECT_EQ(length, 144u);
}

}  // namespace
}  // namespace voskel
