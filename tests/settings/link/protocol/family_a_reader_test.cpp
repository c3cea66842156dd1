// Family A's work with its reader against the simulated family-A reader:
// the version information, the model conversion before a rewrite, and the
// reader's family-A replies.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "settings/core/model/family_a/family_a_rules.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/link/commands/family_a/assembly_check.h"
#include "settings/link/commands/family_a/firmware_strategy_a.h"
#include "settings/link/commands/family_a/firmware_tables_a.h"
#include "settings/link/commands/family_a/tool_rules_a.h"
#include "settings/link/commands/image_capture_rules.h"
#include "settings/link/protocol/control_bytes.h"
#include "settings/link/protocol/family_a/protocol_rules_a.h"
#include "settings/link/protocol/family_a/protocol_timings_a.h"
#include "settings/link/protocol/family_a/version_reply.h"
#include "settings/link/protocol/firmware_header_scramble.h"
#include "settings/link/protocol/para_reply.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {
namespace {

using namespace tarnel;

// The rules keep a callback that is run after this function has returned, so the lambda holds its
// own copy of the series.
SessionRules FamilyARules(std::string series) {
  return {.timings = ProtocolTimingsA(),
          .protocol = ProtocolRulesA(),
          .models = &FamilyAModelRules(),
          .series = [series] { return series; }};
}

// A family-A reader of `series` on `linkKind`, answering as one: its
// 1,040-byte image with one check byte, and its version information.
struct ReaderA : SessionRig {
  // The base builds the session on the simulated link; the body then shapes the device and the
  // line. linkKind is 0 for USB, 1 for the serial line and 2 for Bluetooth.
  explicit ReaderA(int linkKind = 1, std::string series = "LM52")
      : SessionRig(ReaderDevice::Kind::Reader, linkKind, FamilyARules(series), 'A') {
    device.identity.version = "LM52XN :LM52N10";
    launch.model = RowFor(device.identity, "LM52U10", "A");
    host.modelList = {launch.model};
    device.image.assign(1040, 0);
    // A pattern unlike the uniform factory image below, so a test can tell restored settings from
    // factory ones.
    for (size_t i = 0; i < device.image.size(); ++i) device.image[i] = static_cast<uint8_t>(i * 7);
    device.factoryImage.assign(1040, 0x11);
    device.paraChecks.secondCheck = false;
    device.assembly = AssemblyInfo{};
    // A USB or Bluetooth serial link takes bytes at any line settings.
    device.anyLine = linkKind != 1;
    settings->Head.availScannerCommPara = 1;
    line.port = link.port;
    line.baud = linkKind == 2 ? "115200" : "38400";  // the adapter's line
    line.dataBits = "8";
    line.stopBits = "1";
    line.parity = "NONE";
    line.terminatorLength = 1;
    line.terminator[0] = '\r';
    // Stands in for saving the settings to a file: it keeps the bytes for the test and returns the
    // file's path, or an empty string for a failed save. It captures this, so a rig must stay
    // where it was built.
    check = std::make_unique<AssemblyCheck>(*session, *transfer, host, [this](auto image) {
      savedImage.assign(image.begin(), image.end());
      return saveFails ? std::string() : std::string("/data/LM52U10_before.dat");
    });
  }
  PORT_CONFIG line;
  // Members of the derived struct are destroyed before the base, so the check is gone before the
  // session and transfer it was given.
  std::unique_ptr<AssemblyCheck> check;
  std::vector<uint8_t> savedImage;
  bool saveFails = false;
};

TEST(FamilyAVersionReply, AcceptsFromTheMarkerTo25CharactersAfterThePartMarker) {
  const std::string reply =
      "xxVer. V1.20 582093-0010 582017-A0100000"
      "05 LM53XN \r";
  const auto accepted = AcceptedVersionReply(reply);
  ASSERT_TRUE(accepted);
  EXPECT_EQ(*accepted,
            "Ver. V1.20 582093-0010 582017-A0100000"
            "05 LM53XN ");
  // The texts are cut by fixed widths: 11 characters of part number, a blank, 15 characters from
  // the marker 582017 on, 2 of code, a blank and 7 of model text. Together that is 37 characters,
  // and the last 25 start at the marker.
  const auto texts = SplitVersionReply(*accepted);
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->partNumber, "582093-0010");
  EXPECT_EQ(texts->code, "05");
  EXPECT_EQ(texts->modelText, "LM53XN ");

