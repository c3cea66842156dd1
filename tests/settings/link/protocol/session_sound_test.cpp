// The sound download against the in-memory simulated reader.
#include <gtest/gtest.h>

#include <algorithm>

#include "settings/core/strings/core_strings.h"
#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/sound_ids.h"
#include "settings/link/xmodem_progress.h"
#include "tests/settings/link/protocol/sound_rig.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;

// Keeps the download commands in the order the reader got them and drops other frames such as
// SETN. Searching backwards from position 0 can match only at the start, so this is a prefix test.
std::vector<std::string> SoundFrames(const ReaderDevice& d) {
  std::vector<std::string> out;
  for (const auto& f : d.frames)
    if (f.rfind("DLSND", 0) == 0) out.push_back(f);
  return out;
}

// Turns the reader's stored bytes into a string, so that they compare directly with what ReadBytes
// gives for the file.
std::string Bytes(const std::vector<uint8_t>& v) { return {v.begin(), v.end()}; }

TEST(SoundDownload, SoundThreeOverRs232cReachesTheReaderWhole) {
  SoundRig rig(1);
  const std::string path = WavFile("three.wav", 5000);
  // Sounds are counted from 0 here and in RunDownload but from 1 on the wire, so index 2 goes out
  // as DLSND3.
  rig.Register(2, path);
  const tarnel::Status status = rig.download->RunDownload(false, 2);
  ASSERT_TRUE(status) << (rig.messages.shown.empty() ? "" : rig.messages.shown.back().text);
  EXPECT_EQ(SoundFrames(rig.device), std::vector<std::string>{"DLSND3"});
  EXPECT_EQ(Bytes(rig.device.sounds[2]), ReadBytes(path));
  // Confirmation first, completion last, nothing between.
  EXPECT_EQ(rig.MessageIds(),
            (std::vector<int>{ids::kConfirmSoundDownload, ids::kSoundDownloadCompleted}));
  EXPECT_EQ(rig.messages.shown.back().text, "Download is completed");
  // The command went at the reader's own line, the transfer at 115200 8N1.
  const tarnel::LineSetting fast{"115200", "8", "1", "NONE"};
  ASSERT_FALSE(rig.link.configured.empty());
  EXPECT_EQ(rig.link.configured.back(), fast);
  // Together with the check of the last line, a count of one shows that the switch to the fast
  // line happens once and that no other line is set after it.
  EXPECT_EQ(std::count(rig.link.configured.begin(), rig.link.configured.end(), fast), 1);
  EXPECT_FALSE(rig.link.IsOpen());
  // The dialog is disabled once for the download and enabled again at its end; failed downloads
  // must leave the same pair.
  EXPECT_EQ(rig.dialog.enabled, (std::vector<bool>{false, true}));
  EXPECT_EQ(rig.dialog.lineEditable, 1);
  EXPECT_EQ(rig.host.xmodemShown, 1);
  // The dialog's own commands go framed STX ... ETX.
  EXPECT_NE(rig.link.wire.find(Frame("SETN")), std::string::npos);
}

TEST(SoundDownload, OverUsbTheChosenLineStaysForTheWholeDialogue) {
  SoundRig rig(0);
  // Over USB there is no switch to 115200, so the simulated reader must take the sound at the line
  // already in use.
  rig.device.soundAtFastLine = false;
  rig.Register(0, WavFile("usb.wav", 1500));
  ASSERT_TRUE(rig.download->RunDownload(false, 0));
  for (const auto& line : rig.link.configured) EXPECT_NE(line.baud, "115200");
  EXPECT_EQ(rig.dialog.lineEditable, 0);
  EXPECT_EQ(rig.device.sounds[0].size(), 1500u);
}

// A busy computer can read the write start and the result at once: the
// result must not go with the text before it.
TEST(SoundDownload, WriteStartAndResultInOneReadStillComplete) {
  SoundRig rig(1);
  ASSERT_TRUE(ApplyDeviceFault(rig.device.faults, "wav-burst"));
  rig.Register(1, WavFile("burst.wav", 1200));
  ASSERT_TRUE(rig.download->RunDownload(false, 1));
  EXPECT_EQ(rig.device.sounds[1].size(), 1200u);
}

TEST(SoundDownload, TheCommandTakesTheUsersHeaderAndTerminator) {
  SoundRig rig(1);
  rig.dialog.headerMode = 1;      // STX
  rig.dialog.terminatorMode = 1;  // CR
  rig.Register(3, WavFile("framed.wav", 300));
  ASSERT_TRUE(rig.download->RunDownload(false, 3));
  // The literal is split because a hexadecimal escape takes every hex digit that follows: "\x02D"
  // would be read as the single character 0x2D, not as STX and the D of DLSND4.
  EXPECT_NE(rig.link.wire.find("\x02"
                               "DLSND4\r"),
            std::string::npos);
}

