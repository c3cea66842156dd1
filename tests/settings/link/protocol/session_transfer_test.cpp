#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "settings/core/family_d/family_d_profile.h"
#include "settings/core/files/adf_block_codec.h"
#include "settings/core/image/family_d/family_d_image.h"
#include "settings/core/image/param_image_codec.h"
#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/window_ids.h"
#include "settings/link/protocol/block_text.h"
#include "settings/link/protocol/control_bytes.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/session_fixture.h"

namespace sim {
namespace {

using tarnel::ids::kConnectFailedBluetooth;
using tarnel::ids::kConnectFailedRs232c;
using tarnel::ids::kConnectFailedUsb;
using tarnel::ids::kModelNotSupported;
using tarnel::ids::kScannerNotCorrectlySet;
using tarnel::ids::kSettingsMayNotUpdate;
using tarnel::ids::kTransmitErrorBluetooth;
using tarnel::ids::kTransmitErrorRs232c;
using tarnel::ids::kTransmitErrorUsb;
using tarnel::ids::kUpdateCompleted;
using tarnel::ids::kUpdateNotExecuted;

TEST(Transfer, UpdateSetDataWireSequence) {
  SessionRig rig;
  ASSERT_TRUE(rig.Send());
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{kUpdateCompleted});
  EXPECT_EQ(rig.messages.shown[0].text, "Update completed.");
  // Sync, the three ACKs of RS-232C, the commit.
  EXPECT_EQ(rig.device.events, "SAAAE");
  ASSERT_EQ(rig.device.frames.size(), 3u + 1u + 150u);
  EXPECT_EQ(rig.device.frames[0], "aaaaaaa5$a");
  EXPECT_EQ(rig.device.frames[1], "aaaaaaa+1a");
  EXPECT_EQ(rig.device.frames[2], "aaaaaaa79a");
  EXPECT_EQ(rig.device.frames[3], "SET");
  for (int i = 0; i < 150; ++i) {
    std::string expected;
    ASSERT_TRUE(tarnel::BuildParamBlockText(i * 16, rig.paramImage, expected));
    EXPECT_EQ(rig.device.frames[4 + i], expected);
  }
  EXPECT_EQ(rig.device.frames[4].substr(0, 6), "02A000");
  EXPECT_TRUE(std::equal(rig.device.image.begin(), rig.device.image.begin() + 2400,
                         rig.paramImage.begin()));
  EXPECT_NE(rig.device.image[2400], rig.paramImage[2400]) << "only the model's lines";
  EXPECT_TRUE(rig.state.connected);
  EXPECT_FALSE(rig.link.IsOpen());
  EXPECT_FALSE(rig.session->OneWriteFlag());

