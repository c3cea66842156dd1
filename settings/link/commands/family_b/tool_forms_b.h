#pragma once
// Family B's form of the capture dialog, the same for every model: the JPEG
// thumbnail offered, no soft-trigger button, the thumbnail painted at its
// own size (a JPEG one at a quarter).
#include "settings/link/commands/picture_tool_forms.h"

namespace tarnel {

inline constexpr CaptureDialogForm kFamilyBCaptureForm{.jpegThumbnailOffered = true,
                                                       .qualityFollowsType = true,
                                                       .softTriggerShown = false,
                                                       .thumbnailScale = 1.0f,
                                                       .jpegThumbnailScale = 0.25f};

}  // namespace tarnel