  // 24 characters after the marker: not yet complete; no "Ver. " before it: never.
  EXPECT_FALSE(
      AcceptedVersionReply("Ver. 582017-A0100000"
                           "05 LM53X"));
  // The part marker counts only after "Ver. ", and the one that follows it here has nothing behind
  // it.
  EXPECT_FALSE(AcceptedVersionReply("582017 Ver. 582017"));
  EXPECT_FALSE(
      AcceptedVersionReply("V1.20 582093-0010 582017-A0100000"
                           "05 LM53XN "));
  // A complete reply under 37 characters is not sliced out of its own start.
  const auto shortText = AcceptedVersionReply(
      "Ver. 582017-A0100000"
      "05 LM53XN ");
  // This text is accepted with 30 characters, 5 for "Ver. " and 25 from the marker on, so there is
  // no room for a part number before the marker.
  ASSERT_TRUE(shortText);
  EXPECT_FALSE(SplitVersionReply(*shortText));
  // Blank texts are no texts.
  EXPECT_FALSE(SplitVersionReply("Ver. " + std::string(11, ' ') +
                                 " 582017-A0100000"
                                 "05 LM53XN "));
}

// The prefix of 15 characters, the 11 of the part number, the 2 of the code, the 7 of the new
// model text and two underscores make 37. A text of any other length gives an empty command
// instead of a padded or cut one. The model text inside the unit does not enter the command; the
// second argument does.
TEST(FamilyAVersionReply, AssemblyWriteCommandTakesExactLengthsOnly) {
  const AssemblyTexts unit{"582093-0010", "05", "LM53XN "};
  EXPECT_EQ(AssemblyTableWriteCommand(unit, "LM52XN "), "ASSY_TBL_WRITE_582093-0010_05_LM52XN ");
  EXPECT_EQ(AssemblyTableWriteCommand(unit, "LM52XN ").size(), 37u);
  // The trailing blank belongs to the model text; without it there are six characters, not seven.
  EXPECT_EQ(AssemblyTableWriteCommand(unit, "LM52XN"), "");
  EXPECT_EQ(AssemblyTableWriteCommand({"582093-001", "05", ""}, "LM52XN "), "");
  EXPECT_EQ(AssemblyTableWriteCommand({"582093-0010", "5", ""}, "LM52XN "), "");
}

TEST(FamilyAReader, ParaReplyCarriesOneCheckByteAndFitsTheSmallBuffer) {
  ReaderA rig;
  std::vector<uint8_t> image(1040, 0);
  ASSERT_TRUE(rig.session->ConnectToReader(image, nullptr, nullptr, true, true));
  std::vector<uint8_t> expected = rig.device.image;
  // The device holds 1023 * 7 modulo 256 = 249 at this place, so the comparison would fail without
  // this line. The buffer started as zeros, hence 0.
  expected[1023] = 0;  // the check position keeps what the buffer held
  EXPECT_EQ(image, expected);
  // The reply as sent: 2,080 digits between STX and ETX.
  EXPECT_EQ(EncodeParaReply(rig.device.image, rig.device.paraChecks).size(), 2080u);
}

// The exchange's result codes under the named faults of the simulated reader.
TEST(FamilyAReader, ExchangeResultsUnderTheNamedFaults) {
  // The results tell the failures apart: 0 for a usable reply, 1 for one that is too long, 2 for
  // no reply and 3 for one without its end byte. The last two rows share a fault but not a result,
  // so the outcome depends on the command as well.
  struct Case {
    const char* fault;
    const char* command;
    int result;
  } cases[] = {
      {"", "aaaaaaa5$a", 0},
      {"overlong-reply", "aaaaaaa5$a", 1},
      {"silence", "aaaaaaa5$a", 2},
      {"no-end-byte", "aaaaaaa5$a", 3},
      {"no-end-byte", "aaaaaaa88a", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " " + c.command);
    ReaderA rig;
    if (*c.fault) {
      ASSERT_TRUE(ApplyDeviceFault(rig.device.faults, c.fault));
    }
    // The port is opened directly, without ConnectToReader, so the exchange under test is the
    // first traffic on the link.
    ASSERT_TRUE(rig.link.Open(rig.link.port));
    std::string reply;
    uint8_t ack = 0;
    EXPECT_EQ(rig.session->ExchangeCommand(c.command, reply, &ack), c.result);
  }
}

