/*
 * Runs one picture capture from the chosen target path to the saved and displayed file. Start
 * guards the target, brackets the work with the dialog's running state and cleans up the link,
 * while CaptureImage talks to the reader. After the "VER" handshake and the capture command, files
 * are received in a loop: a file recognised as a thumbnail is stored in the data folder and the
 * loop goes on, and the first other file is the picture. Line settings and the expected handshake
 * reply come from the setters, so those must run before Start.
 */
#include "settings/link/commands/image_capture.h"

#include <memory>
#include <span>

#include "settings/core/strings/protocol_ids.h"
#include "settings/core/strings/tools_ids.h"
#include "settings/link/commands/picture_link.h"
#include "settings/link/commands/picture_size.h"
#include "settings/link/open_failure_text.h"
#include "settings/link/xmodem_progress.h"

namespace tarnel {

// The link and both user interfaces are kept as references and must outlive this object.
ImageCapture::ImageCapture(CSerialComm& link, ICommandUi& ui, IPictureToolUi& dialog,
                           std::string dataFolder, int interfaceType, int imageSizeType)
    : link_(link),
      ui_(ui),
      dialog_(dialog),
      dataFolder_(std::move(dataFolder)),
      interfaceType_(interfaceType),
      imageSizeType_(imageSizeType) {}

// Returns false in both cases, so a caller can report and leave in one statement. An empty arg
// means the text takes no argument.
bool ImageCapture::Fail(int textId, const std::string& arg) {
  if (arg.empty())
    ui_.Message(plat::MsgKind::Error, textId);
  else
    ui_.Message(plat::MsgKind::Error, textId, {arg});
  return false;
}

bool ImageCapture::Start(const std::string& path, const CaptureChoice& choice) {
  // Refused before the port is touched, because a thumbnail arriving during the capture would be
  // written over the same file.
  if (IsThumbnailPath(path, dataFolder_)) return Fail(ids::kToolNotAFileName, path);
  // From here on, a return has to be preceded by SetRunning(false), also when the port does not
  // open.
  dialog_.SetRunning(true);
  PORT_CONFIG cfg;
  FillCommParams(&cfg, commData_, interfaceType_);
  if (!link_.OpenPersistentPort(cfg.port)) {
    Fail(OpenFailureText(link_));
    dialog_.SetRunning(false);
    return false;
  }
  const bool captured = CaptureImage(path, choice);
  if (!captured && link_.IsPortOpen()) {
    link_.Close();
    link_.Disconnect();
  }
  if (link_.IsPortOpen()) {
    link_.Close();
    link_.DisconnectIfAutoClose();
  }
  // CaptureImage hides the window only once the picture has arrived; after a failed transfer it is
  // still up and is hidden here.
  if (IXmodemProgress* progress = link_.XmodemProgress(); progress && progress->IsShown())
    progress->ShowWindow(false);
  dialog_.SetRunning(false);
  return captured;
}

bool ImageCapture::CaptureImage(const std::string& path, const CaptureChoice& choice) {
  PORT_CONFIG cfg;
  FillCommParams(&cfg, commData_, interfaceType_);
  // A stop left over from an earlier run would otherwise skip the first receive below and end this
  // capture at once.
  link_.ClearAbort();
  if (!picture_link::OpenLine(link_, cfg)) return Fail(OpenFailureText(link_));
  const PictureToolRules& rules = link_.FamilyRules().tools;
  if (!picture_link::Handshake(link_, cfg, rules.separateHandshake, versionReply_)) {
    Fail(picture_link::HandshakeFailureText(interfaceType_));
    link_.Close();
    return false;
  }
  const int camera = rules.Camera(imageSizeType_);
  expectedSize_ = ExpectedImageSize(camera, choice);
  // The handshake returns as soon as the reply is found, so the rest of that reply may still be
  // waiting and must not be read as the start of the transfer.
  link_.Purge();
  picture_link::SendFramed(link_, cfg, BuildCaptureCommand(choice), false);
  dialog_.PlaceProgressWindow();

  IXmodemProgress* progress = link_.XmodemProgress();
  for (;;) {
    if (progress) {
      progress->Start(false, path);
      // The totals go in as kilobytes and bytes: a full-size VGA BMP gives 300 and 307200.
      progress->SetTotal(expectedSize_ / 1024, expectedSize_);
    }
    link_.PumpedPause(picture_link::kSettleMs);
    unsigned size = 0;
    // A stop between two files would be forgotten by the next receive.
    std::unique_ptr<uint8_t[]> file;
    if (!link_.AbortRequested()) file = link_.XmodemReceive(&size, true);
    if (!file) {
      picture_link::DrainAfterFailure(link_, commData_.port);
      return Fail(ids::kToolCaptureFailed);
    }
    // The transfer's padding is no part of the picture.
    size = static_cast<unsigned>(PictureFileLength({file.get(), size}));
    // Only a view into file, so it must not be used after file.reset().
    const std::span<const uint8_t> bytes(file.get(), size);
    const PictureKind thumbnail =
        choice.thumbnailType == 1
            ? PictureKind::None
            : CaptureThumbnail(bytes, imageSizeType_, rules, link_.ThumbnailMark());
    if (thumbnail != PictureKind::None) {
      const std::string thumbPath = ThumbnailPath(dataFolder_, thumbnail);
      if (!picture_link::WriteWholeFile(thumbPath, file.get(), size)) {
        if (link_.IsPortOpen()) link_.Close();
        return Fail(ids::kToolCaptureFailed);
      }
      file.reset();
      if (!dialog_.ShowReceivedPicture(thumbPath)) {
        Fail(ids::kLoadingFailed, thumbPath);
        if (link_.IsPortOpen()) link_.Close();
        return false;
      }
      continue;
    }
    if (progress && progress->IsShown()) progress->ShowWindow(false);
    if (link_.IsPortOpen()) link_.Close();
    // A picture of another camera's size is not the one asked for: the
    // target keeps what it held.
    const PictureSize expected = CapturedPictureSize(camera, choice);
    // A file whose size cannot be determined skips this check and is saved.
    if (const auto got = PictureSizeOf(bytes); got && *got != expected) {
      ui_.Message(plat::MsgKind::Error, ids::kToolPictureSizeMismatch,
                  {PictureSizeText(*got), PictureSizeText(expected)});
      return false;
    }
    if (!picture_link::WriteWholeFile(path, file.get(), size)) return Fail(ids::kToolCaptureFailed);
    file.reset();
    // The picture is already on disk here, so a failed load returns false but leaves the saved
    // file.
    if (!dialog_.LoadCapturedPicture(path)) return Fail(ids::kLoadingFailed, path);
    ui_.Message(plat::MsgKind::Information, ids::kToolCaptureSaved);
    dialog_.RunCapturedPicture();
    return true;
  }
}

}  // namespace tarnel
