/*
 * Runs the scan test over the serial link: open, handshake, send the test command, then receive
 * pictures until a file that is no picture arrives. Each file goes through the parser into `data_`
 * and, if it is a picture, onto disk and into the dialog. Start wraps the run with the running
 * state and the final clean-up. Stop works by a flag and a link abort, which the receive loop
 * turns into a silent end.
 */
#include "settings/link/commands/scan_test.h"

#include <memory>
#include <span>

#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/commands/image_capture_rules.h"
#include "settings/link/commands/picture_link.h"
#include "settings/link/commands/picture_size.h"
#include "settings/link/open_failure_text.h"

namespace tarnel {

ScanTest::ScanTest(CSerialComm& link, ICommandUi& ui, IPictureToolUi& dialog,
                   std::string dataFolder, int interfaceType, int imageSizeType, bool areaTest)
    : link_(link),
      ui_(ui),
      dialog_(dialog),
      dataFolder_(std::move(dataFolder)),
      interfaceType_(interfaceType),
      imageSizeType_(imageSizeType),
      areaTest_(areaTest) {}

// Always returns false, so a caller can show the message and fail in one statement.
bool ScanTest::Fail(int textId, const std::string& arg) {
  if (arg.empty())
    ui_.Message(plat::MsgKind::Error, textId);
  else
    ui_.Message(plat::MsgKind::Error, textId, {arg});
  return false;
}

void ScanTest::Stop() {
  if (!running_) return;
  // The flag is set before the abort, so the loop already sees it when the cut transfer returns
  // and shows no error.
  quietAbort_ = true;
  link_.Abort();
}

bool ScanTest::Start() {
  PORT_CONFIG cfg;
  FillCommParams(&cfg, commData_, interfaceType_);
  running_ = true;
  dialog_.SetRunning(true);
  bool ok = false;
  if (!link_.OpenPersistentPort(cfg.port)) {
    Fail(OpenFailureText(link_));
  } else {
    ok = RunScanTest();
    if (!ok && link_.IsPortOpen()) {
      link_.Close();
      link_.Disconnect();
    }
    if (link_.IsPortOpen()) {
      link_.Close();
      link_.DisconnectIfAutoClose();
    }
  }
  // Cleared after the run so that a stop in this test does not silence errors in the next one.
  quietAbort_ = false;
  running_ = false;
  dialog_.SetRunning(false);
  return ok;
}

bool ScanTest::RunScanTest() {
  PORT_CONFIG cfg;
  FillCommParams(&cfg, commData_, interfaceType_);
  // An abort request left from earlier would end the loop at its first check. A stop made earlier
  // in this run still counts through `quietAbort_`.
  link_.ClearAbort();
  if (!picture_link::OpenLine(link_, cfg)) return Fail(OpenFailureText(link_));
  if (!picture_link::Handshake(link_, cfg, true)) {
    Fail(picture_link::HandshakeFailureText(interfaceType_));
    link_.Close();
    return false;
  }
  link_.Purge();
  picture_link::SendFramed(link_, cfg, BuildTestCommand(areaTest_, largerForm_), true);
  link_.PumpedPause(picture_link::kSettleMs);
  for (;;) {
    unsigned size = 0;
    // A stop between two pictures would be forgotten by the next receive.
    std::unique_ptr<uint8_t[]> file;
    if (!quietAbort_ && !link_.AbortRequested()) file = link_.XmodemReceive(&size, false);
    if (!file) {
      // A stop and a failed transfer both arrive here without a file, and both drain the line;
      // only the failed transfer gets a message.
      picture_link::DrainAfterFailure(link_, commData_.port);
      if (quietAbort_) return false;
      return Fail(ids::kToolCaptureFailed);
    }
    const std::span<const uint8_t> bytes(file.get(), size);
    const PictureKind kind = ScanTestPicture(bytes, imageSizeType_, vgaPictureMark_);
    // Parsed before the picture is shown, because the dialog repaints at once and the figures must
    // belong to that picture. The closing file that is no picture is parsed too, which empties the
    // figure lists.
    ParseScanTestData(bytes, &data_, link_.FamilyRules().tools);
    if (kind == PictureKind::None) {
      if (link_.IsPortOpen()) link_.Close();
      return true;
    }
    const std::string path = ThumbnailPath(dataFolder_, kind);
    // The picture without the transfer's padding.
    if (!picture_link::WriteWholeFile(path, file.get(),
                                      static_cast<unsigned>(PictureFileLength(bytes)))) {
      if (link_.IsPortOpen()) link_.Close();
      return Fail(ids::kToolCaptureFailed);
    }
    // `bytes` points into this buffer, so it may be released only after the last use of `bytes`
    // above.
    file.reset();
    if (!dialog_.ShowReceivedPicture(path)) {
      Fail(ids::kLoadingFailed, path);
      if (link_.IsPortOpen()) link_.Close();
      return false;
    }
    link_.PumpedPause(picture_link::kSettleMs);
  }
}

}  // namespace tarnel