// Reads the version texts over each kind of link and then checks how long a failure takes. The
// time is the rig's own clock, with a window of 100 ms: at least 2000 ms on the serial line and
// 2800 ms on Bluetooth. A reply cut short must use up the wait just as silence does.
TEST(FamilyAVersionInfo, ReadsTheUnitsTextsAndFailsAfterItsWait) {
  struct Case {
    int linkKind;
    const char* fault;
    bool ok;
    uint32_t spentMs;  // at least, for a failure
    bool framed = false;
  } cases[] = {{1, "", true, 0},
               {0, "", true, 0, true},
               {1, "short-version", false, 2000},
               {2, "short-version", false, 2800},
               {1, "silence", false, 2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fault) + " link " + std::to_string(c.linkKind));
    ReaderA rig(c.linkKind);
    if (*c.fault) {
      ASSERT_TRUE(ApplyDeviceFault(rig.device.faults, c.fault));
    }
    // With a header and terminator set on the line, the reply comes framed by STX and ETX, and the
    // texts must come out the same.
    if (c.framed) {
      rig.line.headerEnabled = 1;
      rig.line.headerByte = kSTX;
      rig.line.terminator[0] = kETX;
    }
    AssemblyTexts unit;
    const uint32_t start = rig.clock.NowMs();
    EXPECT_EQ(rig.check->ReadVersionInfo(rig.line, &unit), c.ok);
    // The link is closed again after success and failure alike, so the next step has to open it
    // itself.
    EXPECT_FALSE(rig.link.IsOpen());
    if (c.ok) {
      EXPECT_EQ(unit.partNumber, "582093-0010");
      EXPECT_EQ(unit.code, "05");
      EXPECT_EQ(unit.modelText, "LM52XN ");
      EXPECT_TRUE(rig.MessageIds().empty());
    } else {
      EXPECT_GE(rig.clock.NowMs() - start, c.spentMs);
      EXPECT_LT(rig.clock.NowMs() - start, c.spentMs + 100);
      EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kConnectFailedRs232c});
    }
  }
}

// Three units that must not be converted: one that already has the current model text, one whose
// part number does not call for it, and one whose model text lacks the trailing blank and so is
// not an exact match. Each counts as success, since the rewrite may go on.
TEST(FamilyAAssemblyCheck, UnitsThatNeedNothingAreLeftAlone) {
  struct Case {
    const char* part;
    const char* model;
  } cases[] = {{"582093-0010", "LM52XN "}, {"582011-0001", "LM53XN "}, {"582093-0010", "LM53XN"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.part) + "|" + c.model);
    ReaderA rig;
    rig.device.assembly->partNumber = c.part;
    rig.device.assembly->modelText = c.model;
    // Starts as true so that the test shows the call clearing it, not merely leaving it alone.
    bool converted = true;
    EXPECT_TRUE(rig.check->CheckModelBeforeRewrite(rig.line, &converted));
    EXPECT_FALSE(converted);
    EXPECT_EQ(rig.device.assemblyWrites, 0);
    EXPECT_TRUE(rig.MessageIds().empty());
  }
}

// Follows a conversion from start to end: the settings are read and saved, the user agrees, the
// model text is written, the unit rebuilds itself with factory settings, and the saved settings go
// back. Only then does the call report true with converted set.
TEST(FamilyAAssemblyCheck, OlderModelTextIsConvertedAndItsSettingsWrittenBack) {
  ReaderA rig;
  rig.device.assembly->modelText = "LM53XN ";
  const std::vector<uint8_t> before = rig.device.image;
  bool converted = false;
  const uint32_t start = rig.clock.NowMs();
  ASSERT_TRUE(rig.check->CheckModelBeforeRewrite(rig.line, &converted));
  EXPECT_TRUE(converted);
  EXPECT_EQ(rig.device.assemblyWrites, 1);
  EXPECT_EQ(rig.device.assembly->modelText, "LM52XN ");
  // The 37-character command went out once, after the user agreed.
  const auto command = std::find_if(rig.device.frames.begin(), rig.device.frames.end(),
                                    [](const std::string& f) { return f.rfind("ASSY_", 0) == 0; });
  ASSERT_NE(command, rig.device.frames.end());
  EXPECT_EQ(*command, "ASSY_TBL_WRITE_582093-0010_05_LM52XN ");
  ASSERT_FALSE(rig.MessageIds().empty());
  EXPECT_EQ(rig.MessageIds().front(), ids::kConfirmModelConversion);
  // The write-back is a step of the firmware update, which tells the end
  // itself: no "Update completed." before the firmware is written.
  const std::vector<int> shown = rig.MessageIds();
  EXPECT_EQ(std::count(shown.begin(), shown.end(), ids::kUpdateCompleted), 0);
  // The settings read first were saved, and are the unit's again: the
  // conversion's factory settings are gone (the check byte is the reader's).
  std::vector<uint8_t> saved = rig.savedImage;
  ASSERT_EQ(saved.size(), 1040u);
  // The saved copy has the buffer's value at the check position, not the reader's, so that one
  // byte is made equal before the whole images are compared.
  saved[1023] = before[1023];
  EXPECT_EQ(saved, before);
  // Compares bytes 0 to 1022, stopping just before the check position.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 1023, rig.device.image.begin()));
  // Twenty one-second passes while the unit rebuilds itself.
  EXPECT_GE(rig.clock.NowMs() - start, 20000u + 2000u);
  EXPECT_FALSE(rig.link.IsOpen());
}