// One way for a download to fail. A test case may combine a device fault with the file and stop
// flags; the expected message is checked by its id, or by its text when the id is 0.
struct FailureCase {
  const char* name;
  const char* fault;  // device fault, or "" for none
  bool plainFile;     // not a WAV file
  bool missingFile;
  bool stopPressed;
  int textId;  // 0: the text below
  const char* text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase; a failing case is then printed by name.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class SoundFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SoundFailure, EachFailureShowsItsOneMessageAndLeavesTheLinkClosed) {
  const FailureCase& c = GetParam();
  SoundRig rig(1);
  if (*c.fault) {
    // An unknown fault name returns false, so a misspelt one stops the case here instead of
    // running it against a healthy reader.
    ASSERT_TRUE(ApplyDeviceFault(rig.device.faults, c.fault));
  }
  std::string path = c.plainFile ? PlainFile("plain.bin", 3000) : WavFile("f.wav", 3000);
  if (c.missingFile) path = SoundFolder() + "/gone.wav";
  rig.Register(2, path);
  // The fake user interface raises the global cancel flag when the progress window shows, so the
  // stop takes effect only once the download has got that far.
  if (c.stopPressed) rig.host.stopOnProgress = true;
  const tarnel::Status status = rig.download->RunDownload(false, 2);
  EXPECT_FALSE(status);
  // The confirmation and one error. This has to be an ASSERT, since the lines below index the
  // second message.
  ASSERT_EQ(rig.messages.shown.size(), 2u) << c.name;
  EXPECT_EQ(rig.messages.shown[1].kind, plat::MsgKind::Error);
  if (c.textId)
    EXPECT_EQ(rig.messages.shown[1].textId, c.textId) << c.name;
  else
    EXPECT_EQ(rig.messages.shown[1].text, c.text) << c.name;
  EXPECT_TRUE(rig.device.sounds[2].empty());
  EXPECT_FALSE(rig.link.IsOpen());
  // The flag is global: left set, it would carry over into later downloads in the same process.
  EXPECT_FALSE(tarnel::g_SoundDownloadCancelled) << "the flag ends with the command";
  EXPECT_EQ(rig.dialog.enabled, (std::vector<bool>{false, true}));
}

// The three booleans are plainFile, missingFile and stopPressed, in that order. Seven cases end in
// the general failure message; "no OK", "stop" and "missing" each have their own, and the last is
// matched by text, where index 2 reads as Audio Data3.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundFailure,
    ::testing::Values(
        FailureCase{"not a wav", "", true, false, false, ids::kSoundDownloadFailed, ""},
        FailureCase{"format", "wav-format-ng", false, false, false, ids::kSoundDownloadFailed, ""},
        FailureCase{"size after", "wav-size-over", false, false, false, ids::kSoundDownloadFailed,
                    ""},
        FailureCase{"size during", "wav-size-cancel", false, false, false,
                    ids::kSoundDownloadFailed, ""},
        FailureCase{"no start", "wav-no-start", false, false, false, ids::kSoundDownloadFailed, ""},
        FailureCase{"receive ng", "wav-receive-ng", false, false, false, ids::kSoundDownloadFailed,
                    ""},
        FailureCase{"no result", "wav-no-result", false, false, false, ids::kSoundDownloadFailed,
                    ""},
        FailureCase{"no OK", "sound-silent", false, false, false, ids::kBootConnect, ""},
        FailureCase{"stop", "", false, false, true, ids::kSoundDownloadCancelled, ""},
        FailureCase{"missing", "", false, true, false, 0, "Audio Data3: No Audio File"}),
    [](const auto& info) {
      // GoogleTest allows no spaces in a parameter name, so "not a wav" becomes "not_a_wav"; names
      // must also stay unique after the change.
      std::string n = info.param.name;
      std::replace(n.begin(), n.end(), ' ', '_');
      return n;
    });

TEST(SoundDownload, DownloadAllSendsEveryRegisteredSoundInOrder) {
  SoundRig rig(1);
  rig.Register(0, WavFile("a1.wav", 2100));
  // Index 2 is left unregistered on purpose: it must be skipped without an error, so DLSND4
  // follows DLSND2.
  rig.Register(1, WavFile("a2.wav", 900));
  rig.Register(3, WavFile("a4.wav", 3000));
  ASSERT_TRUE(rig.download->RunDownload(true, 0));
  EXPECT_EQ(SoundFrames(rig.device), (std::vector<std::string>{"DLSND1", "DLSND2", "DLSND4"}));
  EXPECT_EQ(Bytes(rig.device.sounds[3]), ReadBytes(rig.list[3].path));
  EXPECT_EQ(rig.MessageIds(),
            (std::vector<int>{ids::kConfirmSoundDownload, ids::kSoundDownloadCompleted}));
  // One connection, one line dialog for them all.
  EXPECT_EQ(rig.dialog.asked, 1);
  EXPECT_EQ(std::count(rig.device.frames.begin(), rig.device.frames.end(), "SETN"), 1);
}