  // Byte for byte: six unanswered line settings (seven data bits), then the
  // conversation at 38400 8N1.
  const std::string syn3(3, '\x16'), stx(1, '\x02'), etx(1, '\x03');
  std::string expected;
  for (int i = 0; i < 7; ++i) expected += syn3;
  expected += std::string(3, '\x06');
  for (const char* q : {"aaaaaaa5$a", "aaaaaaa+1a", "aaaaaaa79a", "SET"}) expected += stx + q + etx;
  for (int i = 0; i < 150; ++i) {
    std::string block;
    ASSERT_TRUE(tarnel::BuildParamBlockText(i * 16, rig.paramImage, block));
    expected += stx + block + etx;
  }
  expected += '\x04';
  EXPECT_EQ(rig.link.wire, expected);
}

TEST(Transfer, BluetoothPinOfTheSentBlocksIsKeptOutOfTheLog) {
  SessionRig rig(ReaderDevice::Kind::Reader, 2);
  rig.settings->Bluetooth.availBluetoothPincode = 1;
  rig.settings->Bluetooth.security = 1;
  std::strcpy(rig.settings->Bluetooth.pinCode, "4321");
  ASSERT_TRUE(tarnel::SettingsToParamImage(rig.paramImage, *rig.settings,
                                           tarnel::WholeImageEnv(tarnel::FamilyDImage())));
  ASSERT_TRUE(rig.Send());
  // Only the one block that carries them: the PIN's length (byte 468) and
  // digits (469 to 476) lie in the block at 464 (0x1D0), after STX, "02A1D0"
  // and the hexadecimal digits of bytes 464 to 467; the block's check, which
  // would give them back, follows the data.
  ASSERT_EQ(rig.link.maskedSends.size(), 1u);
  const auto& sent = rig.link.maskedSends[0];
  EXPECT_EQ(sent.bytes.substr(1, 6), "02A1D0");
  ASSERT_EQ(sent.mask.size(), 2u);
  EXPECT_EQ(sent.mask[0].offset, 15u);
  EXPECT_EQ(sent.mask[0].length, 18u);
  EXPECT_EQ(sent.bytes.substr(15, 18), "043433323100000000");  // length 4, "4321", padding
  EXPECT_EQ(sent.mask[1].offset, 39u);
  EXPECT_EQ(sent.mask[1].length, 4u);
  EXPECT_EQ(sent.bytes.size(), 44u);
  EXPECT_TRUE(rig.link.receiveMask.empty());
}

TEST(Transfer, LineSearchFindsReaderAtItsSettings) {
  SessionRig rig;
  rig.device.SetOwnLine({"9600", "7", "2", "ODD"});
  launch::SetText(rig.launch.baud, "14400");  // not a search text: 38400 first
  tarnel::ReaderIdentity identified;
  tarnel::PORT_CONFIG found;
  ASSERT_TRUE(rig.session->ConnectToReader(rig.paramImage, &identified, &found, true, false));
  EXPECT_EQ(found.baud, "9600");
  EXPECT_EQ(found.parity, "ODD");
  // 38400, 115200, 57600, 19200 (12 each) and the sixth of 9600.
  const auto& tried = rig.link.configured;
  EXPECT_EQ(tried[0], (tarnel::LineSetting{"38400", "7", "1", "NONE"}));
  EXPECT_EQ(tried[12].baud, "115200");
  EXPECT_EQ(tried[48 + 5], (tarnel::LineSetting{"9600", "7", "2", "ODD"}));
  EXPECT_EQ(tried.back(), (tarnel::LineSetting{"38400", "8", "1", "NONE"}));
  EXPECT_EQ(identified.paramVersion, rig.device.identity.version);
}

TEST(Transfer, NakedSetRetriedAtOnceAndFiveTriesAtMost) {
  {
    SessionRig rig;
    rig.device.faults.nakSettingMode = 4;
    const uint32_t before = rig.clock.NowMs();
    ASSERT_TRUE(rig.Send());
    EXPECT_EQ(std::count(rig.device.frames.begin(), rig.device.frames.end(), "SET"), 5);
    (void)before;
  }
  {
    SessionRig rig;
    rig.device.faults.nakSettingMode = 5;
    EXPECT_FALSE(rig.Send());
    EXPECT_EQ(std::count(rig.device.frames.begin(), rig.device.frames.end(), "SET"), 5);
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kConnectFailedRs232c});
    EXPECT_EQ(rig.device.blocksAccepted, 0);
  }
}

TEST(Transfer, BlockFailuresNameTheLink) {
  struct Case {
    int linkKind;
    int error;
  } cases[] = {{1, kTransmitErrorRs232c}, {0, kTransmitErrorUsb}, {2, kTransmitErrorBluetooth}};
  for (const auto& c : cases) {
    SessionRig rig(ReaderDevice::Kind::Reader, c.linkKind);
    rig.device.faults.silentBlocks = 5;
    const uint32_t start = rig.clock.NowMs();
    EXPECT_FALSE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{c.error});
    EXPECT_EQ(rig.device.events.find('E'), std::string::npos) << "no EOT after a failed block";
    // Five tries of 150 ms (2,650 ms on Bluetooth) at the first block.
    const uint32_t spent = rig.clock.NowMs() - start;
    EXPECT_GE(spent, c.linkKind == 2 ? 5u * 2650u : 5u * 150u);
    EXPECT_EQ(rig.link.disconnects, 1);
  }
}