// Both ways of stopping must leave the unit untouched: no write command and the old model text
// still in place.
TEST(FamilyAAssemblyCheck, NoConversionWithoutTheSavedFileOrTheUsersYes) {
  for (const bool saveFails : {true, false}) {
    SCOPED_TRACE(saveFails ? "save fails" : "user says no");
    ReaderA rig;
    rig.device.assembly->modelText = "LM53XN ";
    rig.saveFails = saveFails;
    // The user's answer is No in both runs. With a failed save the last message is still the one
    // about saving, so the save comes before the question; were the question first, the No would
    // end the run there.
    rig.messages.answers = {plat::MsgAnswer::No};
    bool converted = true;
    EXPECT_FALSE(rig.check->CheckModelBeforeRewrite(rig.line, &converted));
    EXPECT_FALSE(converted);
    EXPECT_EQ(rig.device.assemblyWrites, 0);
    EXPECT_EQ(rig.device.assembly->modelText, "LM53XN ");
    EXPECT_EQ(rig.MessageIds().back(),
              saveFails ? ids::kConversionNotSaved : ids::kConfirmModelConversion);
    EXPECT_FALSE(rig.link.IsOpen());
  }
}

// The model text has been written when the link is cut, so the unit no longer holds the user's
// settings. The call must fail, leave converted false and name the saved file in its last message,
// because that is where the settings can still be found.
TEST(FamilyAAssemblyCheck, LostWriteBackNamesTheSavedFile) {
  ReaderA rig;
  rig.device.assembly->modelText = "LM53XN ";
  // Cuts the link after the first block of the write-back, which is later than the conversion
  // command: assemblyWrites is still 1.
  rig.device.faults.cutAfterBlocks = 1;
  bool converted = true;
  EXPECT_FALSE(rig.check->CheckModelBeforeRewrite(rig.line, &converted));
  EXPECT_FALSE(converted);
  EXPECT_EQ(rig.device.assemblyWrites, 1);
  EXPECT_EQ(rig.MessageIds().back(), ids::kConversionSettingsLost);
  EXPECT_NE(rig.messages.shown.back().text.find("/data/LM52U10_before.dat"), std::string::npos);
}

// The scan test's command: an area test whatever the series, the larger
// picture form on RV5, the common form elsewhere.
TEST(FamilyATools, ScanTestCommandBySeries) {
  // The first two rows share a series, yet the area test keeps the 0 and 2 of the common form and
  // differs from it only in the final L. The larger form, with 7 and 4, thus applies to RV52 only
  // when no area test is asked for.
  struct Case {
    const char* series;
    bool area;
    const char* command;
  } cases[] = {{"RV52", true, "IMAGEOUT#B#0#F#2#L"},
               {"RV52", false, "IMAGEOUT#B#7#F#4#D"},
               {"RV41", false, "IMAGEOUT#B#0#F#2#D"},
               {"LM52", false, "IMAGEOUT#B#0#F#2#D"}};
  for (const auto& c : cases)
    EXPECT_EQ(BuildTestCommand(c.area, FamilyAScanTestLargerForm(FamilyAModelRules(), c.series)),
              c.command)
        << c.series;
}

// ---- Firmware -------------------------------------------------------------

