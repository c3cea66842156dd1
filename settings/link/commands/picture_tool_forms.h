#pragma once
// A family's forms of the picture tools' dialogs: which capture choices the
// dialog offers and how it shows the thumbnail, and where the scan test puts
// its window, picture and groups. The shared forms are the defaults.
#include <optional>
#include <string>

namespace tarnel {

struct CaptureDialogForm {
  bool jpegThumbnailOffered = true;
  // The JPEG quality group follows the image type; off: it stays hidden.
  bool qualityFollowsType = true;
  // The soft trigger button; nullopt: as the model definition says.
  std::optional<bool> softTriggerShown;
  // Thumbnail scale by thumbnail choice; 0 fills the frame's width.
  float thumbnailScale = 0;
  float jpegThumbnailScale = 0;
  // What the reader answers to "VER".
  std::string versionReply = "Ver";
};

// Pixels in the dialog.
struct ScanTestLayout {
  int width = 556;
  int height = 431;
  int pictureX = 117;
  int pictureY = 30;
  int pictureWidth = 322;
  int pictureHeight = 242;
  int groupX = 37;  // the transfer group; the result group stands 245 to its right
  int groupY = 299;
  int resultTextX = 320;
};

// The shared layout: a WVGA camera's picture is wider and moves left.
inline ScanTestLayout SharedScanTestLayout(int imageSizeType) {
  ScanTestLayout layout;
  if (imageSizeType == 1) {
    layout.pictureX = 85;
    layout.pictureWidth = 378;
  }
  return layout;
}

}  // namespace tarnel