TEST(Transfer, ConnectFailuresNameTheLink) {
  struct Case {
    int linkKind;
    int error;
  } cases[] = {{1, kConnectFailedRs232c}, {0, kConnectFailedUsb}, {2, kConnectFailedBluetooth}};
  for (const auto& c : cases) {
    SessionRig rig(ReaderDevice::Kind::Reader, c.linkKind);
    rig.device.faults.silent = true;
    EXPECT_FALSE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{c.error});
  }
}

TEST(Transfer, CommitModesAndWriteNg) {
  {
    SessionRig rig;
    rig.device.faults.writeNg = true;
    EXPECT_FALSE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kUpdateNotExecuted});
  }
  {
    // Commit mode 0 ends on the ACK of EOT, even when WRITENG follows.
    SessionRig rig;
    rig.settings->Head.scannerCommMode = 0;
    rig.device.faults.writeNg = true;
    EXPECT_TRUE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kUpdateCompleted});
  }
}

TEST(Transfer, ModelChecks) {
  {
    // Another listed model: refused before anything is written.
    SessionRig rig;
    rig.device.identity = {"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", "SN"};
    EXPECT_FALSE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kScannerNotCorrectlySet});
    EXPECT_EQ(rig.device.blocksAccepted, 0);
    EXPECT_FALSE(rig.state.connected);
  }
  {
    SessionRig rig;
    rig.device.identity = {"UNKNOWN001", "UNKNOWN002", "ZZ99:SPEC1V1.00.03", "SN"};
    EXPECT_FALSE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kModelNotSupported});
  }
  {
    // Same model, lower parameter version than the edited model: written,
    // then the warning.
    SessionRig rig;
    rig.device.identity.version = "QX50:SPEC1V1.20.05";
    EXPECT_FALSE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kSettingsMayNotUpdate});
    EXPECT_EQ(rig.device.blocksAccepted, 150);
  }
  {
    // A newer reader takes every setting and ends normally.
    SessionRig rig;
    rig.device.identity.version = "QX50:SPEC1V1.20.09";
    EXPECT_TRUE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kUpdateCompleted});
  }
}

TEST(Transfer, CombinedSendRunsAdfFirst) {
  SessionRig rig;
  rig.settings->Adf.mode = 4;
  tarnel::ADF_IMAGE expected{};
  size_t length = 0;
  ASSERT_TRUE(tarnel::SettingsToAdfImage({}, *rig.settings, expected, &length));
  const int adfBlocks = static_cast<int>((length + 15) / 16);
  ASSERT_TRUE(rig.Send());
  const std::vector<uint8_t>& adf = rig.transfer->AdfImage();
  auto setAdf = std::find(rig.device.frames.begin(), rig.device.frames.end(), "SETADF");
  auto set = std::find(rig.device.frames.begin(), rig.device.frames.end(), "SET");
  ASSERT_NE(setAdf, rig.device.frames.end());
  ASSERT_NE(set, rig.device.frames.end());
  EXPECT_LT(setAdf, set);
  EXPECT_EQ(rig.device.frames[setAdf - rig.device.frames.begin() + 1].substr(0, 8), "002C0000");
  EXPECT_EQ(rig.device.events, "SAAAESAAAE");
  EXPECT_EQ(rig.device.blocksAccepted, adfBlocks + 150);
  ASSERT_GE(rig.device.adf.size(), length);
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + length, rig.device.adf.begin()));
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), adf.begin()));
  // One report, from the second half.
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{kUpdateCompleted});
  EXPECT_EQ(rig.wait.lastTotal, 6);
  EXPECT_EQ(rig.wait.lastDone, 6);

  // A failed ADF half sends no parameters.
  SessionRig failing;
  failing.settings->Adf.mode = 4;
  failing.device.faults.writeNg = true;
  EXPECT_FALSE(failing.Send());
  EXPECT_EQ(std::count(failing.device.frames.begin(), failing.device.frames.end(), "SET"), 0);
}

