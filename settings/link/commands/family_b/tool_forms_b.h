#pragma once
// Family B's form of the capture dialog, the same for every model: the JPEG
// thumbnail offered, no soft-trigger button, a BMP thumbnail painted at its
// own size. A JPEG thumbnail is scaled to the box's width, whatever size it
// comes at: at a fixed quarter, one as small as the BMP one sat in a corner.
#include "settings/link/commands/picture_tool_forms.h"

namespace tarnel {

inline constexpr CaptureDialogForm kFamilyBCaptureForm{.jpegThumbnailOffered = true,
                                                       .qualityFollowsType = true,
                                                       .softTriggerShown = false,
                                                       .thumbnailScale = 1.0f,
                                                       .jpegThumbnailScale = 0};

}  // namespace tarnel