std::filesystem::path FirmwareFolder() {
  // The process id keeps test programs that run at the same time out of each other's files.
  return std::filesystem::temp_directory_path() /
         ("family_a_fw_test_" + std::to_string(::getpid()));
}
// A static object, so its destructor removes the folder when the program ends, whatever the tests'
// results. The overload with an error code is used because an exception leaving a destructor would
// end the program.
const struct FolderCleanup {
  ~FolderCleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(FirmwareFolder(), ignored);
  }
} kFolderCleanup;

// Writes a firmware file of a header, made from the model field and the second text, followed by
// payload bytes, and returns its path. The payload pattern makes lost or shifted bytes show when
// the received data is compared.
std::string WriteFirmware(const std::string& name, const std::string& model,
                          const std::string& second, size_t payload) {
  const auto dir = FirmwareFolder();
  std::filesystem::create_directories(dir);
  const auto path = (dir / name).string();
  const auto header = MakeFirmwareHeader(model, second);
  std::string bytes(header.begin(), header.end());
  for (size_t i = 0; i < payload; ++i) bytes.push_back(static_cast<char>(i * 7 + 3));
  // The stream is a temporary and closes at the end of this statement, so the file is complete
  // before its path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// On the serial line the command carries the new line settings: speed 1 gives 115200, speed 0
// gives 38400, and speed 2 has no command. Over USB and Bluetooth there is no such suffix and the
// line stays as it is, whatever the speed. An empty command means that the series cannot be
// rewritten over that link. Names need not match the series: WP53 uses the command of WP52, and
// FJ-78 is known only with its hyphen.
TEST(FamilyAFirmwareTables, CommandBySeriesLinkAndSpeed) {
  struct Case {
    const char* series;
    int link, speed;
    const char* command;
    const char* baudAfter;  // "" keeps the line
  } cases[] = {
      {"RV46", 1, 1, "REWRITE_PROGRAM_RV46_+B115200+PN+D8+S1", "115200"},
      {"RV46", 1, 0, "REWRITE_PROGRAM_RV46_+B38400+PN+D8+S1", "38400"},
      {"RV46", 1, 2, "", ""},
      {"RV46", 0, 1, "REWRITE_PROGRAM_RV46", ""},
      {"RV52", 2, 0, "REWRITE_PROGRAM_RV52E", ""},
      {"RV41", 0, 0, "REWRITE_PROGRAM_RV41", ""},
      {"WP53", 1, 0, "REWRITE_PROGRAM_WP52_+B38400+PN+D8+S1", "38400"},
      {"WP43", 2, 0, "REWRITE_PROGRAM_WP43", ""},
      {"LM43", 2, 0, "REWRITE_PROGRAM_LM43", ""},
      {"LM43", 0, 0, "", ""},
      {"LM52", 0, 0, "REWRITE_PROGRAM_LM52X", ""},
      {"LM52", 2, 0, "", ""},
      {"LM41", 2, 0, "REWRITE_PROGRAM_LM41", ""},
      {"ZE41", 0, 0, "REWRITE_PROGRAM_ZE41", ""},
      {"ZE41", 1, 0, "", ""},
      {"FJ-78", 1, 1, "REWRITE_PROGRAM_FJ78_+B115200+PN+D8+S1", "115200"},
      {"FJ78", 0, 0, "", ""},
      {"HN57", 0, 0, "REWRITE_PROGRAM_HN57", ""},
      {"QX50", 0, 0, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " link " + std::to_string(c.link));
    const RewriteCommand command = FamilyARewriteCommand(c.series, c.link, c.speed);
    EXPECT_EQ(command.text, c.command);
    // A command without new line settings has no "after", which the table writes as an empty
    // string.
    EXPECT_EQ(command.after ? command.after->baud : "", c.baudAfter);
  }
}

// The field is what the file's header must name, seven characters with blanks as padding. The link
// picks the variant, as in RV41XS, RV41XH and RV41XW for serial, USB and Bluetooth. The two digits
// ending the version matter too: serial RV41 expects a plus sign in front with 12 but not with 09.
// The second text can also decide, as in the USB row for RV41 with 16, where it becomes the field
// itself.
TEST(FamilyAFirmwareTables, ExpectedModelFieldBySeriesLinkVersionAndSecondText) {
  struct Case {
    const char* series;
    int link;
    const char* version;
    const char* second;
    const char* field;  // "" refuses every file
  } cases[] = {
      {"RV52", 0, "RV52XEN:RV52N10", "", "RV52XEN"},
      {"RV52", 2, "x09", "", "RV52XEW"},
      {"RV46", 1, "x10", "RV46XS ", "RV46XS "},
      {"RV41", 1, "RV41XS :RV41S12", "RV46XH ", "+RV41XS"},
      {"RV41", 1, "RV41XS :RV41S09", "", "RV41XS "},
      {"RV41", 0, "x16", "RV46XH ", "RV46XH "},
      {"RV41", 0, "x09", "", "RV41XH "},
      {"RV41", 2, "x10", "", "+RV41XW"},
      {"WP53", 1, "x10", "", "WP52S  "},
      {"WP53", 2, "x10", "", ""},
      {"WP52", 0, "x10", "", "WP52+H "},
      {"WP43", 0, "x10", "", "+WP43H "},
      {"WP43", 0, "x09", "", "WP43H  "},
      {"WP43", 2, "x10", "", ""},
      {"LM52", 2, "x10", "", "+LM52XN"},
      {"LM52", 0, "x05", "", "LM52XN "},
      {"LM57", 1, "x10", "", "LM57XN "},
      {"LM43", 0, "x10", "", "LM43XW "},
      {"LM41", 1, "x10", "", "LM41XN "},
      {"LM41", 2, "x10", "", "LM41XW "},
      {"ZE41", 0, "x10", "", "LM41XN "},
      {"ZE41", 1, "x10", "", ""},
      {"FJ-78", 2, "x10", "", "FJ78W  "},
      {"HN57", 1, "x10", "", "HN57   "},
      {"HN57", 0, "x10", "", ""},
      {"QX50", 0, "x10", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.series) + " link " + std::to_string(c.link) + " " + c.version);
    const auto field = FamilyAExpectedModelField(c.series, c.link, c.version, c.second);
    EXPECT_EQ(field ? *field : "", c.field);
  }
}

