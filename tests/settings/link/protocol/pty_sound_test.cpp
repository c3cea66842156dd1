// The sound download over a pseudo-terminal: the link's own XMODEM sender,
// the reader's line switch and the progress window's Stop.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "settings/core/strings/sound_ids.h"
#include "settings/kit/launch_rows.h"
#include "settings/link/commands/sound_download.h"
#include "settings/link/protocol/serial_comm_link.h"
#include "settings/link/xmodem_progress.h"
#include "tests/settings/link/hook_pump.h"
#include "tests/settings/link/protocol/family_d_session.h"
#include "tests/settings/link/protocol/pty_session_rig.h"
#include "tests/settings/link/protocol/sound_rig.h"

namespace sim {
namespace {

namespace ids = tarnel::ids;

// Puts a SoundDownload on top of the session rig. FollowDeviceLine comes before the start, so the
// pseudo-terminal base listens wherever the device does, also once a sound command switches its
// line. With link kind 0 the device is told to keep its line for the transfer. `download` is
// declared last and so destroyed first, before the dialog and list it was built with and before
// the base resets the session.
struct PtySoundRig : PtySessionRig {
  explicit PtySoundRig(int linkKind) {
    reader.FollowDeviceLine();
    if (linkKind == 0) reader.WithDevice([](ReaderDevice& d) { return d.soundAtFastLine = false; });
    EXPECT_TRUE(StartReader(linkKind));
    settings->Head.availScannerCommId = 1;
    OpenSession(tarnel::FamilyDSessionRules());
    download =
        std::make_unique<tarnel::SoundDownload>(*session, *settings, launch, host, dialog, list);
    tarnel::COMM_DATA data;
    data.port = reader.PortPath();
    download->SetCommData(data, linkKind);
  }

  FakeSoundDialog dialog;
  tarnel::SoundList list{};
  std::unique_ptr<tarnel::SoundDownload> download;
};

// List index 2 goes out as "DLSND3", since the command counts sounds from 1. The stored sound must
// equal the file byte for byte, which also shows that the padding of the last XMODEM block was cut
// off.
TEST(PtySound, SoundThreeOverRs232cAtTheReadersLineThen115200) {
  PtySoundRig rig(1);
  const std::string path = WavFile("pty3.wav", 70000);
  rig.list[2] = {1, path, 70000, 0};
  const tarnel::Status status = rig.download->RunDownload(false, 2);
  ASSERT_TRUE(status) << (rig.messages.shown.empty() ? "" : rig.messages.shown.back().text);
  rig.reader.WithDevice([&](ReaderDevice& d) {
    EXPECT_EQ(std::string(d.sounds[2].begin(), d.sounds[2].end()), ReadBytes(path));
    EXPECT_NE(std::find(d.frames.begin(), d.frames.end(), "DLSND3"), d.frames.end());
    return 0;
  });
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kSoundDownloadCompleted);
  EXPECT_EQ(rig.reader.LastSeenLine(), (LineSettings{115200, 8, 'N', 1}));
  EXPECT_EQ(std::string(launch::Text(rig.download->ReaderInfo().reserved)), "SN0012345678");
  EXPECT_FALSE(rig.comm.IsPortOpen());
}

// The file is big enough for the pump hook to run while blocks are still going out. At 1,024 bytes
// a block, 400,000 bytes make 391 blocks, so the second, complete run also takes the one-byte
// block number past 255.
TEST(PtySound, StopOnTheProgressWindowCancelsTheTransfer) {
  PtySoundRig rig(0);
  const std::string path = WavFile("pty_stop.wav", 400000);
  rig.list[0] = {1, path, 400000, 0};
  rig.pump.hook = [&] {
    // Pressed once the transfer is under way, as the progress window's Stop does.
    if (rig.host.xmodemShown > 0 && !tarnel::g_SoundDownloadCancelled) {
      // The flag set after the abort also keeps the hook from pressing Stop again on the next
      // pump.
      rig.comm.Abort();
      tarnel::g_SoundDownloadCancelled = true;
    }
  };
  const tarnel::Status status = rig.download->RunDownload(false, 0);
  EXPECT_FALSE(status);
  ASSERT_FALSE(rig.messages.shown.empty());
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kSoundDownloadCancelled);
  EXPECT_EQ(rig.messages.shown.back().text, "Download is cancelled.");
  // The download has to put the global flag back itself, or the second run below would start out
  // cancelled.
  EXPECT_FALSE(tarnel::g_SoundDownloadCancelled);
  // The device stores a sound once the transfer has ended with EOT, so a cancelled one leaves its
  // slot empty.
  EXPECT_TRUE(rig.reader.WithDevice([](ReaderDevice& d) { return d.sounds[0].empty(); }));
  EXPECT_FALSE(rig.comm.IsPortOpen());

  // The reader left its download on the cancel: the next one goes through.
  rig.pump.hook = nullptr;
  rig.messages.shown.clear();
  ASSERT_TRUE(rig.download->RunDownload(false, 0))
      << (rig.messages.shown.empty() ? "" : rig.messages.shown.back().text);
  EXPECT_EQ(rig.messages.shown.back().textId, ids::kSoundDownloadCompleted);
  EXPECT_EQ(rig.reader.WithDevice([](ReaderDevice& d) { return d.sounds[0].size(); }), 400000u);
}

}  // namespace
}  // namespace sim