TEST(Transfer, IdentifyConnectedReaderSwitchesModelOrFamily) {
  using tarnel::NextStep;
  {
    SessionRig rig;
    rig.device.identity = {"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", "SN"};
    const auto outcome = rig.identification->IdentifyConnectedReader(false);
    EXPECT_TRUE(outcome.status);
    EXPECT_EQ(launch::Text(rig.launch.model.modelName), "QX70");
    EXPECT_EQ(outcome.next, NextStep::ApplyModel);
    EXPECT_NE(std::find(rig.device.frames.begin(), rig.device.frames.end(), "SETN"),
              rig.device.frames.end());
    EXPECT_NE(rig.device.events.find('D'), std::string::npos) << "line detection after SETN";
  }
  {
    SessionRig rig;
    rig.host.modelList[0] =
        RowFor(ReaderIdentity{"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", ""}, "QX70", "A");
    rig.device.identity = {"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", "SN"};
    const auto outcome = rig.identification->IdentifyConnectedReader(false);
    EXPECT_TRUE(outcome.status);
    EXPECT_EQ(outcome.next, NextStep::HandOver);
  }
  {
    // For a tool, another model is an error.
    SessionRig rig;
    rig.device.identity = {"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", "SN"};
    const auto outcome = rig.identification->IdentifyConnectedReader(true);
    EXPECT_FALSE(outcome.status);
    EXPECT_EQ(outcome.next, NextStep::None);
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{kScannerNotCorrectlySet});
    EXPECT_EQ(launch::Text(rig.launch.model.modelName), "QX50");
  }
}

TEST(Transfer, ParaReadChecks) {
  struct Case {
    void (*fault)(DeviceFaults&);
    bool ok;
  } cases[] = {
      {[](DeviceFaults&) {}, true},
      {[](DeviceFaults& f) { f.wrongParaCheck = true; }, false},
      {[](DeviceFaults& f) { f.shortParaLength = true; }, false},
      {[](DeviceFaults& f) { f.overlongPara = true; }, false},
  };
  for (const auto& c : cases) {
    SessionRig rig;
    rig.settings->Head.availScannerCommPara = 1;
    c.fault(rig.device.faults);
    std::vector<uint8_t> image(3088, 0xEE);
    const bool ok = rig.session->ConnectToReader(image, nullptr, nullptr, true, true).ok();
    EXPECT_EQ(ok, c.ok);
    if (ok) {
      EXPECT_EQ(image[0], rig.device.image[0]);
      EXPECT_EQ(image[3087], rig.device.image[3087]);
    } else {
      EXPECT_EQ(image, std::vector<uint8_t>(3088, 0xEE));
    }
  }
}

TEST(Transfer, LongWaitsCostNoRealTime) {
  // Commit mode 2 waits 30 s for the ACK of EOT; the silent reader never sends it.
  SessionRig rig;
  rig.settings->Head.scannerCommMode = 2;
  rig.clock.SetStep(50);
  rig.device.faults.silentBlocks = 0;
  ASSERT_TRUE(rig.session->ConnectToReader(rig.paramImage, nullptr, nullptr, true, false));
  rig.device.faults.silent = true;
  const uint32_t start = rig.clock.NowMs();
  EXPECT_FALSE(rig.session->WaitSettingsWriteReply(2));
  const uint32_t spent = rig.clock.NowMs() - start;
  EXPECT_GE(spent, 30000u);
  EXPECT_LT(spent, 30200u);
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(Transfer, CutLineEndsWithTransmissionError) {
  SessionRig rig;
  rig.device.faults.cutAfterBlocks = 20;
  EXPECT_FALSE(rig.SendParameters(0));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{tarnel::ids::kTransmitErrorRs232c});
  EXPECT_EQ(rig.device.blocksAccepted, 20);
}

// A write that failed in setting mode (the reader took some blocks, then
// fell silent) takes the reader out of setting mode again, so that the next
// send finds it answering its identification as before.
TEST(Transfer, FailedWriteLeavesTheReaderAnsweringTheNextCommand) {
  SessionRig rig;
  // The first block goes unanswered for all five tries.
  rig.device.faults.silentBlocks = 5;
  EXPECT_FALSE(rig.SendParameters(0));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{tarnel::ids::kTransmitErrorRs232c});
  EXPECT_EQ(rig.device.events.back(), 'N') << rig.device.events;

  rig.messages.shown.clear();
  EXPECT_TRUE(rig.SendParameters(0)) << ::testing::PrintToString(rig.MessageIds());
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{tarnel::ids::kUpdateCompleted});
}