// A family-A reader of `series` whose rewrite follows family A's strategy.
struct FirmwareA : ReaderA {
  // The base is initialised first and gets a copy of the series; only afterwards is the parameter
  // moved into the member. The strategy's callbacks read the members when they are called, and the
  // last one runs the assembly check before a rewrite.
  FirmwareA(int linkKind, std::string series, std::string version)
      : ReaderA(linkKind, series), series_(std::move(series)), version_(std::move(version)) {
    firmware->SetStrategy(
        FamilyAFirmwareStrategy([this] { return series_; }, [this] { return version_; },
                                [this](const PORT_CONFIG& l, bool* converted) {
                                  return check->CheckModelBeforeRewrite(l, converted);
                                }));
  }
  std::string series_, version_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FamilyAFirmware, SerialCommandSwitchesTheLineAndTheFileArrivesWhole) {
  struct Case {
    // The same update over the serial line and over USB. Only the serial command names a speed, so
    // only there must the link be set to 115200 before the file is sent.
    int link, speed;
    const char* command;
    bool lineSwitched;
  } cases[] = {{1, 1, "REWRITE_PROGRAM_RV46_+B115200+PN+D8+S1", true},
               {0, 1, "REWRITE_PROGRAM_RV46", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    FirmwareA rig(c.link, "RV46", "RV46XS :RV46S10");
    rig.device.rewriteName = "RV46";
    // Tells the simulated reader whether to expect the speed in the command, which is so only on
    // the serial line.
    rig.device.expectSpeedSuffix = c.link == 1;
    const std::string path = WriteFirmware("rv46.bin", c.link == 1 ? "RV46XS " : "RV46XH ",
                                           c.link == 1 ? "RV46XS " : "RV46XH ", 2500);
    ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, rig.line, c.speed));
    EXPECT_EQ(rig.device.frames.front(), c.command);
    const tarnel::LineSetting fast{"115200", "8", "1", "NONE"};
    EXPECT_EQ(std::find(rig.link.configured.begin(), rig.link.configured.end(), fast) !=
                  rig.link.configured.end(),
              c.lineSwitched);
    const std::string file = ReadAll(path);
    // The reader may hold more than the file, because XMODEM fills up its last block; only the
    // file's own length is compared.
    ASSERT_GE(rig.device.firmware.size(), file.size());
    // char may be signed, so a byte such as 0xFF would be -1 on one side and 255 on the other
    // without the cast.
    EXPECT_TRUE(std::equal(file.begin(), file.end(), rig.device.firmware.begin(),
                           [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; }));
    EXPECT_TRUE(rig.device.bootFinished);
  }
}

