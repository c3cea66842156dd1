#pragma once
// What the image capture and the scan test ask of their dialogs: show a
// received picture, open the captured-image window, and keep Start off
// while a command runs.
#include <string>

namespace tarnel {

class IPictureToolUi {
 public:
  virtual ~IPictureToolUi() = default;
  // A command starts (true) or has ended (false).
  virtual void SetRunning(bool running) = 0;
  // A thumbnail or test picture saved at `path`: load it into the dialog and
  // repaint at once; false when it cannot be loaded.
  virtual bool ShowReceivedPicture(const std::string& path) = 0;
  // The captured picture: load it into the picture window; false when it
  // cannot be loaded. Then the window runs modally.
  virtual bool LoadCapturedPicture(const std::string& path) = 0;
  virtual void RunCapturedPicture() = 0;
  // The progress window goes beside the dialog before a capture.
  virtual void PlaceProgressWindow() {}
};

}  // namespace tarnel