TEST(Transfer, NothingWrittenPastTheImage) {
  SessionRig rig;
  rig.paramLength = 5000;  // more than the image holds
  EXPECT_TRUE(rig.SendParameters(0));
  EXPECT_EQ(rig.device.blocksAccepted, 193);
}

TEST(Transfer, DetectionKeepsAnUnknownBaudAsFF) {
  SessionRig rig;
  rig.device.SetOwnLine({"14400", "8", "2", "EVEN"});
  tarnel::COMM_DATA found;
  EXPECT_TRUE(rig.session->DetectReaderLineSettings("14400", &found));
  EXPECT_EQ(found.baudIndex, 0xFF);
  EXPECT_EQ(found.dataBitsIndex, 1);
  EXPECT_EQ(found.stopBitsIndex, 1);
  EXPECT_EQ(found.parityIndex, 1);
  EXPECT_FALSE(rig.link.IsOpen());
}

TEST(Transfer, ToolIdentificationRefusalEndsWithTheCommand) {
  // Whether the tool's identification failed or refused, the next plain
  // identification switches the model again.
  for (bool sameModel : {true, false}) {
    SessionRig rig;
    if (!sameModel) rig.device.faults.silent = true;
    rig.identification->IdentifyConnectedReader(true);
    rig.device.faults.silent = false;
    rig.device.identity = {"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", "SN"};
    EXPECT_EQ(rig.identification->IdentifyConnectedReader(false).next,
              tarnel::NextStep::ApplyModel);
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(Transfer, NamedFaultsOfTheSimulator) {
  DeviceFaults faults;
  EXPECT_TRUE(ApplyDeviceFault(faults, "nak-set=3"));
  EXPECT_EQ(faults.nakSettingMode, 3);
  EXPECT_TRUE(ApplyDeviceFault(faults, "writeng"));
  EXPECT_TRUE(faults.writeNg);
  for (const char* bad : {"nak-set=", "nak-set=x", "bogus", "cut=1234567"})
    EXPECT_FALSE(ApplyDeviceFault(faults, bad)) << bad;
  // Named on the command line, a fault acts as the field does.
  SessionRig rig;
  ASSERT_TRUE(ApplyDeviceFault(rig.device.faults, "nak-set=5"));
  EXPECT_FALSE(rig.SendParameters(0));
}

}  // namespace
}  // namespace sim

#include "settings/core/files/adf_block_codec.h"