TEST(FamilyAFirmware, RefusedBeforeThePortIsTouched) {
  // Each row fails at a different check. WP43 has a command for Bluetooth but no model field, so
  // no file fits; the RV46 row gets a file for RV41; the LM43 file does fit, but there is no
  // command over USB, hence the other message. The port must not have been opened in any of them.
  struct Case {
    const char* name;
    const char* series;
    int link;
    const char* model;
    size_t payload;
    int message;
  } cases[] = {
      {"bluetooth WP", "WP43", 2, "WP43S  ", 2000, ids::kUpdateFileInvalid},
      {"other model", "RV46", 0, "RV41XH ", 2000, ids::kUpdateFileInvalid},
      {"no command on USB", "LM43", 0, "LM43XW ", 2000, ids::kNoRewriteCommand},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FirmwareA rig(c.link, c.series, "x10");
    const std::string path = WriteFirmware("f.bin", c.model, "", c.payload);
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(path, rig.line, 0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{c.message});
    EXPECT_EQ(rig.link.opens, 0);
    EXPECT_TRUE(rig.device.frames.empty());
  }
  // A file too short for its header.
  FirmwareA rig(0, "RV46", "x10");
  // The folder already exists here, since the WriteFirmware calls in the loop created it; opening
  // a stream would not.
  const std::string path = (FirmwareFolder() / "short.bin").string();
  std::ofstream(path, std::ios::binary) << std::string(95, 'x');
  EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(path, rig.line, 0));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdateFileInvalid});
}

TEST(FamilyAFirmware, BluetoothEndsWithoutReconnectionAndAFailedSendAtOnce) {
  {
    // After a Bluetooth rewrite the link is gone, so success ends with two messages and the model
    // query must not be sent.
    FirmwareA rig(2, "RV46", "x10");
    rig.device.rewriteName = "RV46";
    const std::string path = WriteFirmware("bt.bin", "RV46XW ", "RV46XW ", 1500);
    ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, rig.line, 0))
        << ::testing::PrintToString(rig.MessageIds());
    EXPECT_EQ(rig.MessageIds(),
              (std::vector<int>{ids::kBluetoothDownloadDone, ids::kBluetoothDisconnected}));
    EXPECT_EQ(std::count(rig.device.frames.begin(), rig.device.frames.end(),
                         std::string(tarnel::kIdentQueryModel)),
              0);
  }
  {
    FirmwareA rig(0, "RV46", "x10");
    rig.device.rewriteName = "RV46";
    // Makes the file transfer itself fail after the command was accepted. The update must then
    // give up within five seconds of the rig's clock, with one message and the link closed.
    rig.link.failXmodem = true;
    const std::string path = WriteFirmware("cut.bin", "RV46XH ", "RV46XH ", 1500);
    const uint32_t start = rig.clock.NowMs();
    EXPECT_FALSE(rig.firmware->UpdateScannerFirmware(path, rig.line, 0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kUpdatingFailedHelp});
    EXPECT_LT(rig.clock.NowMs() - start, 5000u);
    EXPECT_FALSE(rig.link.IsOpen());
  }
}

TEST(FamilyAFirmware, OlderUnitIsConvertedBeforeItsRewrite) {
  // Over USB, LM52 with version digits 10 expects the field +LM52XN, which the file below carries,
  // and its command names LM52X, hence the rewrite name.
  FirmwareA rig(0, "LM52", "LM52XN :LM52N10");
  rig.device.rewriteName = "LM52X";
  rig.device.assembly->modelText = "LM53XN ";
  const std::string path = WriteFirmware("lm52.bin", "+LM52XN", "", 1500);
  // One call does both steps: the strategy's callback converts the old unit, and the rewrite then
  // goes on with the same line. No answer is queued here, so the rig's default lets the conversion
  // proceed.
  ASSERT_TRUE(rig.firmware->UpdateScannerFirmware(path, rig.line, 0));
  EXPECT_EQ(rig.device.assembly->modelText, "LM52XN ");
  EXPECT_EQ(rig.device.assemblyWrites, 1);
  EXPECT_TRUE(rig.device.bootFinished);
  EXPECT_EQ(rig.MessageIds().front(), ids::kConfirmModelConversion);
}

}  // namespace
}  // namespace sim