TEST(SoundDownload, DownloadAllStopsAtTheFirstFailure) {
  SoundRig rig(1);
  rig.Register(0, WavFile("b1.wav", 2100));
  // This sound is registered but its file is not there. The first sound has gone out by then,
  // while DLSND2 is never sent because the file is found missing before its command.
  rig.Register(1, SoundFolder() + "/deleted.wav");
  rig.Register(3, WavFile("b4.wav", 3000));
  EXPECT_FALSE(rig.download->RunDownload(true, 0));
  EXPECT_EQ(SoundFrames(rig.device), std::vector<std::string>{"DLSND1"});
  ASSERT_EQ(rig.messages.shown.size(), 2u);
  EXPECT_EQ(rig.messages.shown[1].text, "Audio Data2: No Audio File");
  EXPECT_TRUE(rig.device.sounds[3].empty());
}

TEST(SoundDownload, CancellingTheConfirmationOrTheLineDialogSendsNoSound) {
  {
    SoundRig rig(1);
    rig.Register(0, WavFile("c.wav", 500));
    // Refusing the confirmation must end the command before the link is opened, so not even a
    // connection attempt is on the wire.
    rig.messages.QueueAnswer(plat::MsgAnswer::Cancel);
    EXPECT_FALSE(rig.download->RunDownload(false, 0));
    EXPECT_TRUE(rig.link.wire.empty());
    EXPECT_EQ(rig.link.opens, 0);
  }
  {
    SoundRig rig(1);
    rig.Register(0, WavFile("c.wav", 500));
    // Cancelling the line dialog is checked more loosely: only sound commands are ruled out, not
    // other traffic. No error follows the confirmation, and the dialog is never disabled.
    rig.dialog.cancel = true;
    EXPECT_FALSE(rig.download->RunDownload(false, 0));
    EXPECT_TRUE(SoundFrames(rig.device).empty());
    EXPECT_EQ(rig.MessageIds(), std::vector<int>{ids::kConfirmSoundDownload});
    EXPECT_TRUE(rig.dialog.enabled.empty());
  }
}

// The sound download reports a failed connection with the Bluetooth text even on the RS-232C rig,
// unlike the settings transfer, which names the link in use.
TEST(SoundDownload, NoReaderGivesTheConnectionMessage) {
  SoundRig rig(1);
  rig.device.faults.silent = true;
  rig.Register(0, WavFile("d.wav", 500));
  EXPECT_FALSE(rig.download->RunDownload(false, 0));
  EXPECT_EQ(rig.MessageIds(),
            (std::vector<int>{ids::kConfirmSoundDownload, ids::kConnectFailedBluetooth}));
  EXPECT_FALSE(rig.link.IsOpen());
}

TEST(SoundDownload, ConnectionSearchesSixBaudsFromTheLaunchBaud) {
  struct Case {
    const char* launchBaud;
    const char* firstTried;
  } cases[] = {{"9600", "9600"}, {"2400", "38400"}, {"115200", "115200"}};
  for (const Case& c : cases) {
    SoundRig rig(1);
    // A silent reader never ends the search early, so every baud gets tried.
    rig.device.faults.silent = true;
    launch::SetText(rig.launch.baud, c.launchBaud);
    rig.download->ConnectToReader(nullptr, nullptr);
    std::vector<std::string> bauds;
    // Each baud may be configured several times with other data bits or parity, so neighbouring
    // repeats count as one. Returning later to an earlier baud would add an entry and break the
    // count of six.
    for (const auto& line : rig.link.configured)
      if (bauds.empty() || bauds.back() != line.baud) bauds.push_back(line.baud);
    ASSERT_EQ(bauds.size(), 6u) << c.launchBaud;
    EXPECT_EQ(bauds.front(), c.firstTried);
    // The search leaves out 2400 and 1200 even when the launch data names one: a launch baud of
    // 2400 starts at 38400 instead.
    EXPECT_EQ(std::count(bauds.begin(), bauds.end(), "2400"), 0);
    EXPECT_EQ(std::count(bauds.begin(), bauds.end(), "1200"), 0);
  }
}

// Indexes 0 to 4 give DLSND1 to DLSND5; the out-of-range 7 and -1 fall back to the first sound.
TEST(SoundDownload, CommandNamesTheSound) {
  EXPECT_EQ(tarnel::SoundCommand(0), "DLSND1");
  EXPECT_EQ(tarnel::SoundCommand(4), "DLSND5");
  EXPECT_EQ(tarnel::SoundCommand(7), "DLSND1");
  EXPECT_EQ(tarnel::SoundCommand(-1), "DLSND1");
}

}  // namespace
}  // namespace sim
