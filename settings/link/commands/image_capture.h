#pragma once
// The image capture: the reader sends a thumbnail (when asked) and the
// picture by XMODEM-1K; the picture is saved where the user chose and shown.
#include <string>

#include "settings/link/comm_settings.h"
#include "settings/link/commands/command_ui.h"
#include "settings/link/commands/image_capture_rules.h"
#include "settings/link/commands/picture_tool_ui.h"
#include "settings/link/serial_comm.h"

namespace tarnel {

class ImageCapture {
 public:
  // `interfaceType` 0 USB, 1 RS-232C, 2 Bluetooth; `imageSizeType` the camera.
  ImageCapture(CSerialComm& link, ICommandUi& ui, IPictureToolUi& dialog, std::string dataFolder,
               int interfaceType, int imageSizeType);

  void SetCommData(const COMM_DATA& data) { commData_ = data; }
  // The reply the reader's model gives to "VER" (its family's rule).
  void SetVersionReply(std::string reply) { versionReply_ = std::move(reply); }
  const COMM_DATA& CommData() const { return commData_; }

  // The Start command once the target is chosen: refuses the thumbnail files
  // (nothing sent), opens the link, captures, and leaves the link closed.
  bool Start(const std::string& path, const CaptureChoice& choice);
  bool CaptureImage(const std::string& path, const CaptureChoice& choice);
  int ExpectedSize() const { return expectedSize_; }

 private:
  bool Fail(int textId, const std::string& arg = {});

  CSerialComm& link_;
  ICommandUi& ui_;
  IPictureToolUi& dialog_;
  std::string dataFolder_;
  int interfaceType_;
  int imageSizeType_;
  COMM_DATA commData_;
  int expectedSize_ = 302;
  std::string versionReply_ = "Ver";
};

}  // namespace tarnel