namespace sim {
namespace {

TEST(Transfer, AdfScriptFromTheConverter) {
  SessionRig rig;
  rig.settings->Adf.mode = 4;
  rig.host.choice = tarnel::SendChoice{false, true};
  tarnel::ADF_IMAGE expected{};
  size_t length = 0;
  if (!tarnel::SettingsToAdfImage({}, *rig.settings, expected, &length)) {
    // Settings that do not convert: nothing goes to the reader.
    EXPECT_FALSE(rig.Send());
    EXPECT_TRUE(rig.device.frames.empty());
    return;
  }
  ASSERT_TRUE(rig.Send());
  EXPECT_TRUE(std::equal(expected.begin(), expected.end(), rig.transfer->AdfImage().begin()));
  EXPECT_EQ(rig.device.blocksAccepted, static_cast<int>((length + 15) / 16));
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + length, rig.device.adf.begin()));
  EXPECT_EQ(rig.MessageIds(), std::vector<int>{kUpdateCompleted});
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(Transfer, AfterASuccessfulSend) {
  {
    // RS-232C: the next connection searches the rate just sent first.
    SessionRig rig;
    rig.settings->Serial.baudIndex = 7;
    ASSERT_TRUE(rig.SendParameters(0));
    EXPECT_EQ(launch::Text(rig.launch.baud), "115200");
  }
  {
    // Through a charger: the reflect menu.
    SessionRig rig;
    rig.settings->Head.viaCradle = 1;
    ASSERT_TRUE(rig.SendParameters(0));
    EXPECT_EQ(rig.host.reflectShown, 1);
  }
  {
    // Bluetooth without a cradle: the reconnection hint after the report.
    SessionRig rig(ReaderDevice::Kind::Reader, 2);
    ASSERT_TRUE(rig.SendParameters(0));
    EXPECT_EQ(rig.MessageIds(), (std::vector<int>{tarnel::ids::kUpdateCompleted,
                                                  tarnel::ids::kBluetoothReconnectHint}));
  }
}

TEST(Transfer, AdapterSubstitutionQuestion) {
  auto rigWithEmptyHeader = [] {
    auto rig = std::make_unique<SessionRig>(ReaderDevice::Kind::Reader, 2);
    rig->settings->Head.attachedCradle = 1;
    rig->settings->UoSerial.hostInterface = 3;
    rig->settings->UoHeadTerm.headerOn = 1;
    rig->settings->UoHeadTerm.headerChars[0].code = tarnel::kCellEnd;
    return rig;
  };
  {
    auto rig = rigWithEmptyHeader();
    rig->messages.QueueAnswer(plat::MsgAnswer::No);
    EXPECT_FALSE(rig->SendParameters(0));
    EXPECT_EQ(rig->MessageIds(), std::vector<int>{tarnel::ids::kAdapterSubstitution});
    EXPECT_TRUE(rig->device.frames.empty());
  }
  {
    // Not asked for the second half of a combined send.
    auto rig = rigWithEmptyHeader();
    EXPECT_TRUE(rig->SendParameters(1));
    EXPECT_EQ(rig->MessageIds(), std::vector<int>{tarnel::ids::kUpdateCompleted});
  }
}

// The adapter hint comes on the Bluetooth link when the window says the
// adapter pages are shown, before the send, and not for the second half of
// a combined send.
TEST(Transfer, AdapterHintBeforeASend) {
  using tarnel::ids::kAdapterUpdateHint;
  using tarnel::ids::kBluetoothReconnectHint;
  struct Case {
    int linkKind;
    bool shown;
    int combined;
    std::vector<int> messages;
  } cases[] = {
      {2, true, 0, {kAdapterUpdateHint, kUpdateCompleted, kBluetoothReconnectHint}},
      {2, false, 0, {kUpdateCompleted, kBluetoothReconnectHint}},
      {2, true, 1, {kUpdateCompleted, kBluetoothReconnectHint}},
      {1, true, 0, {kUpdateCompleted}},
  };
  for (const Case& c : cases) {
    SessionRig rig(ReaderDevice::Kind::Reader, c.linkKind);
    tarnel::SendRequest request = rig.Request();
    request.adapterHint = c.shown;
    EXPECT_TRUE(rig.transfer->TransmitParameters(c.combined, request));
    EXPECT_EQ(rig.MessageIds(), c.messages) << c.linkKind << c.shown << c.combined;
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

TEST(Transfer, ModelSwitchFollowsTheLibraryFamily) {
  // A library keeps the rows of its own family; a row whose family column
  // names no other library ("A", "B", "C") is family D's.
  struct Case {
    char library;
    const char* rowFamily;
    bool inPlace;
  } cases[] = {
      {'D', "D", true},  {'D', "E", true}, {'D', "A", false}, {'D', "", true},
      {'D', "C", false}, {'A', "A", true}, {'A', "D", false}, {'B', "B", true},
  };
  for (const auto& c : cases) {
    SessionRig rig(ReaderDevice::Kind::Reader, 1, tarnel::FamilyDSessionRules(), c.library);
    const ReaderIdentity other{"OTHERID001", "OTHERCD001", "QX70:SPEC1V1.00.03", "SN"};
    rig.host.modelList[0] = RowFor(other, "QX70", c.rowFamily);
    rig.device.identity = other;
    const auto outcome = rig.identification->IdentifyConnectedReader(false);
    EXPECT_TRUE(outcome.status);
    EXPECT_EQ(outcome.next, c.inPlace ? tarnel::NextStep::ApplyModel : tarnel::NextStep::HandOver)
        << c.library << " " << c.rowFamily;
  }
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// Every fault of the simulated reader ends the settings transfer with its own
// result and the text the user is shown, with no window anywhere.
TEST(Transfer, EveryReaderFaultHasItsTypedResult) {
  using tarnel::StatusCode;
  struct Case {
    const char* name;
    void (*fault)(DeviceFaults&);
    bool load;  // "Load set data" rather than "Update set data"
    StatusCode code;
    int textId;
  } cases[] = {
      {"nak", [](DeviceFaults& f) { f.nakSettingMode = 5; }, false, StatusCode::Refused,
       kConnectFailedRs232c},
      {"nak-block", [](DeviceFaults& f) { f.nakBlocks = 5; }, false, StatusCode::Refused,
       kTransmitErrorRs232c},
      {"silence", [](DeviceFaults& f) { f.silent = true; }, false, StatusCode::NoAnswer,
       kConnectFailedRs232c},
      {"writeng", [](DeviceFaults& f) { f.writeNg = true; }, false, StatusCode::NotCommitted,
       kUpdateNotExecuted},
      {"cut", [](DeviceFaults& f) { f.cutAfterBlocks = 20; }, false, StatusCode::NoAnswer,
       kTransmitErrorRs232c},
      {"wrong-check", [](DeviceFaults& f) { f.wrongParaCheck = true; }, true, StatusCode::BadReply,
       tarnel::ids::kParameterReadFailed},
      {"over-long", [](DeviceFaults& f) { f.overlongPara = true; }, true, StatusCode::Overflow,
       tarnel::ids::kParameterReadFailed},
      {"silent-load", [](DeviceFaults& f) { f.silent = true; }, true, StatusCode::NoAnswer,
       tarnel::ids::kParameterReadFailed},
  };
  for (const Case& c : cases) {
    SessionRig rig;
    rig.settings->Head.availScannerCommPara = 1;
    c.fault(rig.device.faults);
    tarnel::Status status;
    if (c.load) {
      std::vector<uint8_t> image(3088, 0);
      auto loaded = std::make_unique<tarnel::SETTINGS>(*rig.settings);
      status = rig.transfer->LoadSetData(
          image, *loaded, tarnel::WholeImageEnv(tarnel::FamilyDImage()), tarnel::FamilyDProfile());
    } else {
      status = rig.Send();
    }
    EXPECT_EQ(status.code, c.code) << c.name;
    EXPECT_EQ(status.textId, c.textId) << c.name;
    ASSERT_FALSE(rig.messages.shown.empty()) << c.name;
    EXPECT_EQ(rig.messages.shown.back().textId, c.textId) << c.name;
    EXPECT_FALSE(rig.link.IsOpen()) << c.name;
  }
}

TEST(Transfer, LoadSetDataReadsTheReadersImage) {
  SessionRig rig;
  rig.settings->Head.availScannerCommPara = 1;
  std::vector<uint8_t> image(3088, 0);
  auto loaded = std::make_unique<tarnel::SETTINGS>(*rig.settings);
  ASSERT_TRUE(rig.transfer->LoadSetData(
      image, *loaded, tarnel::WholeImageEnv(tarnel::FamilyDImage()), tarnel::FamilyDProfile()));
  EXPECT_EQ(image[0], rig.device.image[0]);
  EXPECT_EQ(image[3087], rig.device.image[3087]);
  EXPECT_NE(std::find(rig.device.frames.begin(), rig.device.frames.end(), "SETN"),
            rig.device.frames.end());
  EXPECT_TRUE(rig.messages.shown.empty()) << "the window reports the end";
  // The reply's PIN length and digits (after its STX, two a byte from image
  // byte 468) and the check byte whose sum covers them (pair 1,023) are kept
  // out of the log while it comes in, and only then.
  ASSERT_EQ(rig.link.receiveMasks.size(), 1u);
  const tarnel::ReceiveMask& mask = rig.link.receiveMasks[0];
  ASSERT_EQ(mask.ranges.size(), 2u);
  EXPECT_EQ(mask.ranges[0].offset, 1u + 2u * 468u);
  EXPECT_EQ(mask.ranges[0].length, 18u);
  EXPECT_EQ(mask.ranges[1].offset, 1u + 2u * 1023u);
  EXPECT_EQ(mask.ranges[1].length, 2u);
  EXPECT_EQ(mask.frameStart, std::optional<uint8_t>(0x02));
  EXPECT_TRUE(rig.link.receiveMask.empty());
}

}  // namespace
}  // namespace sim
